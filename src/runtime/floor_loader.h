#pragma once

#include <memory>

#include "runtime/level_load_step.h"
#include "state/game_data.h"
#include "support/cell.h"

namespace vorthane {

class DungeonGenerator;
class GameRuntime;

/// Fills the rules engine with a floor, loaded from the run file or generated on its first visit, a step at a time.
class FloorLoader {
public:
    explicit FloorLoader(GameRuntime& runtime);
    ~FloorLoader();

    /// Runs one step and answers the next. A step that is not the engine's is answered unchanged.
    LevelLoadStep run(LevelLoadStep step, const FloorEntry& entry);

private:
    void prepare(GameData& run, int floorIndex);
    LevelLoadStep chooseSource(const GameData& run);
    LevelLoadStep loadFloor(GameData& run);
    LevelLoadStep generate(GameData& run, LevelLoadStep step);
    LevelLoadStep retryGeneration(GameData& run);
    void swapRoomTables(GameData& run);
    void saveFloor(GameData& run);

    void placeStructures(GroundLevelData& floor);
    void placeItems(GroundLevelData& floor);
    void placeGases(GroundLevelData& floor);
    void placeCreatures(GameData& run);
    /// False when the floor has nowhere to arrive.
    bool placeHero(FloorEntry entry);
    Cell findArrivalCell(const FloorEntry& entry) const;
    void makeRoomAt(Cell cell);
    void switchOn(const FloorEntry& entry);

    GameRuntime& runtime_;
    std::unique_ptr<DungeonGenerator> generator_;
    int retries_ = 0;
    /// The room tables as the attempt under way has moved them. The run takes them over only with the finished floor:
    /// saved any sooner, they would count a boss or a store as placed on a floor that is still to be generated.
    decltype(GameData::roomFirstFloor) roomFirstFloor_{};
    decltype(GameData::roomRate) roomRate_{};
};

}  // namespace vorthane
