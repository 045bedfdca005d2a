/*
 * Settles a thrown item in a fixed order: a waiting structure may take it, fire may burn it, its
 * throw operation runs, and what remains is laid on the cell. The first two outcomes return early
 * with a default result, in which `landed` is false. `thrown` carries the ownership, so the item's
 * properties are read before it is released.
 */
#include "rules/combat/throw_landing.h"

#include "rules/creature/actor.h"
#include "rules/gas/gas.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"

namespace vorthane {
namespace {

/// A structure that takes in what is thrown into it.
const Structure* offeringPlaceOn(Cell cell) {
    using enum StructureKind;
    const Structure* structure = GameRuntime::getInstance().getStructure(cell);
    return structure && isOneOf(structure->kind, Transmuter, Spring, MurkySpring) ? structure : nullptr;
}

bool shatters(const Item& item) {
    return item.isPotion() || isOneOf(item.type, ItemType::EmptyBottle, ItemType::DewBottle, ItemType::FullDewBottle);
}

// A range test on the order of the enum: a type counts as a seed only if it is numbered from the
// first of these to the second.
bool takesRoot(const Item& item) {
    return item.type >= ItemType::HeartleafSeed && item.type <= ItemType::SaintsveilSeed;
}

/// Answers whether a structure was waiting for the item and has taken it.
bool offerToStructure(Actor& thrower, const ItemInUse& thrown, Cell cell) {
    const Structure* place = offeringPlaceOn(cell);
    if (!place || place->state != StructureState::Waiting) return false;
    thrower.onAfterPluck(cell);
    return !thrown;
}

}  // namespace

ThrowLanding resolveThrowLanding(Actor& thrower, ItemInUse& thrown, Cell cell) {
    GameRuntime& runtime = GameRuntime::getInstance();
    thrower.hitCount = 0;
    if (offerToStructure(thrower, thrown, cell)) return {};
    if (runtime.getGas(cell, GasType::Fire) && !Flame::applyFlame(*thrown)) return {};

    // A transmuter or spring that did not take the item still suppresses its throw operation, but
    // a potion shatters there all the same.
    if (!offeringPlaceOn(cell)) {
        bool liftsNobody = false;
        runtime.runItemOperation(
            thrown->row().throwOperation,
            {.user = &thrower, .cell = cell, .item = thrown.get(), .targeted = true, .out = &liftsNobody});
    }

    ThrowLanding landing{.landed = true, .magicType = thrown->getMagicType(), .radius = thrown->operationValue};
    landing.shattered = shatters(*thrown);
    // Shattering wins, so a bottle whose magic type is Bomb does not also count as exploded.
    landing.exploded = !landing.shattered && landing.magicType == ItemType::Bomb;
    if (!landing.shattered && !landing.exploded && thrown.isOwned() && !takesRoot(*thrown)) {
        runtime.dropItem(cell, thrown.release(), DropStyle::Thrown);
    }
    return landing;
}

}  // namespace vorthane
