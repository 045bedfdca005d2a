#include "ui/tutorial/ui_tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layout.h"
#include "engine/widget/scroll_view.h"
#include "state/progress_info.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/display_context.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/tutorial_caption.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

constexpr float openingDelaySeconds = 0.8F;
constexpr float openingRetrySeconds = 0.1F;
/// Longer than any wait in a lesson. One that has waited this long for a screen that never came lets the player go.
constexpr float longestStallSeconds = 12;

constexpr int pointerZOrder = 2;
/// Keeps the area that counts as the button's inside the button.
constexpr float reachInset = 2;

void scrollIntoView(const engine::Node& node) {
    if (auto* view = dynamic_cast<engine::ScrollView*>(node.parent())) view->reveal(node);
}

engine::Rect screenBounds(const engine::Node& node) {
    return node.toWorldTransform().bounds(engine::Rect::of(node.size()));
}

}  // namespace

std::unique_ptr<UITutorial> UITutorial::create() {
    return std::make_unique<UITutorial>();
}

UITutorial::UITutorial() : caption_(add<TutorialCaption>()), markers_(add().setZOrder(pointerZOrder)) {
    setTouchEnabled(true);
}

void UITutorial::startTutorial(TutorialContext context, const Item* item) {
    if (isActive()) return;
    const auto choice = chooseLesson(context, item);
    // A lesson that waits out of the way stays, but gives way to another: else that one, and the button that it
    // brings out, would be kept from the player for as long as the game runs.
    if (!choice || choice->step == currentStep_) return;
    clear();
    startTutorialType(*choice);
}

void UITutorial::startTutorialType(const LessonChoice& choice) {
    currentStep_ = choice.step;
    lesson_ = scriptOf(choice);
    setUpdating(true);
    after(openingDelaySeconds, [this] { startTutorialTypeSub(); });
}

void UITutorial::startTutorialTypeSub() {
    if (lesson_.opening.isDue && !lesson_.opening.isDue()) {
        after(openingRetrySeconds, [this] { startTutorialTypeSub(); });
        return;
    }
    opened_ = true;
    play(lesson_.opening);
}

void UITutorial::progressTutorial(float delay) {
    if (!opened_ || isInterrupted()) return;
    if (delay > 0) {
        after(delay, [this] { progressTutorial(); });
        return;
    }
    const Lesson::Entry& entry = lesson_.entries.at(progressCount_);
    if (entry.isDue && !entry.isDue()) return;
    ++progressCount_;
    play(entry);
}

void UITutorial::play(const Lesson::Entry& entry) {
    // Calls still on their way were meant for this entry: two screens that close together each send one.
    stopAllActions();
    secondsStalled_ = 0;
    released_ = false;
    // A copy, since a cue may start the next lesson.
    for (const Cue& cue : std::vector(entry.cues)) {
        if (opened_) cue(*this);
    }
}

void UITutorial::setTutorialStep(TutorialStepBit step) {
    ProgressInfo::getInstance().setTutorialStep(step);
    clear();
}

bool UITutorial::isInterrupted() const {
    return UIMessageBox::getInstance() && !expectsMessageBox_;
}

/// Something came between the lesson and the player: a notice, a place off the screen, a screen that never came. What
/// the lesson shows goes, and it lets the player go until its next progress call. A lesson that has not shown anything
/// yet is left for its next chance instead.
void UITutorial::interrupt() {
    if (!opened_) return clear();
    stopAllActions();
    caption_.hide();
    markers_.removeAllChildren();
    removeCursor();
    released_ = true;
    secondsStalled_ = 0;
}

void UITutorial::clear() {
    currentStep_ = TutorialStepBit::None;
    progressCount_ = 0;
    opened_ = false;
    expectsMessageBox_ = false;
    released_ = false;
    secondsStalled_ = 0;

    stopAllActions();
    setUpdating(false);
    caption_.hide();
    markers_.removeAllChildren();
    removeCursor();
}

void UITutorial::update(float seconds) {
    if (!hasCursor() && !released_ && !uiLayer().isBlocked()) secondsStalled_ += seconds;
    if (isInterrupted() || secondsStalled_ > longestStallSeconds) {
        interrupt();
    } else if (target_) {
        followTarget();
    }
}

TextId UITutorial::message() const {
    return caption_.isVisible() ? caption_.text() : TextId::None;
}

void UITutorial::setMessage(TextId text, std::optional<float> seconds, ItemType icon) {
    if (seconds) {
        caption_.showFor(*seconds, text, icon, [this] { progressTutorial(); });
    } else {
        caption_.show(text, icon);
    }
}

