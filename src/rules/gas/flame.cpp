/*
 * Burns creatures, cooks or consumes the items on a cell, and leaves the structure there burnt. A
 * new flame deals with the pile at once, but touches a creature only at its first decay step, when
 * it also spreads to unburnt fuel. The second step ends it.
 */
#include "rules/creature/actor.h"
#include "rules/gas/gas.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/ground_level_data.h"
#include "support/enums.h"

namespace vorthane {
namespace {

/// Enough to spread once and die at the second step.
constexpr int flameAmount = 15;
constexpr Affliction burning{.buff = BuffType::Burning, .turns = 40, .value = 2, .tickInterval = 10};

ItemType cookedForm(const Item& item) {
    if (item.isSeed()) return ItemType::RoastedSeed;
    switch (item.type) {
        // Meat moves on one stage per fire, so frozen meat needs three fires to burn. Burnt meat
        // has no further form.
        case ItemType::FrozenMeat: return ItemType::RawMeat;
        case ItemType::RawMeat: return ItemType::RoastMeat;
        case ItemType::RoastMeat: return ItemType::BurntMeat;
        default: return ItemType::None;
    }
}

}  // namespace

Flame::Flame(int generation, Cell cell) : Gas(ObjectTypeCode::Flame, GasType::Fire, flameAmount, generation, cell) {}

bool Flame::applyFlame(Item& item) {
    const ItemType cooked = cookedForm(item);
    // What cannot be cooked survives only if it cannot burn either.
    if (cooked == ItemType::None) return !item.isCombustible();
    item.changeType(cooked);
    return true;
}

bool Flame::canBeSpread(Cell to) const {
    const Structure* fuel = GameRuntime::getInstance().getStructure(to);
    // Bare floor has no structure and so stops the fire.
    return fuel && fuel->isCombustible() && !isOneOf(fuel->state, StructureState::Removed, StructureState::Burnt);
}

void Flame::affect(Actor& victim) {
    afflict(victim, burning);
}

void Flame::onStart() {
    auto& pile = GameRuntime::getInstance().getCell(cell)->pile;
    if (pile.empty()) return;
    // The test does the cooking as well, changing the items that stay while it picks out those to
    // discard.
    std::erase_if(pile, [](const ItemPtr& item) { return !applyFlame(*item); });
    if (GroundLevelData* floor = GameRuntime::getFloor()) floor->dropList->setModified();
}

void Flame::onRemove() {
    // Whatever stood in the fire is spent when it dies down, though only what could catch shows it was alight.
    Structure* structure = GameRuntime::getInstance().getStructure(cell);
    if (!structure) return;
    // `canBeSpread` refuses this state, so fire cannot return to the cell from a neighbour.
    structure->state = StructureState::Burnt;
    structure->open = Passage::Open;
    structure->blocksView = false;
    structure->view().animateBurn(false);
    structure->setModified();
}

}  // namespace vorthane
