// What is on each cell: terrain, piles, structures and gases.

#include <algorithm>
#include <cmath>

#include "rules/gas/gas.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/display.h"
#include "runtime/display/item_view.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/ground_level_data.h"
#include "support/enums.h"

namespace vorthane {
namespace {

constexpr float dropSlideSeconds = 2.0F / 3;

// What a new fire needs on its cell: a combustible structure, a combustible item anywhere in the
// pile, or an actor in `FallenRising`. The cell must be on the grid, which `setGas` checks first.
bool hasFuel(const MapCell& cell) {
    return (cell.structure && cell.structure->isCombustible()) ||
           std::ranges::any_of(cell.pile, &Item::isCombustible) ||
           (cell.actor && cell.actor->actionCode == ActionCode::FallenRising);
}

// Keeps state, passage and view blocking in step. `operateAllIronDoor` reads only the state to
// decide which way to switch, so a door changed in part would go wrong on the next switch.
void setIronDoorOpen(Structure& door, bool open) {
    door.state = open ? StructureState::Switched : StructureState::Fresh;
    door.open = open ? Passage::Open : Passage::Locked;
    door.blocksView = !open;
    door.setModified();
    if (open) {
        door.view().animateActivation(false);
    } else {
        door.view().animateCloseDoor();
    }
}

}  // namespace

// With no floor loaded every cell reads as `Void`.
TileType GameRuntime::getTileType(Cell cell) const {
    const GroundLevelData* floor = getFloor();
    return floor ? floor->getTile(cell) : TileType::Void;
}

void GameRuntime::setTileType(Cell cell, TileType type) {
    if (GroundLevelData* floor = getFloor()) floor->setTile(cell, type);
}

bool GameRuntime::getTileVisit(Cell cell) const {
    const GroundLevelData* floor = getFloor();
    return floor && isOnGrid(cell) && floor->visitTable->isVisited(cell);
}

void GameRuntime::setTileVisit(Cell cell, bool explored) {
    if (GroundLevelData* floor = getFloor(); floor && isOnGrid(cell)) floor->visitTable->setVisited(cell, explored);
}

// True only while the door is still hidden; a discovered one no longer counts.
bool GameRuntime::isSecretDoor(Cell cell) const {
    const Structure* structure = getStructure(cell);
    return structure && structure->kind == StructureKind::SecretDoor && structure->isHidden();
}

bool GameRuntime::isTallGrass(Cell cell) const {
    const Structure* structure = getStructure(cell);
    return structure && isGrassKind(structure->kind) &&
           !isOneOf(structure->state, StructureState::UsedUp, StructureState::Removed, StructureState::Burnt);
}

// Answers the straight-line distance itself, not its square: from (0, 0) to (3, 4) it is 5.
float GameRuntime::getSquareDistance(Cell a, Cell b) {
    return std::sqrt(static_cast<float>(distanceSquared(a, b)));
}

int GameRuntime::getMagicTargetDistance(Cell a, Cell b) {
    return stepDistance(a, b);
}

// Only rows and columns count, so (1, 1), (2, 2), (3, 3) is not a line. The order of the cells
// doesn't matter.
bool GameRuntime::isSameLine(Cell a, Cell b, Cell c) {
    return (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
}

int GameRuntime::getItemNum(Cell cell) const {
    return isOnGrid(cell) ? static_cast<int>(at(cell).pile.size()) : 0;
}

// The pile keeps ownership. Off the grid the count is 0, so every index answers null.
Item* GameRuntime::getItem(Cell cell, int index) const {
    return index >= 0 && index < getItemNum(cell) ? at(cell).pile[static_cast<std::size_t>(index)].get() : nullptr;
}

Item* GameRuntime::getTopItem(Cell cell) const {
    // An empty pile asks for index -1, which `getItem` answers with null.
    return getItem(cell, getItemNum(cell) - 1);
}

ItemType GameRuntime::getTopItemType(Cell cell) const {
    const Item* top = getTopItem(cell);
    return top ? top->type : ItemType::None;
}

bool GameRuntime::existCombustibleItem(Cell cell) const {
    return isOnGrid(cell) && std::ranges::any_of(at(cell).pile, &Item::isCombustible);
}

// Takes ownership and puts the item on top of the pile. If the cell is off the grid, the item is
// destroyed on return.
void GameRuntime::dropItem(Cell cell, std::unique_ptr<Item> item, DropStyle style, Cell from) {
    if (!item || !isOnGrid(cell)) return;
    Item& dropped = *at(cell).pile.emplace_back(std::move(item));
    if (!dropped.mapNode) dropped.mapNode = mapView().setItemSprite(cell, dropped);

    switch (style) {
        case DropStyle::Still: dropped.setDropFrame(); break;
        case DropStyle::Thrown: dropped.runThrowAnimation(); break;
        case DropStyle::Dropped:
            dropped.runDropAnimation();
            // A drop without a starting cell on the grid appears in place, without the slide.
            if (isOnGrid(from)) mapView().itemDropMove(*dropped.mapNode, from, cell, dropSlideSeconds);
            break;
    }
    markItemsChanged();
}

std::unique_ptr<Item> GameRuntime::pickupItem(Cell cell, ItemType type) {
    // Only the top item can be taken. The count is checked separately because an empty pile also
    // reports `None`, which would match a request for `None` and reach `back()` on an empty
    // vector.
    if (getItemNum(cell) == 0 || getTopItemType(cell) != type) return nullptr;
    auto& pile = at(cell).pile;
    auto item = std::move(pile.back());
    pile.pop_back();
    // The item leaves the map here, so its node goes; a later `dropItem` then makes a new one.
    item->mapNode.reset();
    markItemsChanged();
    return item;
}

void GameRuntime::setStructure(Structure& structure) {
    if (!isOnGrid(structure.cell)) return;
    if (GroundLevelData* floor = getFloor()) {
        // Ownership passes from the floor record to `structures_`, while the cell holds a plain
        // pointer. If the record has nothing to hand over, only the pointer and the sprite are
        // set.
        if (auto owned = floor->takeStructure(structure)) structures_.push_back(std::move(owned));
    }
    at(structure.cell).structure = &structure;
    structure.resetStructureSprite();
}

bool GameRuntime::activateStructure(Cell cell, Actor* actor) {
    Structure* structure = getStructure(cell);
    if (!structure || !actor) return false;
    const bool turnGoesOn = structure->activate(*actor);
    // The game pauses whenever the activation doesn't let the turn go on. A missing structure or
    // actor leaves `paused` as it was.
    paused = !turnGoesOn;
    return turnGoesOn;
}

void GameRuntime::operateAllIronDoor() {
    for (const MapCell& cell : cells_) {
        Structure* door = cell.structure;
        if (!door || door->kind != StructureKind::IronDoor) continue;
        // Each door toggles by its own state, so open and closed doors swap. Doors in any other
        // state stay as they are.
        if (isOneOf(door->state, StructureState::Fresh, StructureState::Switched)) {
            setIronDoorOpen(*door, door->state == StructureState::Fresh);
        }
    }
}

Gas* GameRuntime::getGas(Cell cell, GasType type) const {
    return isOnGrid(cell) ? at(cell).gas[toIndex(type)].get() : nullptr;
}

// Adds a gas or merges it into the one of that type already there. Merging keeps the larger amount
// and the smaller generation: 3 at generation 2 joined by 5 at generation 4 becomes 5 at
// generation 2. An existing fire is left unchanged.
void GameRuntime::setGas(int amount, int generation, Cell cell, GasType type) {
    if (!isOnGrid(cell)) return;
    markGasesChanged();
    auto& gas = at(cell).gas[toIndex(type)];
    if (!gas) {
        // Without fuel no fire object is made, though the gas list has already been marked.
        if (type == GasType::Fire && !hasFuel(at(cell))) return;
        gas = Gas::create(type, amount, generation, cell);
        gas->start();
    } else if (type != GasType::Fire) {
        gas->amount = std::max(gas->amount, amount);
        gas->generation = std::min(gas->generation, generation);
        gas->setModified();
    }
}

void GameRuntime::resetGas(GasType type, Cell cell) {
    if (!isOnGrid(cell)) return;
    at(cell).gas[toIndex(type)].reset();
    markGasesChanged();
}

void GameRuntime::markItemsChanged() {
    if (GroundLevelData* floor = getFloor()) floor->dropList->setModified();
}

void GameRuntime::markGasesChanged() {
    if (GroundLevelData* floor = getFloor()) floor->gasList->setModified();
}

}  // namespace vorthane
