#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "rules/item/item_type.h"
#include "runtime/display/hud_types.h"
#include "state/text_id.h"
#include "state/tutorial_step.h"
#include "ui/tutorial/lesson.h"

namespace vorthane::engine {
class Widget;
}

namespace vorthane {

class Item;
class TutorialCaption;

/// The layer that teaches the game, above every screen: a line of text, a finger that points and a marker that flashes.
/// While a lesson runs, only what the finger points at can be touched. Reach it through `UILayer::getTutorial`.
class UITutorial final : public engine::Layer {
public:
    static std::unique_ptr<UITutorial> create();

    UITutorial();

    // For the screens

    /// Starts the first lesson that this moment calls for and the account has not had, unless one is running. `item` is
    /// what was picked up.
    void startTutorial(TutorialContext context, const Item* item = nullptr);
    /// Moves the running lesson on by one entry, now or after a delay. It never reaches a lesson that opens later.
    void progressTutorial(float delay = 0);
    /// Records a lesson or a milestone in the account, and ends whatever lesson is running.
    void setTutorialStep(TutorialStepBit step);

    /// `None` while no lesson runs. A lesson that something came between stays current until it can go on or another
    /// lesson takes its place; its step is not recorded, so it is given again after a restart.
    TutorialStepBit currentStep() const { return currentStep_; }
    /// Whether a lesson holds the player, rather than waiting out of the way until it can go on.
    bool isActive() const { return currentStep_ != TutorialStepBit::None && !released_; }
    bool hasCursor() const { return cursor_.get() != nullptr; }
    /// The widget that the finger points at, or null.
    engine::Widget* targetButton() const;
    /// Where the finger is on the screen.
    std::optional<engine::Vec2> cursorPosition() const;
    /// The text on show, or `None`.
    TextId message() const;

    // For the lessons

    /// Shows a text until it is hidden or, given `seconds`, for that long and then moves on.
    void setMessage(TextId text, std::optional<float> seconds = {}, ItemType icon = ItemType::None);
    /// Takes the text away at once, or fades it and then moves on.
    void hideMessage(bool instant);
    /// Points at the map: a touch within `reach` of the point moves the lesson on.
    void setCursor(engine::Vec2 point, engine::Size reach);
    /// Points at a widget, which then moves the lesson on. While it is missing, cannot be pressed or lies off the
    /// screen, the lesson lets the player go.
    void setCursorWithButton(engine::Widget* button);
    /// Invites a drag or a zoom of the map, which moves the lesson on.
    void setGestureCursor();
    void removeCursor();
    /// Flashes a ring over a node. With `advance` the lesson moves on when it has faded.
    void setMarkerWithButton(const engine::Node* button, bool advance);
    /// Passes over all the entries but the last few.
    void skipToLast(std::size_t count) { progressCount_ = lesson_.entries.size() - count; }
    /// Lets a message box open without ending the lesson.
    void expectMessageBox() { expectsMessageBox_ = true; }

    /// Whether a tap on the widget would reach it.
    static bool isPressable(const engine::Widget* button);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    bool onWheel(engine::Vec2 location, float notches) override;
    void update(float seconds) override;

private:
    void startTutorialType(const LessonChoice& choice);
    void startTutorialTypeSub();
    void play(const Lesson::Entry& entry);
    bool isInterrupted() const;
    void interrupt();
    void clear();

    void showCursor(std::string_view layout, engine::Vec2 point);
    void addFinger(std::string_view layout, engine::Vec2 point);
    bool isWithinReach(engine::Vec2 point) const;
    void followTarget();

    TutorialCaption& caption_;
    engine::Node& markers_;

    TutorialStepBit currentStep_ = TutorialStepBit::None;
    Lesson lesson_;
    /// The entry that runs next.
    std::size_t progressCount_ = 0;
    bool opened_ = false;
    bool expectsMessageBox_ = false;
    /// The lesson has let the player go: touches pass, and the back key works, until it can go on.
    bool released_ = false;
    /// How long the lesson has kept the player out with nothing to point at.
    float secondsStalled_ = 0;

    engine::Handle<engine::Node> cursor_;
    /// Half the size of the area round the finger in which touches count. Empty for the finger that asks for a gesture.
    std::optional<engine::Size> reach_;
    /// Empty while the finger points at the map.
    std::optional<engine::Handle<engine::Widget>> target_;
    /// The touches that are being passed to the map as a gesture.
    std::vector<int> gestureTouches_;
};

}  // namespace vorthane
