/*
 * Gets the bot through the windows between two runs, one step at a time: `answer` looks at the top
 * window, hands it to the routine that knows it, and reports whether there was one, so it has to
 * be called again and again. On the main menu each call does one chore, and `nextChore_` remembers
 * the place until `afterRun` sets it back. With the chores done, later calls unlock what was
 * ordered, turn to the ordered mode and press Start. At the class screens the rune slots are
 * filled before the run is entered. Loops that buy or open things are capped, so a screen that
 * does not change cannot hold the bot for good.
 */
#include "bot/menus.h"

#include <algorithm>
#include <string>

#include "bot/report.h"
#include "engine/widget/button.h"
#include "platform/net/game_net.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/craft/ui_recipe_info.h"
#include "ui/menu/rune_kinds.h"
#include "ui/menu/rune_slot.h"
#include "ui/menu/story_screen.h"
#include "ui/menu/ui_achievements.h"
#include "ui/menu/ui_game_over.h"
#include "ui/menu/ui_get_rune.h"
#include "ui/menu/ui_get_rune_animation.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_mainmenu_popup.h"
#include "ui/menu/ui_rune_change.h"
#include "ui/menu/ui_rune_info.h"
#include "ui/menu/ui_rune_list.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/menu/ui_select_class2.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane::bot {
namespace {

using enum MainMenuButton;

// One round at the main menu, in this order. Boxes and achievements come before the level-ups, so
// that what they yield is there to be spent. Store and Options have no case in doChore: they are
// opened and then left.
constexpr std::array chores{MemoryBoxes, Achievements, Runes, Recipes, Store, Options};
/// Longer than any box takes.
constexpr int secondsAway = 2 * 24 * 60 * 60;
constexpr float storyGlimpseSeconds = 8;
/// More than any honest round of one screen needs.
constexpr int mostTaps = 60;

ProgressInfo& account() {
    return ProgressInfo::getInstance();
}

/// The number in the names of the class's card and page.
int cardNumberOf(HeroClassId heroClass) {
    // Pages count from 0 and the names from 1, so the class on page 2 has card 3. The class must
    // have a page, since the search has no other end.
    int page = 0;
    while (UISelectClass2::getClassFromIndex(page) != heroClass) ++page;
    return page + 1;
}

/// The runes of each class's own kind but its first, the ones that help a fighter most first. The warrior fights with a
/// short sword, so a rune for both hands comes last.
std::span<const RuneType> ownRunesByWorth(HeroClassId heroClass) {
    using enum RuneType;
    // These arrays are static because the returned span points into them and must stay valid after
    // the call.
    static constexpr std::array warrior{Retaliation, MightOnKill, Hardening, SkillHaste,
                                        HealingMeal, HeavyArmor,  Momentum,  TwoHanded};
    static constexpr std::array thief{DoubleAttack,   Ambush,    CriticalDamage, Poison,
                                      CounterOnDodge, Swordsman, ParryFlurry};
    static constexpr std::array mage{FreeSpell,   SpellChain, MagicCritical, KeenAfterSpell,
                                     EnergyOnHit, EnergyMeal, Brewer};
    static constexpr std::array hunter{MultiShot,  RangedAmbush, Skirmisher,     PinningShot,
                                       SeedShield, MightOnGrass, EnergyOnAmbush, SeedEater};
    switch (heroClass) {
        case HeroClassId::Warrior: return warrior;
        case HeroClassId::Thief: return thief;
        case HeroClassId::Mage: return mage;
        case HeroClassId::Hunter: return hunter;
        default: return {};
    }
}

/// The common runes, which the advanced slots show: health and harm first, what only saves gold or mending last.
constexpr std::array commonRunesByWorth{RuneType::Vitality,  RuneType::CriticalRate, RuneType::LightArmor,
                                        RuneType::Stun,      RuneType::ParryRate,    RuneType::BlockRate,
                                        RuneType::Tireless,  RuneType::HeartyMeal,   RuneType::PlayDead,
                                        RuneType::Appraisal, RuneType::Repair};

/// A rune that the slot could hold and that is worth more than the one it holds, or `RuneType::None`.
RuneType betterRuneFor(const RuneSlot& slot) {
    // Walks the list from the best rune down and stops at the one already in the slot, so a change
    // is a step up. For a warrior's slot that holds Hardening, Retaliation and MightOnKill are
    // tried and nothing below them. If the slot's rune is not in the list, the whole list is
    // tried.
    const std::span<const RuneType> byWorth =
        slot.isAdvanced() ? std::span<const RuneType>(commonRunesByWorth) : ownRunesByWorth(slot.heroClass);
    for (const RuneType rune : byWorth) {
        if (rune == slot.rune()) return RuneType::None;
        const bool isFree = !slot.isEquippedRune(rune);
        if (isFree && slot.accepts(itemRow(Item::getItemTypeFromRuneType(rune)))) return rune;
    }
    return RuneType::None;
}

}  // namespace

