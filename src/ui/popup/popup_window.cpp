/*
 * Gives screens their common behaviour: they take touches from the start, grow out of a point and
 * shrink back into it, and load layouts fitted to the window. The two animations only move and
 * scale; removing the window is left to the manager, through `done`.
 */
#include "ui/popup/popup_window.h"

#include "engine/action/actions.h"
#include "engine/layout/layout.h"
#include "ui/popup/display_context.h"

namespace vorthane {
namespace {

namespace act = engine::act;

constexpr int animationTag = 1;
constexpr float tinyScale = 0.02F;
constexpr float overshootScale = 1.05F;
constexpr float travelSeconds = 0.2F;
constexpr float settleSeconds = 0.1F;
constexpr float easeRate = 2;

engine::ActionPtr travel(float scale, engine::Vec2 position) {
    return act::spawn(act::scaleTo(travelSeconds, scale), act::moveTo(travelSeconds, position));
}

}  // namespace

PopupWindow::PopupWindow() {
    setTouchEnabled(true);
}

void PopupWindow::openAnimation(std::function<void()> done) {
    // Read before the jump to the origin, as this is where the growth has to end.
    const engine::Vec2 place = position();
    setScale(tinyScale).setPosition(animationOrigin);
    // Overshoots to 1.05 in 0.2 seconds, then settles at 1 in another 0.1.
    auto growing = act::sequence(travel(overshootScale, place), act::scaleTo(settleSeconds, 1));
    runTagged(animationTag, act::easeIn(std::move(growing), easeRate), std::move(done));
}

void PopupWindow::closeAnimation(std::function<void()> done) {
    runTagged(animationTag, act::easeIn(travel(tinyScale, animationOrigin), easeRate), std::move(done));
}

engine::Node& PopupWindow::addLayout(std::string_view file, int z) {
    const DisplayContext display = displayContext();
    return addChild(engine::loadLayout(file), z)
        .setAnchor(0.5F, 0.5F)
        .setPosition(display.centre())
        .setScale(display.scale);
}

engine::Node& PopupWindow::addDialog(std::string_view file) {
    // `openPopup` reads this when it pushes the window, so a dialog has to be added before then,
    // as in a constructor.
    veilsBackground = true;
    return addLayout(file);
}

}  // namespace vorthane
