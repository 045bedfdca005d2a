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
};

/// Launches a bare window and each game in turn, as separate processes in real windows, and prints how long each took
/// from exec to its first frame that shows its settled picture, and the ratio of each game to the bare window.
/// False when a program could not be timed.
bool reportOnWindowLaunches(const WindowLaunchOptions& options);

}  // namespace vorthane
