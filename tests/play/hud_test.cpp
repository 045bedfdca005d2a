/*
 * Drives the display around the map in a running game and checks what it shows and what its
 * controls let through. HudTest starts a Warrior in the plain room; its tests then change the hero
 * or call uiLayer() directly, and run frames where the display needs time to catch up. Widgets are
 * mostly held by reference and read again after a change, so a test sees the same widget follow
 * the game's state.
 */
#include "engine/text/label.h"
#include "engine/widget/button.h"
#include "engine/widget/loading_bar.h"
#include "play/game_driver.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/buff_type_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "text/log.h"
#include "text/sounds.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_view_info.h"
#include "ui/hud/buff_row.h"
#include "ui/hud/log_sentence.h"
#include "ui/hud/message_log.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/popup/ui_message_box.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct HudTest : testing::Test {
    HudTest() { game.startRunOn(); }

    static Player& hero() { return TestFloor::hero(); }

    /// Holds a finger on a cell until the buttons come up, slides it onto one and lifts it.
    void longPress(Cell cell, std::string_view button) {
        engine::EventDispatcher& events = engine::director().events();
        events.touchBegan(game.screenPointOf(cell));
        game.advance(1);
        // Looked up only after the wait, because it is the held finger that brings the button up.
        const engine::Node& target = game.get(button);
        events.touchMoved(target.toWorld(target.centre()));
        events.touchEnded(target.toWorld(target.centre()));
        game.step();
    }

    GameDriver game;
};

// A ten that has begun counts as a whole one: 37 turns make 4 pips, 87 make 9, split into 5 and 4,
// and 125 make 13, shown as a ten and 3. A permanent buff gets no pictures at all.
TEST(TurnDigits, CountTensOfTurnsInPipsOfFive) {
    EXPECT_EQ(TurnDigits::of(37), (TurnDigits{"", "buff_turninfo_04", ""}));
    EXPECT_EQ(TurnDigits::of(87), (TurnDigits{"", "buff_turninfo_05", "buff_turninfo_04"}));
    EXPECT_EQ(TurnDigits::of(125), (TurnDigits{"buff_turninfo_10", "buff_turninfo_03", ""}));
    EXPECT_EQ(TurnDigits::of(permanentBuffTurns), TurnDigits{});
}

// There is no expectation here: a missing picture becomes one of the driver's problems, and its
// destructor fails the test. Steps of 10 turns suffice because the pictures count in tens.
TEST_F(HudTest, EveryBuffAndEveryCountHasItsPictures) {
    for (int type = 0; type < buffTypeCount; ++type) uiLayer().showBuffIcon(BuffType{type}, 10);
    for (int turns = 0; turns < 1200; turns += 10) uiLayer().showBuffIcon(BuffType::Slow, turns);
    game.step();
}

TEST_F(HudTest, BarsCreepToTheirValueAndStopThere) {
    const auto& bar = game.get<engine::LoadingBar>("barHP");
    hero().updateHP(hero().stats.hpMax / 2);
    // No frame has run since the loss, so the bar must still be near full although the hero has
    // only half his hit points.
    EXPECT_GT(bar.percent(), 90);
    game.advance(2);
    // Worked out from the real hit points rather than taken as 50, since halving an odd maximum
    // rounds down.
    EXPECT_FLOAT_EQ(bar.percent(),
                    100.F * static_cast<float>(hero().stats.hp) / static_cast<float>(hero().stats.hpMax));
    // The creeping runs as an action on the bar's parent, and none may be left once the value is
    // reached.
    EXPECT_FALSE(bar.parent()->hasActions());
}

TEST_F(HudTest, TappingAnIconListsTheNeedsAndBuffsWithoutMovingTheHero) {
    // The warning limit is inclusive: hunger exactly on it is listed, while tiredness one below it
    // is not.
    hero().updateHunger(Player::needWarning);
    hero().updateTiredness(Player::needWarning - 1);
    hero().addBuff(BuffType::Firefly, 100);
    hero().addBuff(BuffType::Slow, 100);
    hero().removeBuff(BuffType::Firefly);
    game.advance(1);
    const Cell start = hero().cell;

    const engine::Vec2 firstIcon = game.get("barHP").parent()->toWorld({35, 485});
    game.tapPoint(firstIcon);
    EXPECT_THAT(game.visibleText(), AllOf(HasSubstr("Hungry\n"), Not(HasSubstr("Tired\n")),
                                          HasSubstr(getText(buffTypeRow(BuffType::Slow).name) + "\n")));
    // With the list open, this tap may only close it; otherwise it would send the hero walking to
    // {6, 5}.
    game.tapCell({6, 5});
    game.advance(1);
    EXPECT_EQ(game.find("Image_1"), nullptr);
    EXPECT_EQ(hero().cell, start);
}

