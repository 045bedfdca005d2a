#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace vorthane::engine {

/// A window with its GL context. The picture is scaled to fit, keeps its shape, and has black bars where it is short.
class Window final : public Renderer {
public:
    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no OpenGL ES 2.0. The
    /// window reads its pictures through the loader.
    static std::unique_ptr<Window> open(const std::string& title, Size size, std::unique_ptr<TextureLoader> loader);
    /// As `open`, but needs no display and shows nothing: it is only for capturing.
    static std::unique_ptr<Window> openOffscreen();

    Window(const char* videoDriver, const std::string& title, Size size, std::unique_ptr<TextureLoader> loader);

    /// Takes the icon from an asset. One that is missing or no picture is reported.
    void setIcon(std::string_view file);
    /// Draws the director's scene, and shows it unless it shows exactly what is on the screen already.
    void present();
    /// Has the next `present` show the picture even if it has not changed, as when the window's pixels were lost.
    void showAgain() { shown_.reset(); }
    /// The screen point under a position of the mouse.
    Vec2 toScreenPoint(int mouseX, int mouseY) const;
    Bitmap capture(const DrawList& list) override { return renderer_.capture(list); }

private:
    struct Video {
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    using WindowPtr = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;
    using ContextPtr = std::unique_ptr<void, void (*)(void*)>;

    static WindowPtr openGlWindow(const std::string& title, Size size);
    /// The renderer, built after it, draws in this context.
    static ContextPtr createGlContext(SDL_Window* window);

    Video video_;
    WindowPtr window_;
    ContextPtr context_;
    GlRenderer renderer_;
    DrawList drawList_;
    /// Where the picture was last shown: the size of the window's pixels and the picture's corner in them.
    std::optional<std::array<int, 4>> shown_;
};

}  // namespace vorthane::engine
