#pragma once

#include "rules/creature/action_code.h"
#include "rules/creature/item_in_use.h"
#include "support/cell.h"

namespace vorthane {

class Actor;

// The end of an action. A creature's view calls these when the action's animation is over, and shows what they
// answer; the rules here change the creatures, the floor and the account, in an order that is part of the game.

/// What is left to show once an action has been concluded.
struct ActionEnding {
    /// The figure goes back to its idle animation, rather than holding its last pose or walking on.
    bool goesIdle = true;
    /// A monster has died for good: its figure fades away, and it is then removed.
    bool fadesAway = false;
    /// The hero has fallen: it is removed and offered to rise again.
    bool offersToRise = false;
    /// It has fallen, to rise or to burst: its bar fades.
    bool fadesBar = false;
    /// Something was picked up or dropped: the cell's tint is to be redrawn.
    bool retintsCell = false;
};

/// Concludes `action` in the rules: a step of a walk sets off what lies there, an attack lets go of its missile or
/// scroll, a death is recorded, a plant takes root. `usedItem` is the action's item, taken when it is spent; a
/// spent missile that survives lands on `missileLands`.
ActionEnding concludeAction(Actor& actor, ActionCode action, ItemInUse& usedItem, Cell missileLands);

/// Marks a creature that has played out its death dead, or the hero fallen.
void markRemoved(Actor& creature);

/// Lets the creature see whether it has more to do, and resumes the turn loop.
void resumeTurns(Actor& actor);

}  // namespace vorthane