TEST_F(HudTest, TheLogKeepsTheLastFourLines) {
    for (const char* line : {"a", "b", "c", "d", "e"}) uiLayer().log(line, LogColor::White);
    // An empty text must add no line, or "e" would not come first below, where the newest line
    // leads.
    uiLayer().log(TextId::None);
    game.advance(1);
    EXPECT_THAT(uiLayer().messageLog().lines(), ElementsAre("e", "d", "c", "b"));
    // The widget of the line that dropped out must go as well, not just its text.
    EXPECT_EQ(uiLayer().messageLog().children().size(), MessageLog::mostLines);
}

TEST_F(HudTest, LogSentencesTakeTheFormThatTheirNamesNeed) {
    const int you = toInt(ActorKind::Hero);
    const int rat = toInt(ActorKind::CellarRat);
    // The first number names the one acted upon and the second the one who acts, so this reads as
    // the rat attacking the hero. Sentences with a single name pass -1 for the second.
    EXPECT_THAT(composeLogSentence(Text::LogCreatureAttacks, you, rat, nullptr).text,
                testing::MatchesRegex("The .*at attacks you."));
    EXPECT_THAT(composeLogSentence(Text::LogCreatureKills, you, rat, nullptr).text,
                testing::StartsWith("You fall to the"));

    const ItemPtr sword = Item::createItem(ItemType::ShortSword);
    // Composes the sentence anew on each call, so that it follows the change of `identified`: the
    // required strength is told only for an identified item.
    const auto upgraded = [&] {
        return composeLogSentence(Text::LogUpgradedLighter, toInt(sword->type), -1, sword.get());
    };
    sword->identified = false;
    EXPECT_THAT(upgraded().text, Not(HasSubstr("strength")));
    sword->identified = true;
    EXPECT_THAT(upgraded().text, HasSubstr(std::to_string(sword->getRequiredStrength()) + " strength"));
    EXPECT_EQ(upgraded().color, LogColor::Green);

    const auto name = [](ItemType type) { return Item::getNameTextByItemType(type); };
    EXPECT_THAT(
        composeLogSentence(Text::LogBecameArtifact, toInt(ItemType::ShortSword), toInt(ItemType::Greatsword), nullptr)
            .text,
        testing::AllOf(HasSubstr(name(ItemType::ShortSword)), HasSubstr(name(ItemType::Greatsword))));
    EXPECT_THAT(composeLogSentence(Text::LogStructureEmpty, toInt(StructureKind::GlassChest), -1, nullptr).text,
                HasSubstr("Glass Chest"));
    const LogSentence atLimit =
        composeLogSentence(Text::LogSpellAtLimit, toInt(ItemType::HealElderScroll), -1, nullptr);
    EXPECT_THAT(atLimit.text, HasSubstr(getText(Item::getNameTextIDByItemType(ItemType::HealElderScroll, true))));
    EXPECT_EQ(atLimit.color, LogColor::Red);
}

TEST_F(HudTest, SoundObeysTheOption) {
    // A sound that plays answers with a number from 0 up, and -1 means that nothing was played.
    EXPECT_GE(uiLayer().playSoundFX(Text::ClickSound), 0);
    ProgressInfo::getInstance().effectsOn = false;
    EXPECT_EQ(uiLayer().playSoundFX(Text::ClickSound), -1);
}

TEST_F(HudTest, ACoolingSkillStaysDisabledWhenTheButtonsSlideBack) {
    const engine::Button& skill = *uiLayer().getButtonByName("buttonSkill2");
    ASSERT_TRUE(skill.isEnabled());
    uiLayer().updateSkillCoolTimeAnimation(SkillButton::Class, 2);
    uiLayer().setAllButtonEnabled(false);
    // Enabling all buttons must pass over a skill that is still cooling; only a cooling time of 0
    // brings it back.
    uiLayer().setAllButtonEnabled(true);
    EXPECT_FALSE(skill.isEnabled());
    uiLayer().updateSkillCoolTimeAnimation(SkillButton::Class, 0);
    EXPECT_TRUE(skill.isEnabled());
}

