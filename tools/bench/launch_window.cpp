// From exec to the title on the screen, whole-process, in a real window: the game against a bare window that opens a
// GL context, clears and presents. Goal: the game within 1.5 times the bare window.
//
// Each program runs with the present probe preloaded, which notes the time and a small picture of every frame that it
// shows. A program's first frame that "shows the title" is the first whose picture lies within `sameTolerance` of the
// picture that it settles on, its last frame after `settleSeconds`. The title moves a little as it waits, some 3 levels
// at most; the screen that covers it while the server is greeted, or a frame with a picture still missing, lies much
// further off. The bare window's first frame is already settled.
//
// With a saved run, each game then takes it up by a click at the middle of its title, as a player would, and the floor
// counts as drawn at the first frame after the click that shows the floor's settled picture. Budget: the frames shown
// in between, at the game's 30 a second, plus 0.1 s.

#include "bench/launch_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/launch/frame_record.h"
#include "support/files.h"

extern char** environ;

namespace vorthane {
namespace {

using bench::FrameRecord;

constexpr double settleSeconds = 6;
/// In levels of 255, the mean over the cells and channels of the picture.
constexpr double sameTolerance = 6;
/// The game's frame interval; what a click costs beyond its frames is what the game's work overran.
constexpr double frameSeconds = 1.0 / 30;
/// The middle of the game's window.
constexpr const char* clickX = "640";
constexpr const char* clickY = "360";

std::int64_t nanosecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double meanDifference(const FrameRecord& a, const FrameRecord& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i) sum += std::abs(int{a.cells[i]} - int{b.cells[i]});
    return sum / static_cast<double>(a.cells.size());
}

std::vector<FrameRecord> readFrames(const std::filesystem::path& log) {
    std::vector<FrameRecord> frames;
    std::ifstream in(log, std::ios::binary);
    for (FrameRecord frame; in.read(reinterpret_cast<char*>(&frame), sizeof frame);) frames.push_back(frame);
    return frames;
}

double residentMebibytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The first frame that shows the picture that the last one does.
std::vector<FrameRecord>::const_iterator firstSettled(const std::vector<FrameRecord>& frames) {
    return std::ranges::find_if(
        frames, [&](const FrameRecord& frame) { return meanDifference(frame, frames.back()) <= sameTolerance; });
}

struct TakingUp {
    /// From the click to the first frame that shows the floor's settled picture, and the frames shown until then.
    double seconds = 0;
    int frames = 0;
    double residentMebibytes = 0;

    double secondsBeyondFrames() const { return std::max(0.0, seconds - frames * frameSeconds); }
};

struct Launch {
    /// From exec to the first frame that shows the settled picture.
    double seconds = 0;
    double residentMebibytes = 0;
    std::optional<TakingUp> takingUp;
};

class Launcher {
public:
    Launcher(std::string display, std::string savedRun)
        : display_(std::move(display)), savedRun_(std::move(savedRun)) {}

    std::optional<Launch> launch(const std::string& program, bool isGame) {
        const TemporaryFolder folder;
        const std::string log = folder.path() + "/frames";
        const std::string data = folder.path() + "/data";
        const bool takesUpRun = isGame && !savedRun_.empty();
        if (takesUpRun) std::filesystem::copy(savedRun_, data, std::filesystem::copy_options::recursive);
        std::vector<std::string> arguments{program};
        if (isGame) arguments.insert(arguments.end(), {"--data-dir", data});
        std::vector<std::string> environment = inheritedEnvironment();
        environment.insert(environment.end(), {"DISPLAY=" + display_, "LD_PRELOAD=" + probePath(),
                                               "VORTHANE_PRESENT_LOG=" + log, "XDG_DATA_HOME=" + folder.path()});

        const std::int64_t start = nanosecondsNow();
        const pid_t process = spawn(arguments, environment);
        if (process <= 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        const double resident = residentMebibytesOf(process);
        std::optional<std::int64_t> clickedAt;
        double floorResident = 0;
        if (takesUpRun) {
            clickedAt = clickMiddle(process);
            std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
            floorResident = residentMebibytesOf(process);
        }
        kill(process, SIGTERM);
        int status = 0;
        waitpid(process, &status, 0);

        const std::vector<FrameRecord> frames = readFrames(log);
        const auto clicked = std::ranges::find_if(
            frames, [&](const FrameRecord& frame) { return clickedAt && frame.presentedAt > *clickedAt; });
        const std::vector<FrameRecord> title(frames.begin(), clicked);
        if (title.empty() || (clickedAt && !*clickedAt)) return std::nullopt;
        Launch launch{.seconds = static_cast<double>(firstSettled(title)->presentedAt - start) / 1e9,
                      .residentMebibytes = resident};
        if (!clickedAt) return launch;

        const std::vector<FrameRecord> floor(clicked, frames.end());
        if (floor.empty()) return std::nullopt;
        const auto drawn = firstSettled(floor);
        launch.takingUp = TakingUp{.seconds = static_cast<double>(drawn->presentedAt - *clickedAt) / 1e9,
                                   .frames = static_cast<int>(drawn - floor.begin()) + 1,
                                   .residentMebibytes = floorResident};
        return launch;
    }

private:
    /// Clicks the middle of the process's window, and answers when the click was sent: zero when it could not be.
    std::int64_t clickMiddle(pid_t process) const {
        std::vector<std::string> environment = inheritedEnvironment();
        environment.push_back("DISPLAY=" + display_);
        // The game's window is known by its process and its title.
        const bool pointed = runToEnd({xdotool, "search", "--sync", "--pid", std::to_string(process), "--name",
                                       "Vorthane", "mousemove", "--window", "%1", clickX, clickY},
                                      environment);
        const std::int64_t clickedAt = nanosecondsNow();
        return pointed && runToEnd({xdotool, "click", "1"}, environment) ? clickedAt : 0;
    }

    static bool runToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
        const pid_t process = spawn(arguments, environment);
        int status = 0;
        return process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static std::string probePath() { return programFolder() + "/libvorthane-present-probe.so"; }

    static std::vector<std::string> inheritedEnvironment() {
        std::vector<std::string> kept;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable(*entry);
            const bool isSet = variable.starts_with("DISPLAY=") || variable.starts_with("LD_PRELOAD=") ||
                               variable.starts_with("XDG_DATA_HOME=") || variable.starts_with("VORTHANE_PRESENT_LOG=");
            if (!isSet) kept.emplace_back(variable);
        }
        return kept;
    }

    static pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
        const auto pointers = [](const std::vector<std::string>& strings) {
            std::vector<char*> list;
            list.reserve(strings.size() + 1);
            for (const std::string& string : strings) list.push_back(const_cast<char*>(string.c_str()));
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t process = 0;
        const int fault = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return fault == 0 ? process : 0;
    }

    static constexpr const char* xdotool = "/usr/bin/xdotool";

    std::string display_;
    std::string savedRun_;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

bool reportOnWindowLaunches(const WindowLaunchOptions& options) {
    std::vector<std::string> programs{programFolder() + "/vorthane-bare-window"};
    if (options.games.empty()) {
        programs.push_back(programFolder() + "/vorthane");
    } else {
        programs.insert(programs.end(), options.games.begin(), options.games.end());
    }

    Launcher launcher(options.display, options.savedRun);
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, std::vector<double>> beyondFrames;
    for (int run = 1; run <= options.runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::optional<Launch> launch = launcher.launch(programs[i], i > 0);
            if (!launch) {
                std::cerr << programs[i] << " showed no frame\n";
                return false;
            }
            seconds[programs[i]].push_back(launch->seconds);
            std::printf("run %d  %-60s %6.3f s  %5.0f MiB\n", run, programs[i].c_str(), launch->seconds,
                        launch->residentMebibytes);
            if (const std::optional<TakingUp>& takingUp = launch->takingUp) {
                beyondFrames[programs[i]].push_back(takingUp->secondsBeyondFrames());
                std::printf(
                    "       the saved run: %.3f s over %d frames, %.0f ms beyond them  %5.0f MiB on the floor\n",
                    takingUp->seconds, takingUp->frames, takingUp->secondsBeyondFrames() * 1000,
                    takingUp->residentMebibytes);
            }
        }
    }

    const double bare = median(seconds[programs.front()]);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const auto [least, most] = std::ranges::minmax(seconds[programs[i]]);
        std::printf("%-60s %.3f to %.3f s, median %.2f times the bare window's %.3f s\n", programs[i].c_str(), least,
                    most, median(seconds[programs[i]]) / bare, bare);
        if (beyondFrames[programs[i]].empty()) continue;
        const auto [shortest, longest] = std::ranges::minmax(beyondFrames[programs[i]]);
        std::printf("%-60s the saved run taken up %.0f to %.0f ms beyond its frames\n", "", shortest * 1000,
                    longest * 1000);
    }
    return true;
}

}  // namespace vorthane
