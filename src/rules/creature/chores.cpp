/*
 * Hands an action on to the actor's own method for picking up, using a structure or burning, and
 * ignores other codes.
 */
#include "rules/creature/chores.h"

#include "rules/creature/actor.h"

namespace vorthane {

void resolveChore(Actor& actor, ActionCode action) {
    switch (action) {
        case ActionCode::Pickup: actor.onTurnPickup(actor.cell, false); return;
        case ActionCode::UseStructure: return actor.onTurnActivateObject();
        case ActionCode::Burn: return actor.onTurnBurn();
        default: return;
    }
}

}  // namespace vorthane
