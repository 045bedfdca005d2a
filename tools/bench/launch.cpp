// From nothing to the title screen's first frame: the application, its content, its server and the greeting.
// Budget: 0.7 s.

#include <benchmark/benchmark.h>

#include "bot/headless_game.h"
#include "ui/menu/ui_title.h"

namespace vorthane {
namespace {

void launchToTitle(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game({.rendered = true});
        game.launch();
        if (!game.topWindow<UITitle>()) state.SkipWithError("the title is not showing");
        game.step();
        state.PauseTiming();
        game.quit();
        state.ResumeTiming();
    }
}
BENCHMARK(launchToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vorthane
