#pragma once

#include "rules/creature/action_code.h"

namespace vorthane {

class Actor;

/// Begins a creature's death, when its view starts to show it, and answers the way it dies: for good, to rise
/// again, or to burst. A monster leaves its experience and loot; every creature stops what it was doing and loses
/// its conditions. The death is recorded only once it has played out.
ActionCode resolveDeath(Actor& creature);

}  // namespace vorthane