void UITutorial::hideMessage(bool instant) {
    if (instant) {
        caption_.hide();
    } else {
        caption_.fadeAway([this] { progressTutorial(); });
    }
}

bool UITutorial::isPressable(const engine::Widget* button) {
    if (!button || !button->isShown() || !button->isEnabled()) return false;
    const PopupWindow* top = uiLayer().topPopup();
    return !top || button->isBelow(*top);
}

engine::Widget* UITutorial::targetButton() const {
    return target_ ? target_->get() : nullptr;
}

std::optional<engine::Vec2> UITutorial::cursorPosition() const {
    return cursor_ ? std::optional(cursor_->position()) : std::nullopt;
}

void UITutorial::showCursor(std::string_view layout, engine::Vec2 point) {
    removeCursor();
    addFinger(layout, point);
}

void UITutorial::addFinger(std::string_view layout, engine::Vec2 point) {
    cursor_ = addChild(engine::loadLayout(layout), pointerZOrder).setPosition(point).setScale(displayContext().scale);
    timelineOf(*cursor_).playAll(true);
}

void UITutorial::setCursor(engine::Vec2 point, engine::Size reach) {
    if (!engine::Rect::of(size()).contains(point)) return interrupt();
    showCursor("effect_tutorial_finger.csb", point);
    reach_ = reach;
}

void UITutorial::setCursorWithButton(engine::Widget* button) {
    showCursor("effect_tutorial_finger.csb", {});
    target_ = button;
    followTarget();
}

/// Screens slide, grow and scroll, so the finger looks for its target anew in every frame. A finger on what cannot be
/// pressed would hold the player for nothing: it goes with its text, and both come back with the target.
void UITutorial::followTarget() {
    const engine::Widget* target = targetButton();
    if (isPressable(target)) scrollIntoView(*target);
    released_ = !isPressable(target) || !engine::Rect::of(size()).contains(screenBounds(*target).centre());
    if (caption_.text() != TextId::None) caption_.setVisible(!released_);
    if (released_) return cursor_.remove();

    if (!cursor_) addFinger("effect_tutorial_finger.csb", {});
    const engine::Rect bounds = screenBounds(*target);
    cursor_->setPosition(bounds.centre());
    caption_.keepClearOf(bounds);
    reach_ = {bounds.width / 2 - reachInset, bounds.height / 2 - reachInset};
}

void UITutorial::setGestureCursor() {
    showCursor("effect_tutorial_finger_02.csb", centre());
}

void UITutorial::removeCursor() {
    cursor_.remove();
    reach_.reset();
    target_.reset();
}

void UITutorial::setMarkerWithButton(const engine::Node* button, bool advance) {
    if (!button) return interrupt();

    engine::Node& marker = markers_.addChild(engine::loadLayout("effect_tutorial_couser.csb"));
    marker.setPosition(screenBounds(*button).centre()).setScale(displayContext().scale);
    engine::Timeline& timeline = timelineOf(marker);
    timeline.setLastFrameCall([this, &marker, advance] {
        marker.removeFromParent();
        if (advance) progressTutorial();
    });
    timeline.playAll();
}

bool UITutorial::isWithinReach(engine::Vec2 point) const {
    if (!reach_) return false;
    const engine::Vec2 offset = point - cursor_->position();
    return std::abs(offset.x) <= reach_->width && std::abs(offset.y) <= reach_->height;
}

bool UITutorial::onTouchBegan(const engine::Touch& touch) {
    if (!hasCursor()) return isActive();
    if (!reach_) {
        gestureTouches_.push_back(touch.id);
        dungeonView().beginLookingAround(touch);
        return true;
    }
    if (!isWithinReach(touch.location)) return true;

    // The touch goes on to what is pointed at. A button reports its own tap; the map does not.
    if (!target_) progressTutorial();
    return false;
}

void UITutorial::onTouchMoved(const engine::Touch& touch) {
    if (std::ranges::count(gestureTouches_, touch.id) > 0) dungeonView().onTouchMoved(touch);
}

void UITutorial::onTouchEnded(const engine::Touch& touch) {
    if (std::erase(gestureTouches_, touch.id) == 0) return;
    dungeonView().onTouchEnded(touch);
    if (gestureTouches_.empty() && hasCursor() && !reach_) progressTutorial();
}

bool UITutorial::onWheel(engine::Vec2, float) {
    const bool asksForGesture = hasCursor() && !reach_;
    return isActive() && !asksForGesture;
}

}  // namespace vorthane