bool Menus::answer() {
    HeadlessGame& game = hands_.game();
    if (game.topWindow<UITitle>() || game.topWindow<UIGameOver>()) {
        // Both windows get this pause before the tap.
        game.advance(UITitle::pauseSeconds);
        // The summary shows only once the map behind it has greyed, and the tap turns its page.
        const auto* results = game.topWindow<UIGameOver>();
        if (results && results->acceptsInput()) hands_.photograph("results");
        hands_.tapAnywhere();
    } else if (game.topWindow<StoryScreen>()) {
        sitThroughStory();
    } else if (game.topWindow<UIMainmenu>()) {
        useMainMenu();
    } else if (game.topWindow<UIGetRuneAnimation>()) {
        watchReveal();
    } else if (const auto* question = game.topWindow<UIMainmenuPopup>()) {
        hands_.press(question->getButton());
    } else if (game.topWindow<UISelectClass1>() || game.topWindow<UISelectClass2>()) {
        chooseClass();
    } else {
        // Yes is pressed for these two kinds of box. Another kind, another window or a button that
        // cannot be pressed gives false, which leaves the window to the caller.
        const auto* box = game.topWindow<UIMessageBox>();
        return box && isOneOf(box->kind(), MessageBoxKind::StartNewGame, MessageBoxKind::OpenBoxAtOnce) &&
               hands_.press("buttonYes");
    }
    return true;
}

// This says nothing of the mode or of unlocking; useMainMenu settles both before it presses Start.
bool Menus::isReadyToStart() const {
    return hands_.game().topWindow<UIMainmenu>() && nextChore_ == chores.size();
}

void Menus::sitThroughStory() {
    HeadlessGame& game = hands_.game();
    game.advance(storyGlimpseSeconds);
    // An account that has already reached the main menu must be watching the ending, so the two
    // stories get pictures of different names.
    hands_.photograph(account().testTutorialStep(TutorialStepBit::MainMenuReached) ? "story_ending" : "story");
    const engine::Vec2 finger = engine::director().windowSize().centre();
    // The finger stays down until the story is no longer on top. It is lifted afterwards, so that
    // no touch is left open for the next window.
    engine::director().events().touchBegan(finger);
    game.waitUntil("the story to end", [&game] { return !game.topWindow<StoryScreen>(); });
    engine::director().events().touchEnded(finger);
}

void Menus::useMainMenu() {
    const UIMainmenu& menu = *hands_.game().topWindow<UIMainmenu>();
    // While Start is hidden the call lets a second pass and uses up no chore.
    if (!menu.getButton(Start)->isShown()) return hands_.game().advance(1);

    if (nextChore_ < chores.size()) {
        // The place moves on before the press, so a button that cannot be pressed is passed over
        // instead of being tried at each call.
        const MainMenuButton chore = chores[nextChore_++];
        if (hands_.press(menu.getButton(chore))) doChore(chore);
        hands_.backOutTo(1);
    } else if (!unlockOrders()) {
        // Reached when unlockOrders had nothing to do. A call makes one turn at most, and the next
        // call compares the modes again before it presses Start.
        const MainMenuButton turn = orders_.mode == GameMode::Hard ? NextMode : PreviousMode;
        hands_.press(menu.getButton(account().gameMode == orders_.mode ? Start : turn));
    }
}

void Menus::doChore(MainMenuButton button) {
    switch (button) {
        case MemoryBoxes: return openBoxes();
        case Achievements: return claimAchievements();
        case Runes: return buyLevels<UIRuneList, UIRuneInfo>();
        case Recipes: return buyLevels<UICraftList, UIRecipeInfo>();
        default: hands_.await<PopupWindow>();
    }
}

/// The bot is a patient player: it comes back when the box is ready, rather than pay.
void Menus::openBoxes() {
    const auto boxes = std::span(account().boxSlots).first<boxSlotCount>();
    for (int tap = 0; tap < mostTaps && hands_.await<UIGetRune>(); ++tap) {
        // A box whose opening time is set comes first, then one that is merely not empty. The
        // latter has a negative `openAt` and is pressed without moving the clock; if the press
        // sets a time, the next pass picks that box, skips two days and presses it again.
        auto box =
            std::ranges::find_if(boxes, [](const MemoryBoxSlot& slot) { return !slot.isEmpty() && slot.openAt >= 0; });
        if (box == boxes.end()) box = std::ranges::find_if_not(boxes, &MemoryBoxSlot::isEmpty);
        if (box == boxes.end()) return;

        if (box->openAt >= 0) hands_.game().skipClock(secondsAway);
        // Boxes are named from 0, unlike the class cards and rune buttons.
        hands_.press(SPRINTF2("box%d/Button_1", static_cast<int>(box - boxes.begin())));
        watchReveal();
    }
}

void Menus::claimAchievements() {
    for (int tap = 0; tap < mostTaps && hands_.await<UIAchievements>(); ++tap) {
        // The widgets are gathered afresh on each pass, because a claim and its reveal may change
        // the list. A reward to be claimed is known by having `Text_1` but no `emblem`.
        const std::vector<engine::Widget*> widgets = Hands::widgets();
        const auto claim = std::ranges::find_if(
            widgets, [](const engine::Widget* widget) { return widget->find("Text_1") && !widget->find("emblem"); });
        if (claim == widgets.end() || !hands_.press(*claim)) return;
        watchReveal();
    }
}

