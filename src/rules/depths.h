#pragma once

namespace vorthane {

/// The hold is a stack of depths, each with its own look and its own master. Floors are indexed from 0 at the top.
inline constexpr int floorsPerDepth = 5;
/// Floors are indexed from 0 to `floorCount` - 1.
inline constexpr int floorCount = 30;

/// The last floor of a depth is its master's arena.
constexpr bool isBossFloor(int floorIndex) {
    return floorIndex % floorsPerDepth == floorsPerDepth - 1;
}

}  // namespace vorthane
