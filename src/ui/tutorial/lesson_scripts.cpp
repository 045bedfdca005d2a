// The scripts of the lessons that are given in the dungeon.

#include <span>

#include "engine/widget/button.h"
#include "rules/hero/player.h"
#include "text/tutorial.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/tutorial/cues.h"
#include "ui/tutorial/menu_lessons.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using namespace cue;

// Measured from the centre to each side, so a tap counts within a square of 200 by 200.
constexpr engine::Size cellReach{100, 100};
// Comes on top of the tutorial's own opening delay of 0.8 seconds, so the first line appears after
// about 2.8.
constexpr float welcomeDelaySeconds = 2;
constexpr float welcomeLineSeconds = 4;

// The closure keeps the bare pointer, so the name must outlive the lesson, as a string literal
// does. The button is looked up anew at each call.
Target hudButton(const char* name) {
    return [name] { return uiLayer().getButtonByName(name); };
}

/// Brings out a button that the heads-up display has kept hidden so far.
Cue introduce(const char* name) {
    return [name](UITutorial&) {
        if (engine::Button* button = uiLayer().getButtonByName(name)) button->setVisible(true);
    };
}

/// Flashes a part of the heads-up display and, unless told not to, moves on.
Cue mark(const char* name, bool advance = true) {
    // A name that search does not find interrupts the lesson. With `advance`, the end of the flash
    // sends the progress call. Pass false when another cue of the same entry already sends one.
    return [=](UITutorial& tutorial) { tutorial.setMarkerWithButton(uiLayer().search(name), advance); };
}

Cue pointAtCell(Cell cell) {
    // The cell becomes a point on the screen only when the cue runs. There is no target widget
    // here, so a touch within reach moves the lesson on by itself and then passes through to the
    // map.
    return [cell](UITutorial& tutorial) { tutorial.setCursor(dungeonView().toWorld(cellCentre(cell)), cellReach); };
}

void pointAtNextStep(UITutorial& tutorial) {
    tutorial.setCursor(dungeonView().getTutorialMovePosition(), cellReach);
}

/// The weapon's skill, or the class's for a hero whose weapon has none: the lesson needs a button to press.
Target skillButton() {
    // The choice is made once, when pointAt runs, by whether the weapon's button is visible at
    // that moment.
    return [] {
        engine::Button* weapon = uiLayer().getButtonByName("buttonSkill1");
        return weapon && weapon->isVisible() ? weapon : uiLayer().getButtonByName("buttonSkill2");
    };
}

// Goes before pointAt in an entry, since cues run in order and a finger on a button that cannot be
// pressed is taken away at once.
void refreshAttackButtons(UITutorial&) {
    uiLayer().updateRangeAttack();
    uiLayer().updateClassSkill();
    if (const Player* hero = Player::getInstance()) uiLayer().updateWeaponSkill(hero->getMainHand());
}

// As the condition of an opening, this is asked again every 0.1 seconds until it holds.
bool isFloorInPlay() {
    return Player::getInstance() && !dungeonView().isLoading() && uiLayer().popupCount() == 0;
}

/// A lesson that only talks. The first line shows the item.
Lesson talk(std::initializer_list<TextId> lines, ItemType item = ItemType::None, Cue end = done) {
    // Needs at least one line. With two lines, the opening shows the first, entry 0 the second,
    // and entry 1 holds `end`. Each text sends the call for the next entry once it has faded out.
    Lesson lesson{.opening = {{tell(*lines.begin(), item)}}};
    for (const TextId line : std::span(lines).subspan(1)) lesson.entries.push_back({{tell(line)}});
    lesson.entries.push_back({{std::move(end)}});
    return lesson;
}

/// A lesson on the floor itself, after which the first lessons go on.
Lesson exercise(Cues opening, std::vector<Lesson::Entry> entries = {{{fade}}}) {
    // The entries passed in must finish with a cue that sends a progress call, or this last one is
    // never reached. By default that is `fade`, which calls once the text is gone.
    entries.push_back({{doneAndAsk(TutorialContext::Dungeon)}});
    return {.opening = {std::move(opening), isFloorInPlay}, .entries = std::move(entries)};
}

Lesson welcome() {
    // Playing an entry cancels the calls still pending before its cues run, so the delayed call
    // made here survives and brings the first line.
    Lesson lesson{.opening = {{[](UITutorial& tutorial) { tutorial.progressTutorial(welcomeDelaySeconds); }}}};
    for (const TextId line : {Text::LessonWelcome1, Text::LessonWelcome2, Text::LessonWelcome3, Text::LessonWelcome4,
                              Text::LessonWelcome5, Text::LessonWelcome6, Text::LessonWelcome7}) {
        lesson.entries.push_back({{[line](UITutorial& tutorial) { tutorial.setMessage(line, welcomeLineSeconds); }}});
    }
    lesson.entries.push_back({{doneAndAsk(TutorialContext::Dungeon)}});
    return lesson;
}

