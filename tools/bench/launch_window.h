#pragma once

#include <string>
#include <vector>

namespace vorthane {

struct WindowLaunchOptions {
    /// An X display to open the windows on, such as ":7".
    std::string display;
    int runs = 3;
    /// Game programs to launch in turn with the bare window; the game beside the benchmark when empty.
    std::vector<std::string> games;
    /// A data folder with a saved run, such as `vorthane-bot --leave-run` leaves. When given, each game is launched on
    /// a copy of it, and once its title has settled the run is taken up by a click on it.
    std::string savedRun;
};

/// Launches a bare window and each game in turn, as separate processes in real windows, and prints how long each took
/// from exec to its first frame that shows its settled picture, and the ratio of each game to the bare window. With a
/// saved run, also how long each game took from the click on it to its floor's settled picture, and by how much that
/// outlasted the frames shown in between. False when a program could not be timed.
bool reportOnWindowLaunches(const WindowLaunchOptions& options);

}  // namespace vorthane
