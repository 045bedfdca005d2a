// From taking up the saved run at the title to its floor drawn, every frame drawn by software GL at 1280 x 720.
// Budget: no longer than the loading steps' own frames plus 0.1 s.
//
// The game's frame loop waits out the rest of each frame's interval, so a frame costs the player its interval or its
// work, whichever is longer. What the loading costs beyond its frames is the sum of what each frame's work overran.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bot/headless_game.h"
#include "engine/render/texture.h"
#include "rules/hero/player.h"
#include "state/game_data.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using engine::director;
using Clock = std::chrono::steady_clock;

void continueSavedRun(benchmark::State& state) {
    double frames = 0;
    double overrun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessGame game({.rendered = true});
        game.launch();
        game.startRun(HeroClassId::Warrior, 2);
        game.restart();
        for (int frame = 0; frame < 30; ++frame) {
            game.step();
            director().capture();
        }
        state.ResumeTiming();

        if (!GameData::loadGameData()) state.SkipWithError("there is no saved run");
        while (uiLayer().popupCount() > 0) uiLayer().closePopup(false);
        dungeonView().initializeDungeonView(Player::getInstance()->creatureLevel);
        do {
            const Clock::time_point start = Clock::now();
            game.step();
            director().capture();
            const double work = std::chrono::duration<double>(Clock::now() - start).count();
            overrun += std::max(0.0, work - double{director().frameInterval});
            ++frames;
        } while (dungeonView().isLoading() || uiLayer().isBlocked());

        state.PauseTiming();
        game.quit();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["beyond_frames_ms"] = overrun / runs * 1000;
}
BENCHMARK(continueSavedRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace vorthane
