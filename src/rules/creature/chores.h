#pragma once

#include "rules/creature/action_code.h"

namespace vorthane {

class Actor;

/// Carries out, at the cue of its animation, an action done with the hands rather than against a foe: picking up
/// what lies underfoot, using the structure in reach, or putting the torch to what is to burn. Any other action is
/// left alone. What the creature's view shows of it is told to it as it happens.
void resolveChore(Actor& actor, ActionCode action);

}  // namespace vorthane
