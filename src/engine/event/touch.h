#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

/// One finger, in screen points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

}  // namespace vorthane::engine