// The tap on the craft button leads to the entry that takes the finger off. The next one is held
// back until the list is on top, and the tap there ends the lesson.
Lesson craftLesson() {
    return {.opening = {{introduce("buttonCraft"), tell(Text::LessonCanCraft)}},
            .entries = {
                {{say(Text::LessonOpenCraft), pointAt(hudButton("buttonCraft"))}},
                {{fingerOff}},
                {{say(Text::LessonPickCraft), pointAt(buttonOf<UICraftList>())}, isOnTop<UICraftList>},
                {{done}},
            }};
}

Lesson magicLesson() {
    // The spell may have been learned in a screen that still covers the button.
    const Target button = hudButton("buttonMagic");
    // The button must be brought out before ifPressable tests it, as a hidden one would fail. If
    // it can be pressed, the tap or the end of the text moves on, whichever is first. `fade` then
    // cancels the text's own timer, so the other call does not follow.
    return {.opening = {{tell(Text::LessonMagic), introduce("buttonMagic"), ifPressable(button, {pointAt(button)})}},
            .entries = {{{fade}}, {{done}}}};
}

}  // namespace

Lesson scriptOf(const LessonChoice& choice) {
    using enum TutorialStepBit;
    switch (choice.step) {
        case Welcome: return welcome();
        case Move: return exercise({say(Text::LessonMove), pointAtNextStep}, {{{fingerOff, tell(Text::LessonTurns)}}});
        // The gesture finger has no reach. The lesson moves on when the last finger that touched
        // the screen is lifted.
        case PanAndZoom: return exercise({say(Text::LessonPanAndZoom), &UITutorial::setGestureCursor});
        case SkipAndSearch:
            // The end of the flash and the end of the fade each send a progress call, so each
            // button takes two steps: mark, then fade.
            return exercise({say(Text::LessonSkip), mark("buttonSkip")},
                            {{{fade}}, {{say(Text::LessonSearch), mark("buttonSearch")}}, {{fade}}});
        case RangedAttack:
            return exercise({say(Text::LessonShoot), refreshAttackButtons, pointAt(hudButton("buttonRangeAttack"))});
        case MeleeAttack: return exercise({say(Text::LessonStrike), pointAtCell(choice.cell)});
        case Skill:
            return exercise({say(Text::LessonSkill), refreshAttackButtons, pointAt(skillButton())},
                            {{{fingerOff, say(Text::LessonEnergy), mark("info_bar_energy_icon_2")}}, {{fade}}});
        case Hunger:
            // Asks for a turn-end lesson straight away. Hunger is done by then, so enemies in
            // sight can bring up a fighting lesson without waiting for another turn.
            return talk({Text::LessonHungry, Text::LessonStarving, Text::LessonEat}, ItemType::None,
                        doneAndAsk(TutorialContext::TurnEnd));

        case Inventory:
            return {.opening = {{say(Text::LessonInventory), introduce("buttonInventory"), mark("buttonInventory")}},
                    .entries = {{{fade}}, {{done}}}};
        case Unidentified: return talk({Text::LessonUnidentified, Text::LessonIdentify});
        case Potion: return talk({Text::LessonPotion}, choice.item);
        case Scroll: return talk({Text::LessonScroll, Text::LessonScrollSpent}, choice.item);
        case ElderScroll: return talk({Text::LessonElderScroll, Text::LessonLearnSpell}, choice.item);
        case Plant: return talk({Text::LessonPlant}, choice.item);
        case Seed: return talk({Text::LessonSeed, Text::LessonSeedUses}, choice.item);
        case Equipment: return talk({Text::LessonEquipment, Text::LessonStrength}, choice.item);
        case EmptyBottle: return talk({Text::LessonBottle}, choice.item);
        case Bag: return talk({Text::LessonBag, Text::LessonBagSorts}, choice.item);
        case Material:
            // The flash must not advance here. The text sends its own call, and a second one from
            // the marker would bring the next entry out of turn.
            return {.opening = {{tell(Text::LessonMaterial, choice.item), introduce("buttonCraft"),
                                 mark("buttonCraft", false)}},
                    .entries = {{{tell(Text::LessonCraftButton)}}, {{done}}}};
        case Magic: return magicLesson();
        case Craft: return craftLesson();
        case FirstCraft: return talk({Text::LessonCrafted, Text::LessonBetterRecipes});

        case MemoryBox: return memoryBoxLesson();
        case RuneCollection: return runeCollectionLesson();
        case RecipeBook: return recipeBookLesson();
        case ClassChoice: return classChoiceLesson();
        case FreeReward: return freeRewardLesson();
        default: return {.opening = {{done}}};  // A milestone has nothing to teach.
    }
}

}  // namespace vorthane
