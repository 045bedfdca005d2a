/*
 * Runs the desktop main loop in child processes and judges it by exit status and by what it leaves
 * on standard error. Reporter and Finger write a mark in brackets for each call they get, and the
 * tests compare the end of that text, so other output may come before the marks but not between or
 * after them. Each scenario runs inside the first frame, where it queues SDL events or raises a
 * signal for the loop to handle.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>
#include <gmock/gmock.h>

#include "engine/desktop/desktop.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace vorthane::engine {
namespace {

/// Does one thing in its first frame, and tells on standard error what happens to it.
class Reporter final : public Application {
public:
    explicit Reporter(std::function<void()> firstFrame) : firstFrame_(std::move(firstFrame)) {}

    bool applicationDidFinishLaunching() override {
        // Put off to a frame, because the events and signals are meant to meet a loop that is
        // already running.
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
    // No driver has this name, so opening a sound device fails on any machine.
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    // A shell leaves this ignored in what it starts in the background.
    std::signal(SIGINT, SIG_DFL);
    Reporter application(std::move(firstFrame));
    // Ends the process at once, without destructors of statics or the flushing of buffers. The
    // marks are not lost, since standard error is unbuffered.
    std::_Exit(runOnDesktop(application, {.title = "Test", .icon = "window_icon.png", .size = {64, 64}}));
}

void tellWindow(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

/// Tells on standard error where the finger goes, in screen points, and when the back key is pressed.
class Finger final : public Node {
public:
    Finger() { setTouchEnabled(true); }

    bool onTouchBegan(const Touch& touch) override { return tell("down", touch.location); }
    void onTouchMoved(const Touch& touch) override { tell("moved", touch.location); }
    void onTouchEnded(const Touch& touch) override { tell("up", touch.location); }
    bool onBackKey() override {
        std::fputs("[back]", stderr);
        return true;
    }

private:
    // The answer is true in each case, which lets onTouchBegan report the touch and accept it in
    // one step.
    static bool tell(const char* what, Vec2 where) {
        std::fprintf(stderr, "[%s %g,%g]", what, where.x, where.y);
        return true;
    }
};

void pushButton(Uint32 type, int x, int y) {
    SDL_Event event{.button = {.type = type,
                               .button = SDL_BUTTON_LEFT,
                               .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                               .x = x,
                               .y = y}};
    SDL_PushEvent(&event);
}

class DesktopDeathTest : public testing::Test {
protected:
    DesktopDeathTest() {
        // In this style the child starts the test program anew and runs up to the death test, so
        // it does not inherit the threads or the SDL state of the parent.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Set in the constructor, so the child, which runs it too, has the driver before any
        // window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~DesktopDeathTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(DesktopDeathTest, ASignalGoesToTheBackgroundFirstAndEndsCleanly) {
    // Each signal gets a child of its own, as the first one ends the process.
    for (const int signal : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(runAndExit([signal] { std::raise(signal); }), testing::ExitedWithCode(0),
                    testing::EndsWith("[background]"));
    }
}

TEST_F(DesktopDeathTest, EachChangeOfGroundIsToldOnce) {
    // Minimising gives [background] and restoring gives [foreground]. The focus gained after that
    // adds nothing, as the game is already in front, and the second minimising gives the last
    // [background].
    const auto minimiseTwiceAndClose = [] {
        for (const SDL_WindowEventID what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                             SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
            tellWindow(what);
        }
        // Arrives when the game is already in the background, so closing must not tell it a second
        // time.
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(runAndExit(minimiseTwiceAndClose), testing::ExitedWithCode(0),
                testing::EndsWith("[background][foreground][background]"));
}

TEST_F(DesktopDeathTest, TheMouseIsAFingerOnAPictureThatKeepsItsShapeAndEscapeIsTheBackKey) {
    const auto playWithTheMouse = [] {
        director().root().add<Finger>();
        // Twice as wide as the picture, which stands between two bars 32 wide, at its own size.
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 128, 64);
        // At x = 5 the mouse is on the left bar, which ends at 32, so neither this press nor its
        // release reaches the finger.
        pushButton(SDL_MOUSEBUTTONDOWN, 5, 30);
        pushButton(SDL_MOUSEBUTTONUP, 5, 30);
        // Screen points leave out the bar and count y from the bottom: 42 - 32 = 10 and 64 - 44 =
        // 20, hence [down 10,20]. The move to x = 50 gives 18 in the same way.
        pushButton(SDL_MOUSEBUTTONDOWN, 42, 44);
        SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 50, .y = 44}};
        SDL_PushEvent(&motion);
        pushButton(SDL_MOUSEBUTTONUP, 50, 44);
        // The back key is told on the release of Escape; no press is sent at all.
        SDL_Event escape{.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}};
        SDL_PushEvent(&escape);
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(runAndExit(playWithTheMouse), testing::ExitedWithCode(0),
                testing::EndsWith("[down 10,20][moved 18,20][up 18,20][back][background]"));
}

TEST_F(DesktopDeathTest, NoDisplayIsAMessageAndAFailure) {
    const auto runWithoutDisplay = [] {
        // Replaces the offscreen driver of the constructor, in the child alone. Without DISPLAY
        // the x11 driver has nothing to connect to.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        // The first frame should never come. If a window did open, this would end the run, and the
        // test would fail on the missing message and not hang.
        runAndExit([] { director().end(); });
    };
    EXPECT_EXIT(runWithoutDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "Test cannot start. There is no display");
}

}  // namespace
}  // namespace vorthane::engine