// Stays on a tab for as long as the list's button can be pressed, then moves to the next. `tap`
// counts changes of tab as well as purchases, so `mostTaps` limits the whole visit. If the detail
// window, its button or the reveal fails to come, the visit ends and useMainMenu backs out.
template <class List, class Detail>
void Menus::buyLevels() {
    for (int tab = 1, tap = 0; tab <= runeTabCount && tap < mostTaps; ++tap) {
        const List* list = hands_.await<List>();
        if (!list) return;
        hands_.press(SPRINTF2("tabButton%d", tab));
        if (!hands_.press(list->getButton())) {
            ++tab;
            continue;
        }
        const Detail* detail = hands_.await<Detail>();
        if (!detail || !hands_.press(detail->getButton())) return;
        if (!hands_.await<UIGetRuneAnimation>()) return;
        watchReveal();
        // Leaves the main menu and the list open, so the next pass finds its list again.
        hands_.backOutTo(2);
    }
}

// Loops because one reveal may follow another. The wait also ends when a different window is on
// top, and tests that first, so `reveal` is not asked anything once it has given way.
void Menus::watchReveal() {
    while (const auto* reveal = hands_.await<UIGetRuneAnimation>()) {
        hands_.game().waitUntil("the count to end",
                                [&] { return hands_.game().topWindow() != reveal || reveal->isWaiting(); });
        hands_.photograph("reveal");
        hands_.tapAnywhere();
    }
}

/// The one thing done behind the screens' back: a class or mode that was ordered is opened, as if it had been earned.
bool Menus::unlockOrders() {
    // Hard mode needs the normal game cleared; otherwise the ordered class sets the floor.
    // Answering true uses up this call of useMainMenu, and Start waits for a later one.
    const bool isHard = orders_.mode == GameMode::Hard;
    const int needed = isHard ? ProgressInfo::clearedFloor : heroClassRow(orders_.heroClass).unlockFloor;
    if (account().bestNormalFloor() >= needed) return false;

    // Normal mode is made current before the floors are set, as the test above reads the best
    // normal floor. That floor must reach `needed` here, or each later call would end here again
    // and Start would not be pressed. useMainMenu turns back to hard mode if that was ordered.
    account().gameMode = GameMode::Normal;
    account().setMaxGroundLevel(needed);
    account().setPrevMaxGroundLevel(needed);
    uiLayer().gameNet().prepareUpdateProgressInfo();
    uiLayer().sendPacket();
    return true;
}

void Menus::chooseClass() {
    const int number = cardNumberOf(orders_.heroClass);
    if (hands_.game().topWindow<UISelectClass1>()) {
        // Picks the card on the first screen; the page is dealt with at a later call. If the card
        // cannot be pressed, the back key leaves the screen.
        if (!hands_.press(SPRINTF2("class%dButton/classButton", number))) hands_.game().backKey();
        return;
    }

    const std::string page = SPRINTF2("class%dPanel/", number);
    const engine::Node* enter = hands_.game().find(page + "enterButton");
    // A page's button can exist while it lies outside the window, so its place on the screen is
    // checked too. A missing button gets -1 and fails the same test.
    const float x = enter ? enter->toWorld(enter->centre()).x : -1;
    if (x < 0 || x > engine::director().windowSize().width || !hands_.canPress(page + "enterButton")) {
        return hands_.game().backKey();
    }
    chooseRunes(page);
    // Choosing runes opens and closes windows, so the class page has to be back on top before its
    // button is pressed.
    if (hands_.await<UISelectClass2>()) hands_.press(page + "enterButton");
}

void Menus::chooseRunes(const std::string& page) {
    // The count of windows before a slot is opened, to which each slot backs out, however far its
    // windows got.
    const int windows = uiLayer().popupCount();
    for (int index = RuneSlot::ownKind; index < ProgressInfo::runeSlotCount; ++index) {
        const RuneSlot slot{orders_.heroClass, index};
        const RuneType better = betterRuneFor(slot);
        // A slot is passed over when nothing better fits or its button cannot be pressed. Buttons
        // count from 1: index 1 is `button_rune2`.
        if (better == RuneType::None || !hands_.press(page + SPRINTF2("button_rune%d", index + 1))) continue;

        // Runes in the list carry their item type as a tag. One that cannot be pressed there is no
        // error, and the slot keeps what it has.
        if (hands_.await<UIRuneChange>() && hands_.pressTag(toInt(Item::getItemTypeFromRuneType(better)))) {
            const auto* detail = hands_.await<UIRuneInfo>();
            // The slot is asked again after the press, so a choice that the game accepted but did
            // not carry out ends in an error instead of passing unnoticed.
            if (detail && hands_.press(detail->getButton()) && slot.rune() != better) {
                throw GameError("the rune chosen for slot " + std::to_string(index + 1) + " did not go in");
            }
        }
        hands_.backOutTo(windows);
    }
}

}  // namespace vorthane::bot
