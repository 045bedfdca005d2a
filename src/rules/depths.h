#pragma once

namespace vorthane {

/// The hold is a stack of depths, each with its own look and its own master. Floors are indexed from 0 at the top.
inline constexpr int floorsPerDepth = 5;

/// The last floor of a depth is its master's arena.
constexpr bool isBossFloor(int floorIndex) {
    return floorIndex % floorsPerDepth == floorsPerDepth - 1;
}

}  // namespace vorthane
