/*
 * Provides the grid helpers and room lookups that the generator stages share while drafting. Areas
 * list their cells, glyph layers filter or count them, and the plan maps a cell to its room
 * through an index into the room list.
 */
#include "runtime/generator/floor_plan.h"

#include <algorithm>

#include "rules/depths.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {

std::vector<Cell> Area::cells() const {
    std::vector<Cell> all;
    all.reserve(width * height);
    for (int row = y; row <= bottom(); ++row) {
        for (int column = x; column <= right(); ++column) all.push_back({column, row});
    }
    return all;
}

// May include cells off the grid when the area touches its edge. An area of one cell gives its 8
// neighbours.
std::vector<Cell> Area::ring() const {
    std::vector<Cell> walls = withWalls().cells();
    std::erase_if(walls, [this](Cell cell) { return contains(cell); });
    return walls;
}

int GlyphLayer::count(char character) const {
    return static_cast<int>(std::ranges::count(glyphs_, character));
}

void GlyphLayer::replaceAll(char from, char to) {
    std::ranges::replace(glyphs_, from, to);
}

std::vector<Cell> GlyphLayer::select(std::vector<Cell> cells, const glyph::Set& characters) const {
    std::erase_if(cells, [&](Cell cell) { return !characters.has(at(cell)); });
    return cells;
}

void GlyphLayer::print() const {
    for (int y = 0; y < gridSize; ++y) logDebug("%.*s\n", gridSize, &glyphs_[cellIndex({0, y})]);
}

FloorPlan::FloorPlan(int floor) : floorIndex(floor) {
    // Must be filled by hand, because a zeroed map would assign every cell to room 0.
    roomIndexMap.fill(noRoom);
}

bool FloorPlan::isBossGroundLevel() const {
    return isBossFloor(floorIndex);
}

int FloorPlan::countRooms(RoomType type) const {
    return static_cast<int>(std::ranges::count(rooms, type, &DungeonRect::roomType));
}

const DungeonRect* FloorPlan::roomAt(Cell cell) const {
    const int index = isOnGrid(cell) ? roomIndexMap[cellIndex(cell)] : noRoom;
    return index == noRoom ? nullptr : &rooms[index];
}

RoomType FloorPlan::roomTypeAt(Cell cell) const {
    const DungeonRect* room = roomAt(cell);
    return room ? room->roomType : RoomType::None;
}

Cell pickCell(const std::vector<Cell>& cells) {
    return cells.at(rng::index(static_cast<int>(cells.size())));
}

// Stops at the first failure: from 1 with most 3, a success and then a failure give 2. If from is
// already at or above most, it comes back unchanged.
int rollUpwards(int from, int most, float chance) {
    int value = from;
    while (value < most && rng::chance(chance)) ++value;
    return value;
}

}  // namespace vorthane
