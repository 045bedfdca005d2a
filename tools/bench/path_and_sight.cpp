// The two searches that run at every step of play. Budgets: 0.2 ms for a path across a floor, 0.05 ms for sight.

#include <string>

#include <benchmark/benchmark.h>

#include "fixtures/test_floor.h"
#include "state/game_data.h"
#include "support/cell_range.h"

namespace vorthane {
namespace {

/// The free cell with the longest path to it.
Cell farthestReachable(GameRuntime& runtime, const Player& hero) {
    Cell farthest = hero.cell;
    int longest = 0;
    MapPath path;
    for (const Cell cell : gridCells) {
        if (!runtime.isVacant(cell)) continue;
        runtime.findPath(path, hero.cell, cell, {.actor = &hero, .throughActors = true});
        if (path.count() <= longest) continue;
        longest = path.count();
        farthest = cell;
    }
    return farthest;
}

/// From the stairs of a generated floor to its far end.
void pathAcrossFloor(benchmark::State& state) {
    const SaveFolder folder;
    GameData::newGameData(HeroClassId::Warrior);
    // Which rooms a floor gets depends on the floors before it.
    for (int floorIndex = 0; floorIndex <= state.range(); ++floorIndex) {
        enterFloor({.floorIndex = floorIndex, .arrival = TileType::StairsUp});
    }
    GameRuntime& runtime = TestFloor::runtime();
    const Player& hero = TestFloor::hero();
    const Cell target = farthestReachable(runtime, hero);

    MapPath path;
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(runtime.findPath(path, hero.cell, target, {.actor = &hero, .throughActors = true}));
    }
    state.counters["steps"] = path.count();
}
BENCHMARK(pathAcrossFloor)->DenseRange(0, 28, 7)->Unit(benchmark::kMicrosecond);

/// With nothing in the way, which is the worst case.
void sightInTheOpen(benchmark::State& state) {
    const std::string row(gridSize, '.');
    std::string middleRow = row;
    middleRow[gridSize / 2] = '@';
    TestFloor::Picture plain(gridSize, row);
    plain[gridSize / 2] = middleRow;
    const TestFloor floor(plain);

    for ([[maybe_unused]] auto run : state) {
        floor.runtime().updateFieldOfView(floor.hero().cell, static_cast<int>(state.range()));
    }
}
BENCHMARK(sightInTheOpen)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorthane
