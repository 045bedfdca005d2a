// From exec to the title on the screen, whole-process, in a real window: the game against a bare window that opens a
// GL context, clears and presents. Goal: the game within 1.5 times the bare window.
//
// Each program runs with the present probe preloaded, which notes the time and a small picture of every frame that it
// shows. A program's first frame that "shows the title" is the first whose picture lies within `sameTolerance` of the
// picture that it settles on, its last frame after `settleSeconds`. The title moves a little as it waits, some 3 levels
// at most; the screen that covers it while the server is greeted, or a frame with a picture still missing, lies much
// further off. The bare window's first frame is already settled.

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

struct Launch {
    /// From exec to the first frame that shows the settled picture.
    double seconds = 0;
    double residentMebibytes = 0;
};

class Launcher {
public:
    explicit Launcher(std::string display) : display_(std::move(display)) {}

    std::optional<Launch> launch(const std::string& program, bool isGame) {
        const TemporaryFolder folder;
        const std::string log = folder.path() + "/frames";
        std::vector<std::string> arguments{program};
        if (isGame) arguments.insert(arguments.end(), {"--data-dir", folder.path() + "/data"});
        std::vector<std::string> environment = inheritedEnvironment();
        environment.insert(environment.end(), {"DISPLAY=" + display_, "LD_PRELOAD=" + probePath(),
                                               "VORTHANE_PRESENT_LOG=" + log, "XDG_DATA_HOME=" + folder.path()});

        const std::int64_t start = nanosecondsNow();
        const pid_t process = spawn(arguments, environment);
        if (process <= 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        const double resident = residentMebibytesOf(process);
        kill(process, SIGTERM);
        int status = 0;
        waitpid(process, &status, 0);

        const std::vector<FrameRecord> frames = readFrames(log);
        if (frames.empty()) return std::nullopt;
        const auto shown = std::ranges::find_if(
            frames, [&](const FrameRecord& frame) { return meanDifference(frame, frames.back()) <= sameTolerance; });
        return Launch{.seconds = static_cast<double>(shown->presentedAt - start) / 1e9, .residentMebibytes = resident};
    }

private:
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

    std::string display_;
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

    Launcher launcher(options.display);
    std::map<std::string, std::vector<double>> seconds;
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
        }
    }

    const double bare = median(seconds[programs.front()]);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const auto [least, most] = std::ranges::minmax(seconds[programs[i]]);
        std::printf("%-60s %.3f to %.3f s, median %.2f times the bare window's %.3f s\n", programs[i].c_str(), least,
                    most, median(seconds[programs[i]]) / bare, bare);
    }
    return true;
}

}  // namespace vorthane
