#pragma once

// The words in which lessons are written.

#include "ui/hud/ui_layer.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane::cue {

inline constexpr float readingSeconds = 3;

/// Finds a widget at the moment when it is needed. It answers null when there is none.
using Target = std::function<engine::Widget*()>;
using Cues = std::vector<Cue>;

/// Shows a text that stays.
inline Cue say(TextId text) {
    return [text](UITutorial& tutorial) { tutorial.setMessage(text); };
}

/// Shows a text for long enough to read it, and moves on.
inline Cue tell(TextId text, ItemType icon = ItemType::None) {
    return [text, icon](UITutorial& tutorial) { tutorial.setMessage(text, readingSeconds, icon); };
}

/// The tap on the target moves the lesson on.
inline Cue pointAt(Target target) {
    return [target = std::move(target)](UITutorial& tutorial) { tutorial.setCursorWithButton(target()); };
}

inline Cue ifPressable(Target target, Cues then, Cues otherwise = {}) {
    return
        [target = std::move(target), then = std::move(then), otherwise = std::move(otherwise)](UITutorial& tutorial) {
            for (const Cue& cue : UITutorial::isPressable(target()) ? then : otherwise) cue(tutorial);
        };
}

inline void fingerOff(UITutorial& tutorial) {
    tutorial.removeCursor();
}

/// Fades the text away, and moves on.
inline void fade(UITutorial& tutorial) {
    tutorial.removeCursor();
    tutorial.hideMessage(false);
}

/// Clears the screen at once, and waits for something else to move the lesson on.
inline void wipe(UITutorial& tutorial) {
    tutorial.removeCursor();
    tutorial.hideMessage(true);
}

/// Every script's last entry holds this.
inline void done(UITutorial& tutorial) {
    tutorial.setTutorialStep(tutorial.currentStep());
}

inline Cue doneAndAsk(TutorialContext next) {
    return [next](UITutorial& tutorial) {
        done(tutorial);
        tutorial.startTutorial(next);
    };
}

template <class Screen>
bool isOnTop() {
    return dynamic_cast<Screen*>(uiLayer().topPopup()) != nullptr;
}

/// The button that a screen, while it is open, offers to the tutorial.
template <class Screen, class... Which>
Target buttonOf(Which... which) {
    return [which...]() -> engine::Widget* {
        Screen* screen = Screen::getInstance();
        return screen ? screen->getButton(which...) : nullptr;
    };
}

}  // namespace vorthane::cue
