#pragma once

namespace vorthane::engine {

/// Lets a headless director capture its frames; it needs no display. Throws `std::runtime_error` without OpenGL ES 2.0.
void installOffscreenRenderer();

}  // namespace vorthane::engine
