#pragma once

#include <cstdint>

namespace vorthane {

/// The terrain of a cell, as saved in the floor record.
enum class TileType : std::int8_t {
    None = -1,
    Void = 0,
    RoomFloor = 1,
    RoomFloor2 = 2,
    RoomFloor3 = 3,
    RoomFloor4 = 4,
    /// Closed to every creature but the hero.
    ShopFloor = 5,
    BossFloor1 = 6,
    BossFloor2 = 7,
    BossFloor3 = 8,
    BossFloor4 = 9,
    GardenFloor = 10,
    Corridor = 11,
    Corridor2 = 12,
    Corridor3 = 13,
    StairsDown = 14,
    Wall = 15,
    DoorFloor = 16,
    StairsUp = 17,
    ShallowWater = 18,
    DeepWater = 19,
    Chasm = 20,
    /// What a new floor record holds until the generator writes the cell.
    Unwritten = 32,
};

constexpr bool isRoomFloor(TileType tile) {
    return tile >= TileType::RoomFloor && tile <= TileType::RoomFloor4;
}
constexpr bool isBossFloorTile(TileType tile) {
    return tile >= TileType::BossFloor1 && tile <= TileType::BossFloor4;
}
/// Any dry floor of a room or corridor, the shop's included.
constexpr bool isDryFloor(TileType tile) {
    return tile >= TileType::RoomFloor && tile <= TileType::Corridor3;
}
constexpr bool isWaterTile(TileType tile) {
    return tile == TileType::ShallowWater || tile == TileType::DeepWater;
}
constexpr bool isStairs(TileType tile) {
    return tile == TileType::StairsDown || tile == TileType::StairsUp;
}

/// Where creatures and items may be put.
constexpr bool isOpenFloor(TileType tile) {
    return (isDryFloor(tile) && tile != TileType::ShopFloor) || tile == TileType::DoorFloor || isWaterTile(tile);
}

constexpr bool isWalkableTerrain(TileType tile) {
    return isOpenFloor(tile) || tile == TileType::ShopFloor || isStairs(tile);
}

/// Crossed only in the air.
constexpr bool isBottomless(TileType tile) {
    return tile == TileType::Void || tile == TileType::Chasm;
}
constexpr bool blocksSight(TileType tile) {
    return tile == TileType::Wall || tile == TileType::StairsUp;
}

}  // namespace vorthane
