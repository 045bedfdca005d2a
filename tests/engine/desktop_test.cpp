#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/desktop/desktop.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

/// Does one thing in its first frame, and tells on standard error what happens to it.
class Reporter final : public Application {
public:
    explicit Reporter(std::function<void()> firstFrame) : firstFrame_(std::move(firstFrame)) {}

    bool applicationDidFinishLaunching() override {
        director().root().after(0, firstFrame_);
        return true;
    }
    void applicationDidEnterBackground() override { std::fputs("[background]", stderr); }
    void applicationWillEnterForeground() override { std::fputs("[foreground]", stderr); }

private:
    std::function<void()> firstFrame_;
};

/// Runs a window that nobody sees, on a machine without a sound device, and ends the process with its status.
[[noreturn]] void runAndExit(std::function<void()> firstFrame) {
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    // A shell leaves this ignored in what it starts in the background.
    std::signal(SIGINT, SIG_DFL);
    Reporter application(std::move(firstFrame));
    std::_Exit(runOnDesktop(application, {.title = "Test", .icon = "window_icon.png", .size = {64, 64}}));
}

void tellWindow(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

class DesktopDeathTest : public testing::Test {
protected:
    DesktopDeathTest() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~DesktopDeathTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(DesktopDeathTest, ASignalGoesToTheBackgroundFirstAndEndsCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(runAndExit([signal] { std::raise(signal); }), testing::ExitedWithCode(0),
                    testing::EndsWith("[background]"));
    }
}

TEST_F(DesktopDeathTest, EachChangeOfGroundIsToldOnce) {
    const auto minimiseTwiceAndClose = [] {
        for (const SDL_WindowEventID what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                             SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
            tellWindow(what);
        }
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(runAndExit(minimiseTwiceAndClose), testing::ExitedWithCode(0),
                testing::EndsWith("[background][foreground][background]"));
}

TEST_F(DesktopDeathTest, NoDisplayIsAMessageAndAFailure) {
    const auto runWithoutDisplay = [] {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        runAndExit([] { director().end(); });
    };
    EXPECT_EXIT(runWithoutDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "Test cannot start. There is no display");
}

}  // namespace
}  // namespace vorthane::engine