TEST_F(HudTest, TheMissileButtonShowsOnlyWhileThereIsSomethingToShoot) {
    const engine::Button& shoot = *uiLayer().getButtonByName("buttonRangeAttack");
    const engine::Label& count = shoot.parent()->get<engine::Label>("Text_1");
    // Refreshes first, then pairs the button's visibility with the count, where an empty string
    // stands for a hidden label. A bow without arrows thus gives {false, "0"}: the count shows but
    // the button does not.
    const auto shows = [&] {
        uiLayer().updateRangeAttack();
        return std::pair(shoot.isVisible(), count.isVisible() ? count.text() : "");
    };
    // The hero may start with a missile weapon readied, which would spoil the first case.
    if (const Item* readied = hero().equipment[EquipmentSlot::Missile]) hero().unequipItem(*readied);
    EXPECT_EQ(shows(), std::pair(false, std::string())) << "nothing readied";

    hero().equipItem(TestFloor::give(ItemType::ShortBow), EquipmentSlot::Missile);
    EXPECT_EQ(shows(), std::pair(false, std::string("0"))) << "a bow without arrows";
    TestFloor::give(ItemType::WoodenArrow, 4);
    EXPECT_EQ(shows(), std::pair(true, std::string("4")));
    EXPECT_TRUE(shoot.isEnabled());
}

TEST_F(HudTest, TheMissileCountFollowsDartsThatComeAndGo) {
    Item& darts = TestFloor::give(ItemType::Dart, 3);
    darts.setIdentified(true, false);
    hero().equipItem(darts, EquipmentSlot::Missile);
    const engine::Label& count = uiLayer().getButtonByName("buttonRangeAttack")->parent()->get<engine::Label>("Text_1");
    // Read from the label rather than assumed to be 3. Unlike the test above, this one never calls
    // updateRangeAttack, so picking up and removing a dart must refresh the count by themselves.
    const std::string before = count.text();

    TestFloor::addItem({6, 5}, ItemType::Dart).setIdentified(true, false);
    game.tapCell({6, 5});
    game.waitForTurn();
    ASSERT_EQ(hero().cell, (Cell{6, 5}));
    EXPECT_EQ(count.text(), std::to_string(std::stoi(before) + 1));

    hero().removeFromBag(*hero().haveItem(ItemType::Dart));
    EXPECT_EQ(count.text(), before);
}

TEST_F(HudTest, ALongPressLooksAtACellOrShutsItsDoor) {
    Structure& door = TestFloor::addStructure({6, 5}, StructureKind::Door);
    door.activate(hero());
    ASSERT_TRUE(door.isOpenedDoor());
    longPress(door.cell, "buttonShutDoor");
    game.waitUntil("the door to shut", [&] { return !door.isOpenedDoor(); });
    // Lets the turn pass before the next long press.
    game.waitForTurn();

    longPress({4, 5}, "buttonLook");
    game.waitFor<UIViewInfo>();
}

TEST_F(HudTest, NeitherTouchesNorTheBackKeyGetThroughAChangeOfScreen) {
    game.tap("buttonInventory");
    // This tap and the back key arrive while the inventory is still opening. Let through, they
    // could leave two windows or none instead of one.
    game.tap("buttonInventory");
    game.backKey();
    game.waitFor<UIInventory>();
    EXPECT_EQ(uiLayer().popupCount(), 1);
}

TEST_F(HudTest, AnUnreadableFloorSetsTheRunAsideAndSaysSo) {
    // Points the second floor at the hero's own object, so what is found under that number is no
    // floor and loading it fails.
    GameData::getInstance()->floorOID[1] = hero().getOID();
    dungeonView().initializeDungeonView(1, TileType::StairsUp);
    game.waitFor<UIMessageBox>();
    EXPECT_THAT(game.visibleText(), HasSubstr("set aside"));
    EXPECT_FALSE(GameData::checkIfExistSavedData());
    game.tap("buttonOk");
    game.waitFor<UIMainmenu>();
    // With the broken run out of the way, a new one must start as usual.
    game.startRun();
}

}  // namespace
}  // namespace vorthane
