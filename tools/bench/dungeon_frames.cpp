// The real game at its busiest: a fully explored floor, twenty creatures, the hero on the move.
// Budgets: update and batching 3 ms at the 99th percentile, in 60 draw calls; 30 frames a second in software within
// 250 MiB, with no growth from floor to floor; headless, 100 times real time.

#include <algorithm>
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bot/headless_game.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "rules/creature/actor_kind.h"
#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/random.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using engine::director;

constexpr int crowd = 20;
constexpr int busyFloorIndex = 2;
constexpr int framesMeasured = 3000;

double residentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The value below which that many hundredths of the values lie; 100 is the largest.
double percentile(std::vector<double> values, int hundredths) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(hundredths) / 100)];
}

class BusyFloor {
public:
    explicit BusyFloor(bool rendered = false) : game({.rendered = rendered}) {
        game.launch();
        game.startRun(HeroClassId::Warrior, busyFloorIndex);
        GameRuntime& runtime = GameRuntime::getInstance();
        for (const Cell cell : gridCells) runtime.setTileVisit(cell, true);
        destinations_ = runtime.collectReachable(Player::getInstance()->cell);
        while (std::ssize(runtime.getActors()) <= crowd) runtime.addRandomMonster(anywhere(), ActorKind::None);
        runtime.redrawFieldOfView();
    }

    /// Keeps the hero alive and walking, by sending away whoever comes close enough to bar the way.
    void steer() {
        Player& hero = *Player::getInstance();
        hero.stats.hp = hero.stats.hpMax;
        if (uiLayer().popupCount() > 0) game.backKey();
        if (std::exchange(heroCell_, hero.cell) != hero.cell) ++steps;
        if (!game.canCommandHero()) return;

        GameRuntime& runtime = GameRuntime::getInstance();
        for (const Cell cell : cellsAround(hero.cell, 1)) {
            Actor* blocker = runtime.getActor(cell);
            const Cell elsewhere = anywhere();
            if (!blocker || blocker == &hero || !runtime.isVacant(elsewhere)) continue;
            runtime.moveActor(*blocker, elsewhere, false);
            blocker->sprite().resetPosition();
        }
        runtime.onTapEvent(anywhere());
    }

    HeadlessGame game;
    int steps = 0;

private:
    Cell anywhere() { return destinations_[dice_.next() % destinations_.size()]; }

    RandomSource dice_{1};
    Cell heroCell_;
    std::vector<Cell> destinations_;
};

void dungeonFrame(benchmark::State& state) {
    BusyFloor floor;
    engine::DrawList list;
    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    for ([[maybe_unused]] auto frame : state) {
        floor.steer();
        const auto start = std::chrono::steady_clock::now();
        floor.game.step();
        director().draw(list);
        // Asking for the batches puts the quads in their order, which is part of batching.
        const std::size_t batches = list.batches().size();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls.push_back(static_cast<double>(batches));
    }
    state.counters["p99_ms"] = percentile(milliseconds, 99);
    state.counters["hero_steps"] = floor.steps;
    state.counters["draw_calls_median"] = percentile(drawCalls, 50);
    state.counters["draw_calls_p90"] = percentile(drawCalls, 90);
    state.counters["draw_calls_p99"] = percentile(drawCalls, 99);
    state.counters["most_draw_calls"] = percentile(drawCalls, 100);
}
BENCHMARK(dungeonFrame)->Unit(benchmark::kMillisecond)->Iterations(framesMeasured);

void dungeonHeadless(benchmark::State& state) {
    BusyFloor floor;
    for ([[maybe_unused]] auto frame : state) {
        floor.steer();
        floor.game.step();
    }
    state.counters["times_real_time"] = {director().frameInterval, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(dungeonHeadless)->Unit(benchmark::kMillisecond)->Iterations(framesMeasured);

/// Reading each picture back costs more than showing it would.
void dungeonRendered(benchmark::State& state) {
    BusyFloor floor(true);
    for ([[maybe_unused]] auto frame : state) {
        floor.steer();
        floor.game.step();
        benchmark::DoNotOptimize(director().capture());
    }
    state.counters["frames"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["resident_MiB"] = residentMebibytes();
}
BENCHMARK(dungeonRendered)->Unit(benchmark::kMillisecond)->Iterations(framesMeasured / 10)->UseRealTime();

/// To and fro between two floors, so that no new picture is needed and whatever is gained has leaked.
void floorChange(benchmark::State& state) {
    HeadlessGame game;
    game.launch();
    game.startRun();
    const auto changeFloor = [&game] {
        const bool onTop = GameRuntime::getInstance().floorIndex == 0;
        dungeonView().leaveFloor(onTop ? FloorEntry{.floorIndex = 1, .arrival = TileType::StairsUp}
                                       : FloorEntry{.floorIndex = 0, .arrival = TileType::StairsDown});
        game.waitForTurn();
    };
    constexpr int warmUps = 4;
    for (int i = 0; i < warmUps; ++i) changeFloor();

    const double before = residentMebibytes();
    for ([[maybe_unused]] auto change : state) changeFloor();
    state.counters["grown_MiB"] = residentMebibytes() - before;
}
BENCHMARK(floorChange)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace vorthane
