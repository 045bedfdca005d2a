/*
 * Turns the tile types of a floor into sprites: a ground and up to two upright or sunken halves
 * for each cell. `build` picks the pictures and z orders and keeps plain pointers in `cells_` and
 * `water_`, while the map node owns the sprites. One repeating action changes the frame of all the
 * water together. `clear` has to run before another floor is built, because `water_` only grows
 * during a build. Selection and drop markers come and go later, through the same cell entries.
 */
#include "view/map/tile_map.h"

#include <array>
#include <utility>

#include "engine/action/actions.h"
#include "engine/layout/layout.h"
#include "engine/scene/director.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "view/item/item_sprite.h"
#include "view/map/map_geometry.h"
#include "view/map/wall_sprite.h"

namespace vorthane {
namespace {

using engine::Sprite;
using engine::Vec2;
namespace act = engine::act;

constexpr Vec2 bottomCentre{0.5F, 0};
// At twelve frames this makes a cycle of 2.4 seconds.
constexpr float waterFrameSeconds = 0.2F;
/// Water lies under the ground and the banks of all the cells around it.
constexpr float waterZOffset = 5 * tileHalfHeight - waterDepth;
/// Keeps the lit floor under a wall from showing as a hairline along the foot of an unlit face.
constexpr float underWallTuck = 4;
/// Nothing sunken ever covers ground, so all of it can be drawn first, in one call instead of one for each row.
constexpr int sunkenZShift = -10000;
constexpr int selectionZOrder = 10001;
constexpr engine::Color selectionColor{255, 0, 0};
constexpr std::uint8_t selectionOpacity = 91;
// Serves twice in `removeWalls`: a wait of this length and then a fade as long, one second in all.
constexpr float secretWallSeconds = 0.5F;

constexpr Cell behind(WallSide side) {
    return side == WallSide::Left ? backLeft : backRight;
}

// The cell behind this half decides first: if it is open, the half is `Exposed`. With both back
// cells walled but the one beyond them open, both halves are `Continued`. With only the back right
// open, the left half is `Continued` and the right one `Exposed`.
WallPiece wallPiece(const GameRuntime& runtime, Cell cell, WallSide side) {
    const auto walled = [&](Cell step) { return isWallLike(runtime.getTileType(cell + step)); };
    if (!walled(behind(side))) return WallPiece::Exposed;
    const bool enclosed = walled(backLeft) && walled(backRight) && walled(backLeft + backRight);
    return enclosed ? WallPiece::Enclosed : WallPiece::Continued;
}

WallPiece pieceOf(const GameRuntime& runtime, Cell cell, WallSide side) {
    const Cell beyond = cell + behind(side);
    const Structure* structure = runtime.getStructure(cell);
    switch (runtime.getTileType(cell)) {
        case TileType::Wall: return wallPiece(runtime, cell, side);
        case TileType::DoorFloor:
            // A door cell gets wall halves only for a secret door, which is thus drawn just as a
            // wall would be there.
            return structure && structure->kind == StructureKind::SecretDoor ? wallPiece(runtime, cell, side)
                                                                             : WallPiece::None;
        case TileType::StairsUp: return WallPiece::StairsUp;
        case TileType::ShallowWater:
        case TileType::DeepWater:
            // A bank needs a neighbour on the grid that is not water, so the rim of the map gets
            // none.
            return isOnGrid(beyond) && !runtime.isWater(beyond) ? WallPiece::WaterEdge : WallPiece::None;
        case TileType::Chasm:
            return isOnGrid(beyond) && !isBottomless(runtime.getTileType(beyond)) ? WallPiece::Cliff : WallPiece::None;
        default: return WallPiece::None;
    }
}

/// The floor of a neighbour runs on under a wall.
TileType getNeighborGround(const GameRuntime& runtime, Cell wall) {
    // The first dry floor in this order wins, back cells before front ones, so a wall between two
    // kinds of floor carries on the one behind it.
    for (const Cell step : {backRight, backLeft, frontLeft, frontRight}) {
        if (const TileType tile = runtime.getTileType(wall + step); isDryFloor(tile)) return tile;
    }
    return TileType::RoomFloor;
}

void discard(auto*& node) {
    // The pointer is nulled before the node goes, so the cell is not left holding a removed node.
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace

void TileMap::build(const GameRuntime& runtime) {
    // Has to come first, as `addGround` and `addHalf` choose their pictures by it.
    theme_ = themeOf(runtime.floorIndex);
    for (const Cell cell : gridCells) {
        CellSprites& sprites = spritesOf(cell);
        sprites.ground = addGround(runtime, cell);
        sprites.left = addHalf(cell, pieceOf(runtime, cell, WallSide::Left), WallSide::Left);
        sprites.right = addHalf(cell, pieceOf(runtime, cell, WallSide::Right), WallSide::Right);
    }
    if (!water_.empty()) animateWater();
}

void TileMap::clear() {
    // Keeps an entry for each grid cell, now all null, so that `at` still works between floors.
    cells_.assign(gridCellCount, {});
    // The ripple walks this list, so no pointer may stay in it once the map drops its sprites.
    water_.clear();
}

Sprite* TileMap::addGround(const GameRuntime& runtime, Cell cell) {
    const TileType tile = runtime.getTileType(cell);
    if (!isInRange(tile, TileType::RoomFloor, TileType::DeepWater)) return nullptr;

    Sprite& ground = map_.add<Sprite>();
    Vec2 position = convertToViewPosition(cell);
    if (isWaterTile(tile)) {
        position.y -= waterDepth;
        ground.setFrame(getWaterTileName(0)).setZOrder(sunkenZShift + flatZOrder(position.y + waterZOffset));
        water_.push_back(&ground);
    } else {
        const TileType look = tile == TileType::Wall ? getNeighborGround(runtime, cell) : tile;
        ground.setFrame(getDungeonGroundTile(theme_, look)).setZOrder(flatZOrder(position.y));
        // Moved after the z order is taken, so the picture shifts by four without a change in what
        // covers it.
        if (tile == TileType::Wall) position.y += underWallTuck;
    }
    ground.setAnchor(bottomCentre).setPosition(position).setColor(engine::black);
    return &ground;
}

Sprite* TileMap::addHalf(Cell cell, WallPiece piece, WallSide side) {
    if (piece == WallPiece::None) return nullptr;
    const std::string picture = getWallTileName(theme_, piece, WallHeight::High, side);

    if (isOneOf(piece, WallPiece::Cliff, WallPiece::WaterEdge)) {
        const Vec2 topCorner = convertToViewPosition(cell + backLeft + backRight);
        Sprite& edge = map_.addChild(std::make_unique<Sprite>(picture),
                                     sunkenZShift + flatZOrder(topCorner.y + 2 * tileHalfHeight));
        // Each half hangs by its top from the far corner of the cell, the left one by its right
        // end and the right one by its left end, so the two meet there.
        edge.setAnchor(side == WallSide::Left ? 1 : 0, 1).setPosition(topCorner).setColor(engine::black);
        return &edge;
    }

    const Vec2 position = convertToViewPosition(cell);
    // Whoever climbs the stairs has to be drawn over them.
    const float bias = piece == WallPiece::StairsUp ? 1 - stairsHeight : 0;
    // The picture name of the stairs up does not depend on the height, so both their pictures are
    // the same and a change of height does not show.
    Sprite& wall = map_.add<WallSprite>(picture, getWallTileName(theme_, piece, WallHeight::Low, side));
    wall.setAnchor(bottomCentre)
        .setPosition(position)
        .setZOrder(uprightZOrder(position.y, bias))
        .setColor(engine::black);
    return &wall;
}

void TileMap::animateWater() {
    auto ripple = [this, frame = 0]() mutable {
        // Goes from 11 back to 0. The first step shows frame 1, since the surfaces were built with
        // frame 0.
        frame = (frame + 1) % waterFrameCount;
        const engine::FramePtr picture = engine::director().frames().get(getWaterTileName(frame));
        for (Sprite* surface : water_) surface->setFrame(picture);
    };
    // On a node of its own, so that it ends when the map is emptied.
    map_.add().run(act::forever(act::delay(waterFrameSeconds), ripple));
}

void TileMap::showSelectable(const GameRuntime& runtime) {
    for (const Cell cell : gridCells) {
        Sprite*& marker = spritesOf(cell).selectionMarker;
        // Old markers go first, so a call with nothing selectable takes them all down.
        discard(marker);
        if (!runtime.isSelectable(cell)) continue;
        marker = &map_.addChild(std::make_unique<Sprite>("tile_selectable.png"), selectionZOrder);
        marker->setAnchor(bottomCentre).setPosition(convertToViewPosition(cell));
        marker->setColor(selectionColor).setOpacity(selectionOpacity);
    }
}

void TileMap::showDropMarker(Cell cell, bool shown) {
    engine::Node*& marker = spritesOf(cell).dropMarker;
    if (!shown) return discard(marker);
    // A standing marker is kept, as the lighting asks again on each pass and a new one would start
    // its animation over.
    if (marker) return;
    marker = &map_.addChild(engine::loadLayout("effect_drop_item.csb"), ItemSprite::zOrderOn(cell));
    marker->setPosition(cellCentre(cell));
    engine::timelineOf(*marker).playAll(true);
}

void TileMap::removeWalls(Cell cell) {
    CellSprites& sprites = spritesOf(cell);
    // The cell lets go of its halves at once, so the lighting no longer reaches sprites that are
    // about to remove themselves.
    for (Sprite* wall : {std::exchange(sprites.left, nullptr), std::exchange(sprites.right, nullptr)}) {
        if (wall) wall->run(act::delay(secretWallSeconds), act::fadeOut(secretWallSeconds), act::removeSelf());
    }
}

}  // namespace vorthane
