// Generating a floor, retries included. Budgets: 2 ms at the median, and one frame (33 ms) at the 99th percentile.

#include <benchmark/benchmark.h>

#include "bench/floor_survey.h"

namespace vorthane {
namespace {

void generateFloor(benchmark::State& state) {
    FloorSurvey survey(1);
    for ([[maybe_unused]] auto run : state) state.SetIterationTime(survey.enterNext().seconds);
    state.counters["median_ms"] = survey.millisecondsAt(0.5);
    state.counters["p99_ms"] = survey.millisecondsAt(0.99);
}
BENCHMARK(generateFloor)->Iterations(900)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorthane
