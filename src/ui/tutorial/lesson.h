#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/item/item_type.h"
#include "runtime/display/hud_types.h"
#include "state/tutorial_step.h"
#include "support/cell.h"

namespace vorthane {

class Item;
class UITutorial;

/// A lesson to give, and what it is about.
struct LessonChoice {
    TutorialStepBit step = TutorialStepBit::None;
    ItemType item = ItemType::None;  ///< What was picked up.
    Cell cell = noCell;              ///< Where the enemy stands.
};

/// One thing that the tutorial does: showing a text, pointing at a button.
using Cue = std::function<void(UITutorial&)>;

/// The script of a lesson: an opening, and then one entry for each progress call.
struct Lesson {
    struct Entry {
        std::vector<Cue> cues{};
        /// When given, the entry waits for the progress call that finds this true.
        bool (*isDue)() = nullptr;
    };

    Entry opening{};
    std::vector<Entry> entries{};
};

/// The first lesson that suits the moment and that the account has not had.
std::optional<LessonChoice> chooseLesson(TutorialContext context, const Item* item);

Lesson scriptOf(const LessonChoice& choice);

}  // namespace vorthane
