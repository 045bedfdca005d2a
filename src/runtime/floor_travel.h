#pragma once

#include <optional>

#include "runtime/level_load_step.h"

namespace vorthane {

class GameRuntime;

/// Where a change of floor leads.
struct FloorTravel {
    /// The floor to travel to, when a journey follows.
    std::optional<FloorEntry> destination;
    /// The hero went down from the last floor: the run is over, and its ending is to be shown.
    bool endsRun = false;
};

/// Settles, at the end of a turn, the change of floor that the hero has set off. There is no way up from the top
/// floor, and a living boss bars the stairs of its arena; either refusal is logged and the change dropped. Going
/// down from the last floor ends the run: the change is dropped, the deepest floor reached is recorded and
/// everything is saved. A change that is allowed stays pending while the journey is under way.
FloorTravel resolveFloorChange(GameRuntime& runtime);

}  // namespace vorthane
