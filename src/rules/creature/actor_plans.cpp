/*
 * Turns orders into a plan that a later act() carries out, by storing an action code along with
 * the target, cell or item it needs. itemInUse holds what was taken out of the bag, and setIdle()
 * puts it back, so an abandoned plan does not lose it. Using or burning something out of reach
 * becomes a walk with the goal remembered.
 */
#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"

namespace vorthane {
namespace {

void identifyByUse(ItemType type) {
    Item::identifyType(type, true);
    GameData::setFindSecret(type, false);
}

}  // namespace

bool Actor::move(Cell to, bool) {
    if (to != cell) {
        // Other creatures do not block this search; whoever still stands in the way is dealt with
        // by actMove() when the step comes.
        const PathRules rules{
            .actor = this, .throughActors = true, .levitation = isAirborne(), .visitedOnly = exploredPathsOnly};
        path.status = GameRuntime::getInstance().findPath(path, cell, to, rules);
        if (path.status == PathStatus::Following) {
            actionCode = ActionCode::Move;
            return true;
        }
    }
    setIdle();
    return false;
}

void Actor::attack(Cell at) {
    // What was taken out to be thrown or planted is no weapon. A monster's spell is only borrowed, and stays ready.
    if (itemInUse.isOwned()) returnItemInUse();
    aimAttackAt(at);
}

void Actor::aimAttackAt(Cell at) {
    actionCode = ActionCode::Attack;
    target = GameRuntime::getInstance().getActor(at);
}

bool Actor::takeForUse(const Item& item) {
    auto unit = removeFromBag(item);
    if (!unit) return false;
    // The earlier item goes back only after the new one was obtained, so a failed take leaves it
    // in use.
    returnItemInUse();
    itemInUse = ItemInUse(std::move(unit));
    return true;
}

void Actor::returnItemInUse() {
    if (auto item = itemInUse.release()) storeOrDrop(std::move(item));
}

// Casting is planned as an Attack with itemInUse set. A spell from the bag is held as an owned
// unit; otherwise only a pointer is kept, so the spell must outlive the plan.
bool Actor::magic(Item& spell, bool fromBag, Cell at) {
    if (fromBag) {
        if (!takeForUse(spell)) return false;
        if (itemInUse->isScroll() || itemInUse->isElderScroll()) identifyByUse(itemInUse->type);
    } else {
        returnItemInUse();
        itemInUse = ItemInUse(&spell);
    }
    targetCell = at;
    // Not attack(), which would put an owned item straight back.
    aimAttackAt(at);
    return true;
}

void Actor::throwItem(Item& item, Cell at) {
    // Ammunition aimed at an occupied cell becomes an attack; at an empty cell it is thrown like
    // any other item.
    if (item.isRangeAttackBullet(isBowEquipped()) && GameRuntime::getInstance().getActor(at)) {
        magic(item, true, at);
    } else if (takeForUse(item)) {
        targetCell = at;
        target = nullptr;
        actionCode = ActionCode::Throw;
    }
    hud().updateRangeAttack();
}

void Actor::plant(Item& item) {
    if (!takeForUse(item)) return;
    target = nullptr;
    actionCode = ActionCode::Plant;
}

void Actor::eat(Item& item) {
    if (isHelpless() || !takeForUse(item)) return;
    if (itemInUse->isPotion()) identifyByUse(itemInUse->type);
    actionCode = ActionCode::Eat;
}

bool Actor::drop(Item& item) {
    if (!haveItem(item.type, item.blessState)) return false;
    // Only a pointer is kept, so the item must stay alive until onTurnDrop() takes it.
    itemToDrop = &item;
    actionCode = ActionCode::Drop;
    return true;
}

void Actor::pickup(Cell at) {
    pickupCell = at;
    if (at == cell) {
        actionCode = ActionCode::Pickup;
    } else {
        move(at);
    }
}

// True means that the creature has begun to walk; false covers both a use on the spot and a
// failure.
bool Actor::activateObject(Cell at) {
    const Structure* structure = GameRuntime::getInstance().getStructure(at);
    if (!structure) return false;

    if (isUsedByTreading(*structure)) {
        useCell = noCell;
        return move(at);
    }
    useCell = at;
    useDoorCell = false;
    sprite().interactKind = structure->kind;
    return approach(at, ActionCode::UseStructure);
}

void Actor::burn(Cell at) {
    burnCell = at;
    approach(at, ActionCode::Burn);
}

bool Actor::approach(Cell at, ActionCode action) {
    if (!canReach(at) || isAnimating()) return move(at);
    actionCode = action;
    return false;
}

bool Actor::isUsedByTreading(const Structure& structure) {
    return structure.info().open == Passage::Open;
}

void Actor::stop() {
    path.status = PathStatus::NoPath;
    useDoorCell = false;
    doorCell = noCell;
    burnCell = noCell;
    pickupCell = noCell;
}

void Actor::setIdle() {
    returnItemInUse();
    // A creature that is down or resurrecting keeps its code, since Idle would wipe out that
    // state.
    if (!isDown() && actionCode != ActionCode::Resurrection) actionCode = ActionCode::Idle;
}

}  // namespace vorthane
