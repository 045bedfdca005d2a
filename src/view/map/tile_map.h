#pragma once

#include <vector>

#include "engine/scene/sprite.h"
#include "support/cell.h"
#include "view/map/tile_images.h"

namespace vorthane {

class GameRuntime;

/// The sprites that belong to one cell, each of them a child of the map or null.
struct CellSprites {
    engine::Sprite* ground = nullptr;
    /// A wall, the stairs up, or the far side of water or of a chasm.
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
    engine::Sprite* selectionMarker = nullptr;
    /// The glint over a pile of items.
    engine::Node* dropMarker = nullptr;
};

/// The terrain of the floor in play, as sprites on the map. They start out black; `MapLighting` lights them.
class TileMap {
public:
    explicit TileMap(engine::Node& map) : map_(map) {}

    void build(const GameRuntime& runtime);
    /// Forgets every sprite. The map removes them.
    void clear();

    /// The cell must be on the grid.
    const CellSprites& at(Cell cell) const { return cells_[static_cast<std::size_t>(cellIndex(cell))]; }

    void showSelectable(const GameRuntime& runtime);
    void showDropMarker(Cell cell, bool shown);
    /// Lets the walls of a cell fade away.
    void removeWalls(Cell cell);

private:
    CellSprites& spritesOf(Cell cell) { return cells_[static_cast<std::size_t>(cellIndex(cell))]; }
    engine::Sprite* addGround(const GameRuntime& runtime, Cell cell);
    engine::Sprite* addHalf(Cell cell, WallPiece piece, WallSide side);
    void animateWater();

    engine::Node& map_;
    int theme_ = 0;
    std::vector<CellSprites> cells_{gridCellCount};
    std::vector<engine::Sprite*> water_;
};

}  // namespace vorthane
