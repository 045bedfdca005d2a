/*
 * Slides a prompt bar up over the bottom edge and takes it down again when the player cancels.
 * Cancelling gives the HUD buttons back, closes the popup and tells the runtime to drop the
 * selection it was waiting for.
 */
#include "ui/dungeon/ui_select_location.h"

#include "engine/action/actions.h"
#include "runtime/game_runtime.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

constexpr float slideDistance = 300;
constexpr float slideSeconds = 0.2F;

}  // namespace

std::unique_ptr<UISelectLocation> UISelectLocation::create(TextId prompt) {
    return std::make_unique<UISelectLocation>(prompt);
}

UISelectLocation::UISelectLocation(TextId prompt) {
    engine::Node& layout = addLayout("main_bottom_box.csb");
    layout.setAnchor(0.5F, 0).setPosition(layout.position().x, 0);
    findTextAndSetText(layout, "labelText", prompt);
    bindButton(layout, "buttonCancel", [this] { onSystemBackKey(); });
}

void UISelectLocation::onSystemBackKey() {
    uiLayer().setAllButtonEnabled(true);
    uiLayer().closePopup(false);
    GameRuntime::getInstance().cancelSelectAction();
}

void UISelectLocation::openAnimation(std::function<void()> done) {
    setPosition(hiddenPosition());
    run(engine::act::moveTo(slideSeconds, animationOrigin), std::move(done));
}

// Stops an opening slide that is still running, which would otherwise pull the bar up while this
// move takes it down.
void UISelectLocation::closeAnimation(std::function<void()> done) {
    stopAllActions();
    run(engine::act::moveTo(slideSeconds, hiddenPosition()), std::move(done));
}

// The place straight below the resting one: the opening starts here and the closing ends here.
engine::Vec2 UISelectLocation::hiddenPosition() const {
    return animationOrigin - engine::Vec2{0, slideDistance};
}

}  // namespace vorthane
