/*
 * Keeps the open windows in a stack of plain pointers, while the scene tree owns them as children
 * of this layer. Opening pushes a window, then tells the covered one and the new one. Closing pops
 * at once, but the window stays a child until its animation ends, so in the meantime the stack
 * already describes the screen without it.
 */
#include "ui/popup/popup_manager.h"

#include <cstdio>
#include <limits>
#include <ranges>

#include "engine/action/actions.h"

namespace vorthane {
namespace {

namespace act = engine::act;

// Leaves room under each window for its veil, one level below it.
constexpr int zStep = 10;
constexpr std::uint8_t veilOpacity = 150;
constexpr float veilSeconds = 0.2F;

/// Keeps a second tap from reaching the buttons of a window that is on its way out.
void shieldFromTouches(PopupWindow& window) {
    window.add().setZOrder(std::numeric_limits<int>::max()).setTouchEnabled(true);
}

void liftVeil(engine::Node& veil, bool animate) {
    if (!animate) return veil.removeFromParent();
    // The veil may still be fading in if the window is closed soon after it opened.
    veil.stopAllActions();
    veil.run(act::fadeOut(veilSeconds), act::removeSelf());
}

}  // namespace

PopupManager::PopupManager() {
    shared_ = this;
}

PopupManager::~PopupManager() {
    // An older manager that goes after a newer one was made must not clear the newer one's
    // pointer.
    if (shared_ == this) shared_ = nullptr;
}

void PopupManager::openPopup(std::unique_ptr<PopupWindow> window, bool animate) {
    if (popupCount() >= maxPopupDepth) {
        std::fputs("can't open popup window. (max popup depth)", stdout);
        return;
    }
    // Done before the push, so that the new window is not disabled itself. Finding no modal window
    // below means that this is the first.
    if (window->isModal() && !enableDownToModal(false)) onNeedDisableMainmenu();

    PopupWindow* covered = topPopup();
    // With a manager at 0 and two windows open, the third goes to 30 and its veil to 29.
    const int z = zOrder() + zStep * (popupCount() + 1);
    stack_.push_back({window.get(), window->veilsBackground ? &addVeil(z - 1, animate) : nullptr});
    // A handle, because `appeared` may already close the window; the check after it then ends the
    // opening.
    const engine::Handle<PopupWindow> opened = addChild(std::move(window), z);

    if (covered) covered->disappeared();
    opened->appeared();
    if (!opened) return;
    if (animate) {
        opened->openAnimation([opened] { opened->afterOpenAnimation(); });
    } else {
        opened->afterOpenAnimation();
    }
}

void PopupManager::openPopup(std::unique_ptr<PopupWindow> window, bool animate, engine::Vec2 origin) {
    window->animationOrigin = origin;
    openPopup(std::move(window), animate);
}

void PopupManager::closePopup(bool animate) {
    if (stack_.empty()) return;
    const Entry closing = stack_.back();
    stack_.pop_back();

    PopupWindow& window = *closing.window;
    // The window is off the stack by now, so enabling starts with the one beneath it.
    if (window.isModal() && !enableDownToModal(true)) onNeedEnableMainmenu();
    if (closing.veil) liftVeil(*closing.veil, animate);
    window.beforeCloseAnimation();
    if (!animate) return doAfterClosePopup(window);

    shieldFromTouches(window);
    // A count rather than a flag, since another window can be closed while this one is still
    // shrinking.
    ++closingCount_;
    window.closeAnimation([this, &window] {
        --closingCount_;
        doAfterClosePopup(window);
    });
}

void PopupManager::onSystemBackKey() {
    if (PopupWindow* top = topPopup()) top->onSystemBackKey();
}

bool PopupManager::enableDownToModal(bool enabled) {
    for (const Entry& entry : std::views::reverse(stack_)) {
        entry.window->setEnabled(enabled);
        // Windows below a modal one were disabled when it opened and have to stay so.
        if (entry.window->isModal()) return true;
    }
    return false;
}

engine::Node& PopupManager::addVeil(int z, bool animate) {
    engine::Node& veil = add<engine::ColorLayer>(engine::black, animate ? std::uint8_t{0} : veilOpacity).setZOrder(z);
    if (animate) veil.run(act::fadeTo(veilSeconds, veilOpacity));
    return veil;
}

void PopupManager::doAfterClosePopup(PopupWindow& window) {
    window.afterCloseAnimation();
    window.removeFromParent();
    // The top is looked up only now, as the stack may have changed during the animation.
    if (PopupWindow* top = topPopup()) top->appeared();
}

}  // namespace vorthane
