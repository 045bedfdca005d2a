#pragma once

#include <string>

#include "runtime/grid/tile_type.h"

namespace vorthane {

inline constexpr int floorsPerTheme = 5;
inline constexpr int themeCount = 6;
inline constexpr int waterFrameCount = 12;

/// What one half of a cell shows besides its ground.
enum class WallPiece {
    Enclosed = 0,   ///< A wall with wall all round behind it.
    Continued = 1,  ///< A wall that goes on behind this half.
    Exposed = 2,    ///< A wall with open space behind this half.
    Cliff = 3,      ///< The far side of a chasm.
    WaterEdge = 4,  ///< The far bank of water.
    StairsUp = 5,
    None = 6,
};

enum class WallSide { Left, Right };

/// A wall is cut down while it would hide floor that the hero can see.
enum class WallHeight { High = 0, Low = 1 };

/// The look of a floor, from 0 to 5.
int themeOf(int floorIndex);

/// For dry floor and the stairs down; any other tile has the theme's plain floor under it.
std::string getDungeonGroundTile(int theme, TileType tile);
/// Empty for `WallPiece::None`.
std::string getWallTileName(int theme, WallPiece piece, WallHeight height, WallSide side);
std::string getWaterTileName(int frame);

}  // namespace vorthane
