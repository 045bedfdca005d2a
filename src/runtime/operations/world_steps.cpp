/*
 * Carries out the steps of an operation that change the world around a cell: gas, structures,
 * piles, items and light. A step reads its numbers from the row's p1 and p2, and its cell, user
 * and item from the context. New structures are put up through build, which decides whether a cell
 * may take one. The functions keep no state of their own; where a condition they test fails, they
 * return without reporting it.
 */
#include <vector>

#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/display.h"
#include "runtime/display/map_view.h"
#include "runtime/display/structure_view.h"
#include "runtime/operations/step.h"
#include "state/ground_level_data.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane::operations {
namespace {

/// The action points for which a light spell keeps a cell in sight.
constexpr int lightTime = 10;

constexpr int bombFireStrength = 50;
constexpr float wildGrassChance = 0.1F;
constexpr std::size_t mostRaisedCandidates = 100;

bool isLeftovers(const Structure& structure) {
    return isOneOf(structure.state, StructureState::Removed, StructureState::Burnt);
}

/// Puts a new structure on a cell that is bare, or holds only what is left of another. Null when it is taken.
Structure* build(GameRuntime& runtime, Cell cell, StructureKind kind) {
    GroundLevelData* floor = GameRuntime::getFloor();
    if (!floor || !isOnGrid(cell)) return nullptr;

    // What is left of a former structure leaves the floor and loses its sprite before the new one
    // is created, so the cell does not carry two at once. A structure in any other state is left
    // alone, and the caller gets null.
    if (Structure* former = runtime.getStructure(cell)) {
        if (!isLeftovers(*former)) return nullptr;
        floor->removeStructure(*former);
        former->sprite.reset();
    }
    Structure* structure = floor->createStructure(cell, kind, true);
    runtime.setStructure(*structure);
    return structure;
}

StructureKind drawPlantKind(StructureKind asked) {
    // Only a request for ConjuredGrass rolls: about one in ten becomes Grass. For other kinds the
    // && stops before the roll.
    return asked == StructureKind::ConjuredGrass && rng::chance(wildGrassChance) ? StructureKind::Grass : asked;
}

void regrow(Structure& grass) {
    // The existing object is converted instead of built anew, since build would refuse grass that
    // is neither Removed nor Burnt. The kind is drawn again, so regrown grass may also turn into
    // Grass.
    grass.convertToOtherStructure(drawPlantKind(StructureKind::ConjuredGrass));
    grass.state = StructureState::Fresh;
    grass.view().playIdle();
    grass.setModified();
}

bool isFertile(TileType tile) {
    return isOpenFloor(tile) && tile != TileType::DoorFloor;
}

}  // namespace

void layGas(const Step& step, GasType type) {
    step.runtime.setGas(step.row.p1, 0, step.context.cell, type);
}

void createStructure(const Step& step) {
    if (step.row.p1 <= 0 || !build(step.runtime, step.context.cell, StructureKind{step.row.p1})) return;
    const Actor* user = step.context.user;
    mapView().updateCellFOV(step.context.cell, user ? user->getActionDuration() : sightFadeSeconds);
}

void growPlant(const Step& step) {
    const Cell cell = step.context.cell;
    // The roll fails above 5 * level + 40. At level 3 the bound is 55; from level 12 it is at
    // least 100, which a draw below 100 cannot exceed. Infertile ground returns before rolling.
    if (!isFertile(step.runtime.getTileType(cell)) || rng::index(100, 10'000) > 5 * step.level() + 40) return;

    const StructureKind kind{step.row.p1};
    Structure* present = step.runtime.getStructure(cell);
    if (!present) {
        build(step.runtime, cell, drawPlantKind(kind));
    } else if (kind == StructureKind::ConjuredGrass && isGrassKind(present->kind) &&
               present->state != StructureState::Fresh) {
        regrow(*present);
    } else {
        return;
    }
    step.runtime.setUpdateFOV();
}

void raiseStructure(const Step& step) {
    if (step.row.p1 < 1) return;

    GameRuntime& runtime = step.runtime;
    std::vector<Cell> candidates;
    for (const Cell cell : gridCells) {
        // Stricter than build: even a Removed or Burnt structure makes a cell unfit here. The scan
        // follows grid order and stops at 100 candidates, so cells after the hundredth have no
        // part in the draw.
        const bool isBare = !runtime.getStructure(cell) && !runtime.getActor(cell);
        if (isBare && runtime.getTileVisible(cell) && isBossFloorTile(runtime.getTileType(cell)))
            candidates.push_back(cell);
        if (candidates.size() == mostRaisedCandidates) break;
    }
    if (candidates.empty()) return;

    const auto drawn = static_cast<std::size_t>(rng::index(static_cast<int>(candidates.size()), 100'000));
    if (Structure* structure = build(runtime, candidates[drawn], StructureKind{step.row.p2})) {
        structure->hidden = false;
        structure->view().setVisible(true);
        structure->setModified();
    }
}

void demolish(const Step& step) {
    Structure* structure = step.runtime.getStructure(step.context.cell);
    if (!structure || ItemType{step.row.p1} != ItemType::Bomb) return;

    // Doors and barricades are not removed here; a fire is set on their cell instead. Rubble is
    // activated in the user's name, so without a user it stays.
    if (isOneOf(structure->kind, StructureKind::KeyDoor, StructureKind::Door, StructureKind::Barricade)) {
        step.runtime.setGas(bombFireStrength, 0, step.context.cell, GasType::Fire);
    } else if (structure->kind == StructureKind::Rubble && structure->isActivatable(false) && step.context.user) {
        structure->activate(*step.context.user);
    }
}

void transformItem(const Step& step) {
    if (step.context.item && step.row.p1 > 0) step.context.item->changeType(ItemType{step.row.p1});
}

void dropItem(const Step& step) {
    step.runtime.dropItem(step.context.cell, Item::createItem(ItemType{step.row.p1}), DropStyle::Dropped);
}

void freezeMeat(const Step& step) {
    const MapCell* cell = step.runtime.getCell(step.context.cell);
    if (!cell) return;
    for (const ItemPtr& item : cell->pile) {
        if (item->type == ItemType::RawMeat) item->changeType(ItemType::FrozenMeat);
    }
}

void light(const Step& step) {
    // With p1 at 3 and a level of 2 the radius is 5. The countdown is added to, not set, so two
    // lights over one cell give it 20. The view is redrawn once, after all cells have their new
    // countdown.
    const int radius = step.row.p1 + step.level();
    step.recordRadius(radius);
    for (const Cell cell : cellsAround(step.context.cell, radius))
        step.runtime.getCell(cell)->lightCountdown += lightTime;
    step.runtime.redrawFieldOfView();
}

}  // namespace vorthane::operations
