#include "view/map/tile_images.h"

#include <algorithm>

#include "state/text_format.h"
#include "support/enums.h"

namespace vorthane {
namespace {

int groundVariant(TileType tile) {
    using enum TileType;
    if (isOneOf(tile, RoomFloor2, BossFloor2, Corridor3)) return 1;
    if (isOneOf(tile, RoomFloor3, BossFloor3, Corridor)) return 2;
    if (isOneOf(tile, RoomFloor4, BossFloor4)) return 3;
    return 0;
}

}  // namespace

int themeOf(int floorIndex) {
    return std::clamp(floorIndex / floorsPerTheme, 0, themeCount - 1);
}

std::string getDungeonGroundTile(int theme, TileType tile) {
    // Every depth has its own copy of the floors that all of them share, on the page of its own floors.
    switch (tile) {
        case TileType::ShopFloor: return SPRINTF2("E%d_tile_ground_woodfloor_0.png", theme + 1);
        case TileType::GardenFloor: return SPRINTF2("E%d_tile_ground_garden.png", theme + 1);
        case TileType::StairsDown: return SPRINTF2("E%d_tile_stairsDown_0.png", theme + 1);
        default: return SPRINTF2("E%d_tile_ground_%d.png", theme + 1, groundVariant(tile));
    }
}

std::string getWallTileName(int theme, WallPiece piece, WallHeight height, WallSide side) {
    const char* const half = side == WallSide::Left ? "L" : "R";
    // Pictures are named for the way they face, and the far side of a hollow faces across it.
    const char* const facing = side == WallSide::Left ? "R" : "L";
    switch (piece) {
        case WallPiece::Cliff: return SPRINTF2("tile_cliff_0_0_%s_0.png", facing);
        case WallPiece::WaterEdge: return SPRINTF2("tile_waterwall_0_0_%s_0.png", facing);
        case WallPiece::StairsUp: return SPRINTF2("tile_stairsUP_%s.png", half);
        case WallPiece::None: return {};
        default: return SPRINTF2("E%d_tile_wall_%d_%d_%s_0.png", theme + 1, toInt(piece), toInt(height), half);
    }
}

std::string getWaterTileName(int frame) {
    return SPRINTF2("tile_ground_water_%d.png", frame);
}

}  // namespace vorthane
