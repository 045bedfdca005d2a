/*
 * Supplies what the step handlers share: who stands on the cell, spell levels, and running further
 * rows.
 */
#include "runtime/operations/step.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"

namespace vorthane::operations {

Player* Step::heroOnCell() const {
    const Actor* occupant = creature();
    return occupant && occupant->isHero() ? Player::getInstance() : nullptr;
}

int Step::level() const {
    return spellLevel(context.user, context.item);
}

int Step::heroLevel() const {
    return spellLevel(Player::getInstance(), context.item);
}

void Step::run(int parameter, const OperationContext& changed) const {
    // The damage that the row answers is discarded.
    runtime.runItemOperation(OperationId{parameter}, changed);
}

void Step::runOn(Cell cell, int parameter) const {
    // Works on a copy, so the cell changes for the child row alone while user, item and damage
    // carry over.
    OperationContext elsewhere = context;
    elsewhere.cell = cell;
    run(parameter, elsewhere);
}

void Step::recordRadius(int radius) const {
    // Effects without an item have nowhere to keep the radius.
    if (!context.item) return;
    context.item->operationValue = radius;
    context.item->setModified();
}

int spellLevel(const Actor* caster, const Item* item) {
    return caster && item ? caster->getSpellMagicLevel(*item) : 0;
}

}  // namespace vorthane::operations
