#pragma once

#include "engine/scene/geometry.h"
#include "runtime/grid/tile_type.h"
#include "support/cell.h"

// The map is a grid of diamonds. A cell's x runs up and to the right, its y up and to the left, and its view point is
// the bottom corner of its diamond, in the map layer's own space.

namespace vorthane {

inline constexpr float tileHalfWidth = 119;
inline constexpr float tileHalfHeight = 79;
/// How far above a cell's view point a creature's feet are.
inline constexpr float creatureFootHeight = 71.1F;
/// How far below the floor the surface of water lies.
inline constexpr float waterDepth = 22;
/// How far above or below the floor someone on the stairs stands.
inline constexpr float stairsHeight = 35;

/// The steps to a cell's four neighbours, as the player sees them.
inline constexpr Cell backLeft{0, 1};
inline constexpr Cell backRight{1, 0};
inline constexpr Cell frontLeft{-1, 0};
inline constexpr Cell frontRight{0, -1};

/// Whether the tile is part of a wall, as doorways and the stairs up are too.
constexpr bool isWallLike(TileType tile) {
    return tile == TileType::Wall || tile == TileType::DoorFloor || tile == TileType::StairsUp;
}

constexpr engine::Vec2 toPoint(Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

/// Takes fractions of cells too.
constexpr engine::Vec2 convertToViewPosition(engine::Vec2 map) {
    return {(map.x - map.y) * tileHalfWidth, (map.x + map.y) * tileHalfHeight};
}

constexpr engine::Vec2 convertToViewPosition(Cell cell) {
    return convertToViewPosition(toPoint(cell));
}

/// The middle of a cell's diamond.
constexpr engine::Vec2 cellCentre(Cell cell) {
    return convertToViewPosition(cell) + engine::Vec2{0, tileHalfHeight};
}

/// The cell whose diamond holds a view point. It may be off the grid.
constexpr Cell convertToMapPosition(engine::Vec2 view) {
    const float across = view.x / tileHalfWidth;
    const float up = view.y / tileHalfHeight;
    return {static_cast<int>(up + across) / 2, static_cast<int>(up - across) / 2};
}

/// The z order of something that lies flat at this height, under everything that stands.
constexpr int flatZOrder(float y) {
    return static_cast<int>(-y);
}

/// The z order of something that stands at this height, raised by `bias` over its neighbours.
constexpr int uprightZOrder(float y, float bias = 0) {
    constexpr float uprightBase = 10000;
    return static_cast<int>(uprightBase - y + bias);
}

}  // namespace vorthane
