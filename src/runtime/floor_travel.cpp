/*
 * Turns the engine's pending change into a destination, a refusal or the end of the run. A refusal
 * and the run's end clear the change themselves, so that it is not settled again on the next turn.
 */
#include "runtime/floor_travel.h"

#include "rules/depths.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "text/map.h"

namespace vorthane {
namespace {

constexpr int lastFloorIndex = floorCount - 1;

FloorTravel refuse(GameRuntime& runtime, TextId reason) {
    runtime.floorChange = FloorChange::None;
    hud().log(reason);
    // Looks the same to the caller as no change at all: no destination, and the run goes on.
    return {};
}

FloorTravel finishRun(GameRuntime& runtime) {
    runtime.floorChange = FloorChange::None;
    ProgressInfo& account = ProgressInfo::getInstance();
    // Arriving on the last floor records at most its index. Finishing it records floorCount, one
    // past any floor, so finishing again changes nothing.
    if (runtime.floorIndex >= account.getMaxGroundLevel()) {
        account.setMaxGroundLevel(runtime.floorIndex + 1);
        account.save();
    }
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    return {.endsRun = true};
}

}  // namespace

FloorTravel resolveFloorChange(GameRuntime& runtime) {
    const int floorIndex = runtime.floorIndex;
    switch (runtime.floorChange) {
        case FloorChange::None: return {};
        case FloorChange::Up:
            if (floorIndex == 0) return refuse(runtime, Text::LogNoWayOut);
            if (isBossFloor(floorIndex) && runtime.isBossAlive()) return refuse(runtime, Text::LogBossBarsStairs);
            // The hero comes out at the opposite stairs: going up from index 3 leads to the stairs
            // down of index 2.
            return {.destination = FloorEntry{.floorIndex = floorIndex - 1, .arrival = TileType::StairsDown}};
        case FloorChange::Down:
        case FloorChange::Fall:
            if (floorIndex >= lastFloorIndex) return finishRun(runtime);
            return {.destination = FloorEntry{.floorIndex = floorIndex + 1,
                                              .arrival = TileType::StairsUp,
                                              .fell = runtime.floorChange == FloorChange::Fall}};
    }
    return {};
}

}  // namespace vorthane
