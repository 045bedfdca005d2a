/*
 * Fades the map's sprites to the shade of the cell that lights them, and sinks walls that would
 * hide floor in sight. `sightChanged` updates creatures at once but only notes a fade time for the
 * rest; `catchUp` takes that time out and sweeps the whole grid once, however many changes came
 * before it. Each visited cell goes through `lightScenery`, which treats it as wall or floor,
 * while `listen` gathers the fires in sight into `fires_`. `lightCell` shades a single cell
 * straight away and leaves both the noted time and the fires alone.
 */
#include "view/map/map_lighting.h"

#include <utility>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "view/creature/actor_sprite.h"
#include "view/item/item_sprite.h"
#include "view/map/dungeon_view.h"
#include "view/map/tile_map.h"
#include "view/map/wall_sprite.h"
#include "view/structure/structure_facing.h"
#include "view/structure/structure_sprite.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

using engine::Color;

void shade(engine::Node* node, Color color, float seconds) {
    // A ground or half that a cell lacks is null in `CellSprites`, so callers pass such sprites on
    // unchecked.
    if (node) fadeToShade(*node, color, seconds);
}

/// Any terrain but wall and void.
bool isOpenSpace(TileType tile) {
    return isInRange(tile, TileType::RoomFloor, TileType::Chasm) && tile != TileType::Wall;
}

/// A wall's face is lit by the cell before it or, when that is more wall, by the one beside that.
Color faceShade(const GameRuntime& runtime, Cell before, Cell aside) {
    if (!isOnGrid(before)) return engine::black;
    for (const Cell source : {before, before + aside}) {
        if (!isOpenSpace(runtime.getTileType(source))) continue;
        // The first open cell settles it: an unvisited one gives black, and the cell beside it is
        // not asked.
        return runtime.getTileVisit(source) ? DungeonView::getShadowColor(source) : engine::black;
    }
    return engine::black;
}

/// Whether `test` holds for any of the open cells behind a wall, those that the wall stands in front of.
bool anyOpenBehind(const GameRuntime& runtime, Cell wall, auto test) {
    for (const Cell behind : {wall + backLeft, wall + backRight, wall + backLeft + backRight}) {
        const TileType tile = runtime.getTileType(behind);
        // A doorway or secret door behind a wall neither sinks the wall nor lights its ground.
        if (!isOpenSpace(tile) || tile == TileType::DoorFloor || runtime.isSecretDoor(behind)) continue;
        if (test(behind)) return true;
    }
    return false;
}

/// A wall sinks while any floor behind it is in sight, so that it hides nothing that stands there.
WallHeight wallHeight(const GameRuntime& runtime, Cell wall) {
    const bool low = anyOpenBehind(runtime, wall, [&](Cell behind) { return runtime.getTileVisible(behind); });
    return low ? WallHeight::Low : WallHeight::High;
}

void lightFace(engine::Sprite* face, WallHeight height, Color color, float seconds) {
    if (auto* wall = dynamic_cast<WallSprite*>(face)) wall->fadeTo(height, seconds);
    shade(face, color, seconds);
}

void lightStructure(const GameRuntime& runtime, const Structure& structure, float seconds) {
    auto* sprite = dynamic_cast<StructureSprite*>(structure.sprite.get());
    if (!sprite) return;
    const bool isLamp = structure.kind == StructureKind::WallLamp;
    // A lamp hangs on a wall cell, so it takes both its shade and its first showing from the cell
    // it shines into, not from its own.
    const Cell source = isLamp ? cellBeforeLamp(runtime, structure.cell) : structure.cell;
    sprite->setVisible(isLamp ? runtime.getTileVisit(source) : !structure.isHidden());
    sprite->setColor(DungeonView::getShadowColor(source), seconds);
}

void lightPile(const MapCell& contents, Cell cell, float seconds) {
    for (const auto& item : contents.pile) {
        KTRSpineAnimation* skeleton = ItemSprite::skeletonOf(*item);
        if (!skeleton) continue;
        // Items show only while their cell is in sight, unlike structures, which stay on view
        // where they are remembered.
        skeleton->setVisible(contents.visible);
        if (contents.visible) shade(skeleton, DungeonView::getShadowColor(cell), seconds);
    }
}

void lightCreature(const GameRuntime& runtime, const Actor& actor) {
    ActorSprite* sprite = ActorSprite::of(actor);
    // An actor in this action is left as it is, visibility included.
    if (!sprite || actor.actionCode == ActionCode::IdleVariant) return;
    const bool seen = runtime.getTileVisible(actor.cell);
    sprite->setVisible(seen);
    if (!seen) return;
    sprite->skeleton().setColorDepth(DungeonView::getShadowDepth(actor.cell));
    // It has been hurrying along unseen.
    if (sprite->timeScale() < 1) sprite->resetDirectionAndAnimationTimeScale(noCell, actor.getActionDuration());
}

// Only turns flags on, so the order of the cells does not matter, but the caller must reset the
// flags before a sweep.
void listen(const GameRuntime& runtime, Cell cell, FiresInSight& fires) {
    const Structure* structure = runtime.getStructure(cell);
    if (structure && structure->kind == StructureKind::WallLamp) {
        const Cell before = cellBeforeLamp(runtime, cell);
        // A lamp counts by the cell it lights, so this comes before the check on the wall's own
        // visibility. One that shines to the front left counts as a torch, one that shines to the
        // front right as a fire.
        if (runtime.getTileVisible(before)) (before == cell + frontLeft ? fires.torch : fires.fire) = true;
    }
    if (!runtime.getTileVisible(cell)) return;

    const Actor* actor = runtime.getActor(cell);
    if (runtime.getGas(cell, GasType::Fire) || (actor && actor->isBurning())) fires.fire = true;
    if (structure && structure->kind == StructureKind::Camp && structure->state == StructureState::Switched) {
        fires.campFire = true;
    }
}

}  // namespace

