// The curtain between screens, the overlays that keep the player out, and the background of the menus.

#include <utility>

#include "engine/action/actions.h"
#include "rules/hero/player.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/blocking_overlays.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

namespace act = engine::act;
using engine::Sprite;

constexpr int dimmerZ = -1000;
constexpr int curtainZ = 10000;
// Above the curtain, so that the label can be read while the screen is dark.
constexpr int overCurtainZ = 10001;
// Shared by the fades of a node, so that a new fade takes the place of the running one instead of
// both changing the opacity.
constexpr int fadeTag = 1;

constexpr int floorZ = -3;
constexpr int wallZ = -2;
constexpr int pillarZ = -1;
constexpr int vaultZ = 100000;
constexpr engine::Size tilePitch{476, 158};
constexpr float floorShareOfHeight = 0.6F;

/// The call-back runs apart from the fade, so that it still comes when another fade takes over.
void fade(engine::Node& node, engine::ActionPtr fading, std::function<void()> then) {
    // The duration has to be read before the next line moves the action away.
    const auto seconds = static_cast<float>(fading->duration());
    node.runTagged(fadeTag, std::move(fading));
    if (then) node.after(seconds, std::move(then));
}

void pave(PopupWindow& window) {
    const auto lay = [&window](engine::Vec2 place) {
        window.add<Sprite>("tile_ground_brick_1.png")
            .setAnchor(0, 0.5F)
            .setPosition(place)
            .setScaleX(2)
            .setZOrder(floorZ);
    };
    const engine::Size screen = window.size();
    const engine::Vec2 stagger{-tilePitch.width / 2, tilePitch.height / 2};
    for (engine::Vec2 place; place.y < screen.height * floorShareOfHeight; place.y += tilePitch.height) {
        // Each place gets two tiles, the second half a pitch to the left and up, and the test is
        // made on that second one. On a screen of 960 by 640 the rows stand at y 0, 158 and 316,
        // below the limit of 384, and x takes 0, 476 and 952 (952 - 238 = 714 is still inside):
        // eighteen tiles.
        for (place.x = 0; place.x + stagger.x < screen.width; place.x += tilePitch.width) {
            lay(place);
            lay(place + stagger);
        }
    }
}

void addPillar(PopupWindow& window, bool onTheRight) {
    const engine::Vec2 corner{onTheRight ? 1.F : 0.F, 0};
    Sprite& pillar = window.add<Sprite>("menu_back_03.png").setFlipped(onTheRight);
    // One corner serves as both anchor and place, which sets the pillar flush into the bottom left
    // or bottom right.
    pillar.setAnchor(corner).setPosition(window.size().at(corner)).setZOrder(pillarZ);
    pillar.setScale(window.size().height / pillar.size().height);
}

}  // namespace

void UILayer::addCurtains() {
    mapDimmer_ = &add<engine::ColorLayer>().setOpacity(0).setZOrder(dimmerZ);
    fadeCurtain_ = &add<engine::ColorLayer>().setOpacity(0).setZOrder(curtainZ);
    fadeLabel_ = &addAnnouncement(overCurtainZ);
}

void UILayer::openPopupFade(std::unique_ptr<PopupWindow> window, float fadeOut, float fadeIn) {
    closePopupAndOpenPopupFade(std::move(window), 0, fadeOut, fadeIn);
}

void UILayer::closePopupFade(int count, float fadeOut, float fadeIn, const Wording& text) {
    closePopupAndOpenPopupFade(nullptr, count, fadeOut, fadeIn, text);
}

void UILayer::closePopupAndOpenPopupFade(std::unique_ptr<PopupWindow> window, int count, float fadeOut, float fadeIn,
                                         const Wording& text) {
    // The lambda owns the new window until the screen is dark, and is mutable because it moves
    // that window out. Closing comes first, so that the count takes old windows and not the new
    // one.
    auto change = act::call([this, count, next = std::move(window)]() mutable {
        for (int closed = 0; closed < count; ++closed) closePopup(false);
        if (next) openPopup(std::move(next), false);
    });
    changeBehindCurtain(std::move(change), fadeOut, fadeIn);
    if (text.text.empty()) return;
    fadeLabel_->setText(text.text);
    fadeLabel_->runTagged(fadeTag, act::fadeIn(fadeOut));
}

