#include "engine/desktop/desktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/desktop/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_loader.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "support/log.h"

namespace vorthane::engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a longer stall the game carries on from where it was, instead of leaping ahead.
constexpr float longestFrame = 0.1f;

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window) : application_(application), window_(window) {}

    void run() {
        // The first frame is drawn at once; each later one waits out the rest of its interval.
        Clock::time_point frameStart =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval));
        while (!director().isEnding()) {
            const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval));
            std::this_thread::sleep_until(frameStart + interval);
            const Clock::time_point now = Clock::now();
            const float elapsed = Seconds(now - std::exchange(frameStart, now)).count();

            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (inBackground_) continue;
            director().step(std::min(elapsed, longestFrame));
            window_.present();
        }
        setInBackground(true);
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return director().end();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION: return events().touchMoved(window_.toScreenPoint(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return events().wheel(window_.toScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                                      event.wheel.preciseY);
            case SDL_TEXTINPUT: return events().textInput(event.text.text);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handleKey(event.key);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_EXPOSED: return window_.showAgain();
            case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
            // Not every window manager says that it has restored a window, but each gives it the keyboard.
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: window_.showAgain(); return setInBackground(false);
            default: return;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = window_.toScreenPoint(event.x, event.y);
        if (event.state == SDL_RELEASED) {
            events().touchEnded(point);
        } else if (Rect::of(director().windowSize()).contains(point)) {
            events().touchBegan(point);
        }
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        if (event.keysym.sym == SDLK_ESCAPE && event.state == SDL_RELEASED) events().backKey();
        if (event.keysym.sym == SDLK_BACKSPACE && event.state == SDL_PRESSED) events().backspace();
    }

    void setInBackground(bool inBackground) {
        if (std::exchange(inBackground_, inBackground) == inBackground) return;
        if (inBackground) {
            events().cancelTouches();
            application_.applicationDidEnterBackground();
        } else {
            application_.applicationWillEnterForeground();
        }
    }

    static EventDispatcher& events() { return director().events(); }

    Application& application_;
    Window& window_;
    bool inBackground_ = false;
};

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) reportProblem("cannot open " + url + ": " + SDL_GetError());
}

/// Launches the application and starts unpacking the pictures of its first frame. None of it needs a window.
bool launchAndPrefetch(Application& application, TextureLoader& loader) {
    if (!application.applicationDidFinishLaunching()) return false;
    DrawList firstFrame;
    director().draw(firstFrame);
    loader.prefetchDrawn(firstFrame, [](const Texture&) { return false; });
    return true;
}

}  // namespace

int runOnDesktop(Application& application, const WindowOptions& options) {
    director().setWindowSize(options.size);
    director().urlOpener = openInBrowser;

    // Opening the window and its GL context takes the longest, and needs the main thread; the sound device, and the
    // application's launch with the unpacking of the pictures that its first frame shows, go on beside it. The
    // launching thread is done with the loader before the window draws with it.
    audio().openDeviceInBackground();
    auto loader = std::make_unique<TextureLoader>(director().assets());
    std::future<bool> launched =
        std::async(std::launch::async, launchAndPrefetch, std::ref(application), std::ref(*loader));
    std::unique_ptr<Window> window;
    try {
        window = Window::open(options.title, options.size, std::move(loader));
    } catch (const std::runtime_error& error) {
        launched.wait();
        std::fprintf(stderr, "%s cannot start. %s.\n", options.title.c_str(), error.what());
        return EXIT_FAILURE;
    }
    if (!launched.get()) return EXIT_FAILURE;

    window->setIcon(options.icon);
    FrameLoop loop(application, *window);
    director().setRenderer(std::move(window));
    loop.run();
    return EXIT_SUCCESS;
}

}  // namespace vorthane::engine
