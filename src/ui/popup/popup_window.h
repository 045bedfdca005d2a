#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/layer.h"

namespace vorthane {

/// A layer that cuts its children off at the window's edges, which shrink with it when it is scaled.
class ClippedLayer : public engine::Layer {
public:
    ClippedLayer() { setClipping(true); }
};

/// The base of every screen. A screen is made by its own `create`, handed to `PopupManager::openPopup`, and closed by
/// `closePopup`; it never removes itself.
class PopupWindow : public ClippedLayer {
public:
    PopupWindow();

    /// A modal window disables the windows below it, and no touch gets past it.
    virtual bool isModal() const { return true; }
    virtual void onSystemBackKey() = 0;
    /// Hears that a modal window has opened or closed above. For looks only: a window that is covered or closing gets
    /// no touches in any case.
    virtual void setEnabled(bool /*enabled*/) {}

    /// The window has become the top of the stack, by opening or by being uncovered.
    virtual void appeared() {}
    /// Another window has been opened over this one.
    virtual void disappeared() {}
    virtual void afterOpenAnimation() {}
    virtual void beforeCloseAnimation() { setEnabled(false); }
    /// The last call before the window is removed. It is off the stack by now.
    virtual void afterCloseAnimation() {}

    /// Each calls `done` once, at its end. By default the window grows out of its origin and shrinks back into it.
    virtual void openAnimation(std::function<void()> done);
    virtual void closeAnimation(std::function<void()> done);

    bool onTouchBegan(const engine::Touch&) override { return isModal(); }
    bool onWheel(engine::Vec2, float) override { return isModal(); }

    /// From the middle of the screen.
    engine::Vec2 animationOrigin;
    /// Whether all that lies behind is darkened while the window is open.
    bool veilsBackground = false;

protected:
    /// Adds a layout, centred in the window and at the screen scale.
    engine::Node& addLayout(std::string_view file, int z = 0);
    /// `addLayout` for a box that leaves part of the screen showing, which it veils.
    engine::Node& addDialog(std::string_view file);
};

}  // namespace vorthane