void MapLighting::sightChanged(float seconds) {
    // A later call replaces the time of an earlier one that has not been caught up with.
    pendingFadeSeconds_ = seconds;
    const GameRuntime& runtime = GameRuntime::getInstance();
    for (const Actor* actor : runtime.getActors()) {
        // Only the actor that the grid holds at its cell is touched; one that the grid does not
        // have there keeps its look.
        if (runtime.getActor(actor->cell) == actor) lightCreature(runtime, *actor);
    }
}

void MapLighting::catchUp() {
    // Taken out before the checks, so a request that finds no runtime or no hero is dropped rather
    // than kept for later.
    const std::optional<float> seconds = std::exchange(pendingFadeSeconds_, std::nullopt);
    const GameRuntime* runtime = GameRuntime::findInstance();
    const Player* hero = Player::getInstance();
    if (!seconds || !runtime || !hero) return;

    // Starts afresh from the hero's own torch, since `listen` does not clear a flag.
    fires_ = {.torch = hero->isTorchEnabled()};
    for (const Cell cell : gridCells) {
        if (runtime->getTileVisit(cell)) {
            lightScenery(*runtime, cell, *seconds);
            listen(*runtime, cell, fires_);
        } else if (isWallLike(runtime->getTileType(cell))) {
            // Unexplored, it stays black, but it still makes way for whatever is in sight behind it.
            const WallHeight height = wallHeight(*runtime, cell);
            // Only the height changes here. The colour is left alone because `lightFloor` may have
            // lit one of these faces from a visited floor in front of it.
            const CellSprites& sprites = tiles_.at(cell);
            for (engine::Sprite* face : {sprites.left, sprites.right}) {
                if (auto* wall = dynamic_cast<WallSprite*>(face)) wall->fadeTo(height, *seconds);
            }
        }
    }
}

void MapLighting::lightCell(Cell cell, float seconds) {
    const GameRuntime& runtime = GameRuntime::getInstance();
    if (!runtime.getTileVisit(cell)) return;
    lightScenery(runtime, cell, seconds);
    if (const Actor* actor = runtime.getActor(cell)) lightCreature(runtime, *actor);
}

void MapLighting::clear() {
    // Otherwise the next `catchUp` would still run a fade that was asked for before the clear.
    pendingFadeSeconds_.reset();
    fires_ = {};
}

void MapLighting::lightScenery(const GameRuntime& runtime, Cell cell, float seconds) {
    // The cell must be on the grid, as its contents are used without a check.
    const MapCell& contents = *runtime.getCell(cell);
    if (contents.structure) lightStructure(runtime, *contents.structure, seconds);
    if (isWallLike(runtime.getTileType(cell))) {
        lightWall(runtime, cell, seconds);
    } else {
        lightFloor(runtime, cell, seconds);
    }
    lightPile(contents, cell, seconds);
    // Asked on each pass, which is how a marker goes away once its pile is empty.
    tiles_.showDropMarker(cell, !contents.pile.empty());
}

void MapLighting::lightFloor(const GameRuntime& runtime, Cell cell, float seconds) const {
    const Color color = DungeonView::getShadowColor(cell);
    const CellSprites& sprites = tiles_.at(cell);
    for (engine::Sprite* sprite : {sprites.ground, sprites.left, sprites.right}) shade(sprite, color, seconds);

    // A wall that no line of sight has reached still shows the face that it turns to this floor.
    const auto isUnexplored = [&](Cell wall) { return isOnGrid(wall) && !runtime.getTileVisit(wall); };
    // The wall to the back left turns its right half to this floor, and the one to the back right
    // its left half. `lightWall` pairs faces and cells the same way.
    if (isUnexplored(cell + backLeft)) shade(tiles_.at(cell + backLeft).right, color, seconds);
    if (isUnexplored(cell + backRight)) shade(tiles_.at(cell + backRight).left, color, seconds);
}

void MapLighting::lightWall(const GameRuntime& runtime, Cell cell, float seconds) const {
    // The ground under a wall stays black until an open cell behind it has been visited, so it
    // gives away no unexplored room. A door cell needs no such visit.
    const bool groundIsLit = runtime.getTileType(cell) == TileType::DoorFloor ||
                             anyOpenBehind(runtime, cell, [&](Cell behind) { return runtime.getTileVisit(behind); });
    const WallHeight height = wallHeight(runtime, cell);

    const CellSprites& sprites = tiles_.at(cell);
    shade(sprites.ground, groundIsLit ? DungeonView::getShadowColor(cell) : engine::black, seconds);
    // When the cell to the front left is wall too, the left half takes its light from the cell at
    // front left plus back left. The right half mirrors this.
    lightFace(sprites.left, height, faceShade(runtime, cell + frontLeft, backLeft), seconds);
    lightFace(sprites.right, height, faceShade(runtime, cell + frontRight, backRight), seconds);
}

}  // namespace vorthane
