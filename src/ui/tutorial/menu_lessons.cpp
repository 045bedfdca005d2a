/*
 * Builds the scripts that lead the player through the menu screens, from a first button on the
 * main menu to the final tap. Nothing is shown while a script is built: its cues look up their
 * buttons when the tutorial plays them. An entry that needs a certain screen carries isOnTop,
 * which turns progress calls away until that screen is on top. Where a button may be missing or
 * unusable, ifPressable picks another branch, often one that skips to the end. The rune and recipe
 * lessons share one sequence for buying levels.
 */
#include "ui/tutorial/menu_lessons.h"

#include "engine/widget/button.h"
#include "state/progress_info.h"
#include "text/tutorial.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/craft/ui_recipe_info.h"
#include "ui/menu/ui_get_rune.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_rune_change.h"
#include "ui/menu/ui_rune_info.h"
#include "ui/menu/ui_rune_list.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/menu/ui_select_class2.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/cues.h"

// A screen moves the lesson on when its target is tapped, and again shortly after it has come to the top. So most
// entries come in pairs: one points, the next clears up and waits.

namespace vorthane {
namespace {

using namespace cue;

Cue showStartControls(bool shown) {
    return [shown](UITutorial&) {
        if (UIMainmenu* menu = UIMainmenu::getInstance()) menu->showStartButton(shown);
    };
}

Cue skipToLast(std::size_t count) {
    return [count](UITutorial& tutorial) { tutorial.skipToLast(count); };
}

/// Leads the player to buy a level of something, twice if the copies allow.
template <class List, class Detail>
std::vector<Lesson::Entry> levelUpEntries(TextId introduction, TextId instruction, TextId closing) {
    // A recipe for finding the row, not the row itself: each use asks the list again, so the
    // second round sees the list as the first purchase left it.
    const Target row = buttonOf<List>();
    // The way out whenever no row can be pressed. The closing text shows, and its progress call
    // then finds the final `done` entry instead of the next purchase step.
    const Cues close{tell(closing), skipToLast(1)};
    return {
        {{wipe}},
        {{ifPressable(row, {tell(introduction)}, close)}, isOnTop<List>},
        {{ifPressable(row, {say(instruction), pointAt(row)}, close)}},
        {{wipe}},
        {{pointAt(buttonOf<Detail>())}, isOnTop<Detail>},
        {{fingerOff}},
        {{ifPressable(row, {pointAt(row)}, close)}, isOnTop<List>},
        {{fingerOff}},
        {{pointAt(buttonOf<Detail>())}, isOnTop<Detail>},
        {{fingerOff}},
        {{tell(closing)}, isOnTop<List>},
        {{done}},
    };
}

// Answers null for a player without runes, which sends ifPressable to its other branch.
engine::Widget* slotForOwnedRune() {
    return ProgressInfo::getInstance().getAdvRuneNum() > 0 ? buttonOf<UISelectClass2>(false)() : nullptr;
}

}  // namespace

// Starts a sealed box if one can be pressed, and otherwise goes straight to explaining the wait.
// The message box has to be announced before the tap that opens it, because an unexpected one
// interrupts the lesson.
Lesson memoryBoxLesson() {
    const Target sealedBox = buttonOf<UIGetRune>(false);
    const Target waitingBox = buttonOf<UIGetRune>(true);
    // The 6 covers the entries from LessonOneBoxAtATime to `done`, so it has to change when one is
    // added or removed there. Reached in its normal turn, the skip changes nothing. With no
    // waiting box to press, the lesson ends here.
    const Cue explainWait = ifPressable(waitingBox, {tell(Text::LessonBoxWaits), skipToLast(6)}, {done});
    return {.opening = {{showStartControls(false), tell(Text::LessonHoldRemembers)}},
            .entries = {
                {{tell(Text::LessonBoxContents)}},
                {{say(Text::LessonOpenBoxes), pointAt(buttonOf<UIMainmenu>(MainMenuButton::MemoryBoxes))}},
                {{wipe}},
                {{ifPressable(sealedBox, {say(Text::LessonStartBox), pointAt(sealedBox)}, {explainWait})},
                 isOnTop<UIGetRune>},
                {{fingerOff}},
                {{fade}},  // The server has started the wait.
                {{explainWait}},
                {{tell(Text::LessonOneBoxAtATime)}},
                {{say(Text::LessonHurryBox), pointAt(waitingBox), &UITutorial::expectMessageBox}},
                {{fingerOff}},
                {{fade}},
                {{pointAt(buttonOf<UIMessageBox>())}},
                {{done}},
            }};
}

Lesson runeCollectionLesson() {
    auto entries =
        levelUpEntries<UIRuneList, UIRuneInfo>(Text::LessonRuneCopies, Text::LessonPickRune, Text::LessonRunesClosing);
    // The opening only talks, so pointing at the menu button needs an entry of its own. Putting it
    // in front is harmless to the skips inside, which count from the end.
    entries.insert(entries.begin(),
                   {{say(Text::LessonOpenRunes), pointAt(buttonOf<UIMainmenu>(MainMenuButton::Runes))}});
    return {.opening = {{tell(Text::LessonRunes)}}, .entries = std::move(entries)};
}

Lesson recipeBookLesson() {
    return {.opening = {{say(Text::LessonOpenRecipes), pointAt(buttonOf<UIMainmenu>(MainMenuButton::Recipes))}},
            .entries = levelUpEntries<UICraftList, UIRecipeInfo>(Text::LessonRecipeCopies, Text::LessonPickRecipe,
                                                                 Text::LessonRecipesClosing)};
}

Lesson classChoiceLesson() {
    // Serves twice. Without a rune to place, it jumps over the steps for filling a slot. After
    // those steps it stands just before `done`, where the skip has nothing left to pass over.
    const Cues enter{say(Text::LessonEnter), pointAt(buttonOf<UISelectClass2>(true)), skipToLast(1)};
    // The start controls are shown before the finger is placed, since a hidden button cannot be
    // pointed at. The memory box lesson hides them.
    return {.opening = {{showStartControls(true), say(Text::LessonStartRun),
                         pointAt(buttonOf<UIMainmenu>(MainMenuButton::Start))}},
            .entries = {
                {{wipe}},
                {{pointAt(buttonOf<UISelectClass1>())}},
                {{wipe}},
                {{tell(Text::LessonRuneSlots)}, isOnTop<UISelectClass2>},
                {{ifPressable(slotForOwnedRune, {say(Text::LessonFillSlot), pointAt(slotForOwnedRune)}, enter)}},
                {{wipe}},
                {{pointAt(buttonOf<UIRuneChange>())}, isOnTop<UIRuneChange>},
                {{wipe}},
                {{pointAt(buttonOf<UIRuneInfo>())}, isOnTop<UIRuneInfo>},
                {{wipe}},
                {enter, isOnTop<UISelectClass2>},
                {{done}},
            }};
}

Lesson freeRewardLesson() {
    // The lesson counts as done with the tap in the store, and does not wait for the reward
    // itself.
    return {.opening = {{say(Text::LessonFreeReward), pointAt(buttonOf<UIMainmenu>(MainMenuButton::Store))}},
            .entries = {{{wipe}}, {{pointAt(buttonOf<UIStorePopup>())}, isOnTop<UIStorePopup>}, {{done}}}};
}

}  // namespace vorthane
