#pragma once

#include "engine/render/texture.h"

namespace vorthane::engine {

class DrawList;

/// What turns a draw list into pixels. A headless director has none.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the list over black, away from the screen, at the list's own resolution.
    virtual Bitmap capture(const DrawList& list) = 0;
};

}  // namespace vorthane::engine
