#include "engine/desktop/window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/desktop/offscreen.h"
#include "engine/render/sdl_surface.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

constexpr const char* offscreenDriver = "offscreen";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Where the picture goes in an area of the window.
struct Fit {
    float scale;
    Vec2 corner;
};

Fit fitInto(int width, int height) {
    const Size picture = director().windowSize();
    const Vec2 area{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const float scale = std::min(area.x / picture.width, area.y / picture.height);
    return {scale, area / 2 - picture.centre() * scale};
}

/// With no display, SDL falls back on drivers that show nothing, and the game would run unseen.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == offscreenDriver || driver == "dummy");
}

/// Set once a GL driver has been loaded into this process.
bool hasLoadedGlDriver = false;

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker asks this at exit. The system's GL driver leaks, and is unloaded before the end, so that its blocks
/// can no longer be told apart from ours: a process that loaded it is not checked.
extern "C" __attribute__((visibility("default"))) int __lsan_is_turned_off() {
    return hasLoadedGlDriver;
}
#endif

Window::Video::Video(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        // Only the desktop's loop reads the quit event that SDL would turn a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::open(const std::string& title, Size size, std::unique_ptr<TextureLoader> loader) {
    return std::make_unique<Window>(nullptr, title, size, std::move(loader));
}

std::unique_ptr<Window> Window::openOffscreen() {
    return std::make_unique<Window>(offscreenDriver, "", Size{1, 1},
                                    std::make_unique<TextureLoader>(director().assets()));
}

Window::Window(const char* videoDriver, const std::string& title, Size size, std::unique_ptr<TextureLoader> loader)
    : video_(videoDriver),
      window_(openGlWindow(title, size)),
      context_(createGlContext(window_.get())),
      renderer_(std::move(loader)) {}

Window::WindowPtr Window::openGlWindow(const std::string& title, Size size) {
    if (fellBackOnBlindDriver()) throw std::runtime_error("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    // SDL's own default is 1, and GLX refuses an ES 2.1 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height),
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                     SDL_DestroyWindow);
    if (!window) fail("A window with OpenGL ES 2.0 could not be opened");
    hasLoadedGlDriver = true;
    return window;
}

Window::ContextPtr Window::createGlContext(SDL_Window* window) {
    ContextPtr context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
    if (!context) fail("OpenGL ES 2.0 is not available");
    return context;
}

void Window::setIcon(std::string_view file) {
    const SurfacePtr icon(IMG_Load(director().assets().pathOf(file).c_str()));
    if (!icon) return reportMissing("icon", file);
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::present() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    const Fit fit = fitInto(width, height);
    director().draw(drawList_, fit.scale);
    const bool changed = renderer_.drawOnCanvas(drawList_);
    const std::array<int, 4> placement{width, height, static_cast<int>(fit.corner.x), static_cast<int>(fit.corner.y)};
    // The window keeps its pixels, so a frame like the last need not be sent to it again.
    if (!changed && shown_ == placement) return;
    renderer_.showCanvas({static_cast<float>(width), static_cast<float>(height)}, placement[2], placement[3]);
    SDL_GL_SwapWindow(window_.get());
    shown_ = placement;
}

Vec2 Window::toScreenPoint(int mouseX, int mouseY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Fit fit = fitInto(width, height);
    return (Vec2{static_cast<float>(mouseX), static_cast<float>(height - mouseY)} - fit.corner) / fit.scale;
}

void installOffscreenRenderer() {
    director().setRenderer(nullptr);
    director().setRenderer(Window::openOffscreen());
}

}  // namespace vorthane::engine
