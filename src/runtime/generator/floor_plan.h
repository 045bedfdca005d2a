#pragma once

#include <array>
#include <vector>

#include "runtime/generator/glyph.h"
#include "runtime/generator/room_type.h"
#include "support/cell.h"

namespace vorthane {

/// A rectangle of cells.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width - 1; }
    constexpr int bottom() const { return y + height - 1; }
    constexpr bool contains(Cell cell) const {
        return cell.x >= x && cell.x <= right() && cell.y >= y && cell.y <= bottom();
    }

    constexpr Area withWalls() const { return {x - 1, y - 1, width + 2, height + 2}; }
    // The four walls, without their corners.
    constexpr Area topWall() const { return {x, y - 1, width, 1}; }
    constexpr Area bottomWall() const { return {x, y + height, width, 1}; }
    constexpr Area leftWall() const { return {x - 1, y, 1, height}; }
    constexpr Area rightWall() const { return {x + width, y, 1, height}; }

    /// Row by row.
    std::vector<Cell> cells() const;
    /// The cells of the walls round it, corners included.
    std::vector<Cell> ring() const;
};

/// A placed room or corridor.
struct DungeonRect {
    /// The interior; its walls lie on the ring around it.
    Area area{};
    RoomType roomType = RoomType::None;
    /// How many more features may grow from it.
    int exits = 0;
    /// The kind of door that it asks for.
    char doorChar = glyph::door;
    int trapCapacity = 0;
    /// The monsters that it must still get, and may still get.
    int minMonsters = 0;
    int maxMonsters = 0;
    /// The walls from which nothing has grown yet.
    std::vector<Area> exitStrips{};
    /// A dead end other than a stairs room: the best place to hide a key.
    bool singleDoor = false;

    /// One cell across. A corridor of double width counts as a room.
    bool isNarrow() const { return area.width == 1 || area.height == 1; }
};

/// One character for each cell of a floor. Off the grid there is nothing.
class GlyphLayer {
public:
    GlyphLayer() { clear(); }

    void clear() { glyphs_.fill(glyph::nothing); }
    char at(Cell cell) const { return isOnGrid(cell) ? glyphs_[cellIndex(cell)] : glyph::nothing; }
    void set(Cell cell, char character) { glyphs_.at(cellIndex(cell)) = character; }
    int count(char character) const;
    void replaceAll(char from, char to);
    /// Those of the cells that hold one of the characters, in the same order.
    std::vector<Cell> select(std::vector<Cell> cells, const glyph::Set& characters) const;
    /// Writes the layer to the debug log.
    void print() const;

private:
    std::array<char, gridCellCount> glyphs_;
};

/// A floor while it is being drafted: what every stage of the generator reads and adds to.
struct FloorPlan {
    static constexpr int noRoom = -1;

    explicit FloorPlan(int floor);

    int floorIndex;
    /// Its corridors run between chasms.
    bool cliffFloor = false;
    /// The hero may arrive by falling from a cliff floor.
    bool belowCliff = false;
    /// Ground is flooded where the noise is below the one, and overgrown where it is above the other.
    float waterThreshold = 0;
    float grassThreshold = 0;

    /// What stands on each cell.
    GlyphLayer featureLayer;
    /// The floor under it.
    GlyphLayer baseLayer;
    /// The index in `rooms` of the feature whose interior covers each cell.
    std::array<int, gridCellCount> roomIndexMap;

    /// The rooms to place, in order.
    std::vector<RoomType> roomTypes;
    int placedRoomCount = 0;
    /// Every room and corridor, in placing order.
    std::vector<DungeonRect> rooms;
    Cell upStairs = noCell;

    /// Pieces of furniture for the whole floor, and for each plain room in placing order.
    int objectBudget = 0;
    std::vector<int> objectCounts;

    bool isBossGroundLevel() const;
    bool allRoomsPlaced() const { return placedRoomCount >= static_cast<int>(roomTypes.size()); }
    int countRooms(RoomType type) const;
    /// Null outside every interior, and until the doors have been counted.
    const DungeonRect* roomAt(Cell cell) const;
    RoomType roomTypeAt(Cell cell) const;

    void setTile(Cell cell, char feature, char base) {
        featureLayer.set(cell, feature);
        baseLayer.set(cell, base);
    }
};

/// A random one of the cells, of which there must be some.
Cell pickCell(const std::vector<Cell>& cells);

/// Starts at `from` and adds one for each success in a row, up to `most`.
int rollUpwards(int from, int most, float chance);

}  // namespace vorthane