// Changes may overlap, and changesUnderWay_ counts them. With two under way, the first to finish
// brings the count to 1 and leaves curtain and input block in place; the second brings it to 0 and
// lifts both.
void UILayer::changeBehindCurtain(engine::ActionPtr change, float fadeOut, float fadeIn) {
    ++changesUnderWay_;
    blockInput();
    fadeCurtain_->runTagged(fadeTag, act::fadeIn(fadeOut));
    // Run without the tag, so that a later fade of the curtain does not cancel the change.
    fadeCurtain_->run(act::delay(fadeOut), std::move(change), [this, fadeIn] {
        if (--changesUnderWay_ > 0) return;
        fadeCurtain_->runTagged(fadeTag, act::fadeOut(fadeIn));
        // The label's own fade may still be running and would bring the text back, so it is
        // stopped as well.
        fadeLabel_->setOpacity(0).stopAllActions();
        unblockInput();
        // Unless the run itself was what the curtain took away.
        if (std::exchange(isResurrectionAwaited_, false) && Player::getInstance()) openResurrectionPopup();
    });
}

void UILayer::fadeOut(std::function<void()> then, float seconds) {
    // What is to follow in the dark counts on finding the hero as it was left.
    if (then) {
        // A block left by an earlier fade goes first, so that the wait is measured from this one.
        dimmingBlock_.remove();
        dimmingBlock_ = addChild(UIBlock::create(), curtainZ);
        dimmingBlock_->after(seconds, [this] { dimmingBlock_.remove(); });
    }
    fade(*mapDimmer_, act::fadeIn(seconds), std::move(then));
}

void UILayer::fadeIn(std::function<void()> then, float seconds) {
    fade(*mapDimmer_, act::fadeOut(seconds), std::move(then));
}

// Overlapping changes share one block, which the last of them removes in changeBehindCurtain.
void UILayer::blockInput() {
    if (!inputBlock_) inputBlock_ = addChild(UIBlock::create(), overCurtainZ);
}

void UILayer::unblockInput() {
    inputBlock_.remove();
}

void UILayer::openLoadingMap() {
    if (!loadingBlock_) loadingBlock_ = addChild(UIBlock::create(), curtainZ);
}

void UILayer::closeLoadingMap() {
    loadingBlock_.remove();
}

void UILayer::setLoadingStatus(std::string_view text) {
    if (loadingBlock_) loadingBlock_->setText(text);
}

void UILayer::openConnectingServer() {
    if (!connectingOverlay_) connectingOverlay_ = addChild(std::make_unique<UIConnectingServer>(), curtainZ);
}

void UILayer::closeConnectingServer() {
    connectingOverlay_.remove();
}

// Popups do not count, nor does a fade of the map without a call-back, which sets no block. The
// question to a fallen hero on arrival waits for this to turn false.
bool UILayer::isBlocked() const {
    return connectingOverlay_ || loadingBlock_ || inputBlock_ || dimmingBlock_;
}

void UILayer::setBackground(PopupWindow& window, bool tiled) {
    const engine::Size screen = window.size();
    window.add<engine::ColorLayer>().setZOrder(floorZ);
    if (tiled) pave(window);
    window.add<Sprite>("menu_back_01.png").stretchTo(screen).setAnchor(0, 0).setZOrder(wallZ);
    addPillar(window, false);
    addPillar(window, true);

    // Multiplying can only darken, and vaultZ lays the shade over whatever in the window has a
    // lower z.
    Sprite& vault = window.add<Sprite>("menu_back_02.png").setBlendMode(engine::BlendMode::Multiply);
    vault.stretchTo({screen.width, vault.size().height})
        .setAnchor(0, 1)
        .setPosition(0, screen.height)
        .setZOrder(vaultZ);
}

}  // namespace vorthane
