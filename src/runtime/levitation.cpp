/*
 * Ends a levitation by running its landing operation, with the creature that was lifted as the
 * user.
 */
#include "runtime/levitation.h"

#include "rules/creature/actor.h"
#include "runtime/game_runtime.h"

namespace vorthane {

void resolveLevitationLanding(Actor& lifted, OperationId landing, Item* item) {
    if (lifted.isDyingOrDead()) return;
    // Marked as targeted, which an aimed step requires.
    GameRuntime::getInstance().runItemOperation(landing,
                                                {.user = &lifted, .cell = lifted.cell, .item = item, .targeted = true});
}

}  // namespace vorthane
