/*
 * Shows one tutorial text at a time, with or without an item's picture, and fades it in and out.
 * Its timers and fades are actions of this node, so stopping them also drops the callback they
 * would have made: a text that is replaced early never reports its end.
 */
#include "ui/tutorial/tutorial_caption.h"

#include "engine/action/actions.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

constexpr float fadeSeconds = 0.3F;
constexpr float fontSize = 26;
constexpr engine::Color textColor{127, 255, 193};
constexpr float textWidth = 960;

/// As fractions of the window's height.
constexpr float heightAlone = 0.7F;
constexpr float heightUnderItem = 0.65F;
constexpr float itemLift = 80;

constexpr float bandHalfHeight = 38;
/// Leaves room for the hand, which hangs below what it points at.
constexpr float dropBelowTarget = 100;

}  // namespace

// The label's order of 1 keeps it in front of the band, which is added after it.
TutorialCaption::TutorialCaption() : label_(addChild(makeLabel({}, fontSize), 1)) {
    addChild(engine::loadLayout("tutorial_text_bg.csb"));
    label_.setBox({textWidth, 0});
    label_.setAlignment(engine::Align::Centre);
    label_.setColor(textColor);
    setCascading(true).setVisible(false);
}

void TutorialCaption::show(TextId text, ItemType icon) {
    // Must come first, as it removes the old picture and resets `text_`.
    hide();
    text_ = text;
    label_.setText(getText(text));
    if (icon != ItemType::None) {
        item_ = addChild(engine::loadLayout("tutorial_item_bg.csb")).setPosition(0, itemLift);
        item_->addChild(createSpineIcon(icon));
    }

    const DisplayContext display = displayContext();
    setPosition(display.size().at({0.5F, item_ ? heightUnderItem : heightAlone})).setScale(display.scale);
    setOpacity(0).setVisible(true).run(engine::act::fadeIn(fadeSeconds));
}

void TutorialCaption::showFor(float seconds, TextId text, ItemType icon, std::function<void()> then) {
    show(text, icon);
    // The fade-out is part of the time: for 3 seconds it starts at 2.7.
    after(seconds - fadeSeconds, [this, then = std::move(then)] { fadeAway(then); });
}

void TutorialCaption::fadeAway(std::function<void()> then) {
    stopAllActions();
    run(engine::act::fadeOut(fadeSeconds), [this, then = std::move(then)] {
        // Hiding comes before the callback, which may show the next text. The other way round,
        // that text would vanish at once.
        hide();
        then();
    });
}

void TutorialCaption::keepClearOf(const engine::Rect& bounds) {
    // Compares heights only. At scale 1, a target 100 high covers a caption whose centre is less
    // than 88 from its own.
    const bool covers = std::abs(position().y - bounds.centre().y) < bounds.height / 2 + bandHalfHeight * scale().y;
    if (covers) setPosition(position().x, bounds.y - dropBelowTarget * scale().y);
}

void TutorialCaption::hide() {
    stopAllActions();
    item_.remove();
    text_ = TextId::None;
    setVisible(false);
}

}  // namespace vorthane
