#pragma once

#include <algorithm>
#include <cstdint>

namespace vorthane {

inline constexpr int fullLightDepth = 16;

/// The brightest that anything on a cell of that light depth may be drawn, for a brightness option of 0 to 4.
/// Full light always gives 255.
constexpr std::uint8_t shadeLevel(int depth, int brightness) {
    constexpr int darkest = 63;
    constexpr int stepPerDepth = 12;
    return static_cast<std::uint8_t>(darkest + fullLightDepth * brightness +
                                     std::clamp(depth, 0, fullLightDepth) * (stepPerDepth - brightness));
}

}  // namespace vorthane
