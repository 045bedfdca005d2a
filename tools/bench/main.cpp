/*
 * Runs one of three jobs, picked by the command line: the floor survey, the window launches or,
 * with neither asked for, the registered benchmarks. `run` parses the options into locals, hands
 * them on and turns the outcome into the exit code. `main` wraps it so that an exception ends in a
 * message and a failure code.
 */
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

#include "bench/floor_survey.h"
#include "bench/launch_window.h"

namespace {

int run(int argc, char** argv) {
    int floors = 0;
    std::uint64_t seed = 1;
    vorthane::WindowLaunchOptions launches;

    CLI::App app{"Times the game's hot paths, or with --floors checks the floor generator."};
    app.add_option("--floors", floors, "Generate this many floors and play each through")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The seed of the first run; each further run takes the next")->capture_default_str();
    app.add_option("--launch-display", launches.display,
                   "Time launches in real windows on this X display: a bare window's against the game's");
    app.add_option("--launch-runs", launches.runs, "How many times to launch each")->capture_default_str();
    app.add_option("--launch-game", launches.games, "A game program to launch in place of the one beside this");
    app.add_option("--launch-saved-run", launches.savedRun,
                   "Also take up the saved run of this data folder with a click at the title, and time that");
    app.footer("Other options are Google Benchmark's, such as --benchmark_filter=REGEX.");
    // Without this, Google Benchmark's options would be parse errors here. `argv` goes on
    // unchanged to `Initialize`, which takes out those it knows.
    app.allow_extras();
    CLI11_PARSE(app, argc, argv);
    // With `--floors` given, a launch display is ignored. Zero means not given, since the check
    // turns down anything but positive numbers.
    if (floors > 0) return vorthane::reportOnFloors(floors, seed) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!launches.display.empty()) return vorthane::reportOnWindowLaunches(launches) ? EXIT_SUCCESS : EXIT_FAILURE;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vorthane-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
