#pragma once

#include <memory>

#include "rules/creature/actor_kind.h"

namespace vorthane {

class GroundLevelData;
struct FloorPlan;

/// The generator's share of the numbered loading steps of a floor entry.
enum class GenerationStep : int {
    Initialise = 5,
    ClearLayers = 6,
    ChooseRooms = 7,
    PlaceFirstRoom = 8,
    GrowFeatures = 9,
    CountDoors = 10,
    PlaceFurniture = 11,
    PlaceKeys = 12,
    PlaceTraps = 13,
    PlaceMonsters = 14,
    PlaceItems = 15,
    CheckKeys = 16,
    CheckPaths = 17,
    Convert = 18,
    Failed = 19,    ///< Discard the generator and the record, restore the run's room tables and start again.
    Finished = 20,  ///< The record is complete.
};

/// Why an attempt was given up. The number is shown on the loading screen.
enum class GenerationError : int {
    None = 0,
    FirstRoomDoesNotFit = -1000,
    NoRoomToGrow = -2000,
    MissingStairs = -3000,
    KeysDoNotMatchDoors = -4000,
    TooManyChestKeys = -5000,
    ToolsDoNotMatchRubble = -6000,
    TooManyBarricades = -7000,  ///< Reported less the number of barricades.
    ExitUnreachableFromStairs = -8000,
    ExitUnreachableFromLanding = -9000,
};

/// One attempt at building a floor, a step at a time so that the loading screen stays alive.
/// It reads and moves the room tables of the current run; only `Convert` creates objects.
class DungeonGenerator {
public:
    /// `record` must be the run's current floor, and outlive the generator.
    DungeonGenerator(int floorIndex, GroundLevelData& record);
    ~DungeonGenerator();

    /// Does one step and answers the next. Start with `Initialise`; stop at `Finished` or `Failed`.
    GenerationStep generate(GenerationStep step);

    /// The `GenerationError` of the step that answered `Failed`, as a number.
    int errorCode() const { return errorCode_; }
    /// The floor as drawn so far.
    const FloorPlan& plan() const { return *plan_; }

    /// A random ordinary monster of the floor (`None` on a boss floor), or with `special` its boss, if it has one.
    static ActorKind getAvailableMonsterType(int floorIndex, bool special);

private:
    GenerationStep placeFirstRoom();
    GenerationStep growFeature();
    /// Goes on to `next` when `errorCode` is 0, and fails with it otherwise.
    GenerationStep proceedUnless(int errorCode, GenerationStep next);
    GenerationStep fail(int errorCode);

    GroundLevelData& record_;
    std::unique_ptr<FloorPlan> plan_;
    int errorCode_ = 0;
};

}  // namespace vorthane
