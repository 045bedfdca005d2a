/*
 * Plays the tutorial lessons on a test floor and in the main menu, and checks which texts are
 * read, where the finger points and when other touches get through. A test marks lessons as not
 * yet given with forget, lets them start, and then runs frames through step, which logs new texts
 * in read. waitForFinger and follow are built on step. Frames run by calling the driver directly
 * log nothing, so a test that needs the texts has to wait through the fixture's own helpers.
 */
#include "engine/widget/button.h"
#include "platform/net/game_net.h"
#include "play/game_driver.h"
#include "state/progress_info.h"
#include "text/tutorial.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/dungeon/ui_select_spell.h"
#include "ui/menu/ui_get_crystal.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using Step = TutorialStepBit;
using testing::ElementsAre;
using testing::IsSupersetOf;

class TutorialScenario : public testing::Test {
protected:
    static UITutorial& tutorial() { return uiLayer().getTutorial(); }
    static ProgressInfo& account() { return ProgressInfo::getInstance(); }
    static Player& hero() { return TestFloor::hero(); }

    /// Makes the account one that has had every lesson but these.
    static void forget(Step steps) {
        // Overwrites the whole mask: the given bits become 0 and the others 1. Lessons that an
        // earlier call had forgotten count as given again, so a test names all it wants in one
        // call.
        account().tutorialSteps = ~toInt(steps);
        // Some buttons, such as buttonInventory, stay hidden until their lesson, so they are set
        // up again for the new bits.
        uiLayer().initTutorialButton();
    }

    // Runs one frame, then the test's hook, then logs the text. A text that stays up for many
    // frames is logged once, but one that returns after another is logged again: A, A, B, A gives
    // A, B, A.
    void step() {
        game.step();
        if (everyFrame) everyFrame();
        const TextId message = tutorial().message();
        if (message != TextId::None && (read.empty() || read.back() != message)) read.push_back(message);
    }

    void waitForFinger() {
        for (int frame = 0; frame < patience && !tutorial().hasCursor(); ++frame) step();
        // Throws, because an ASSERT would leave only this helper, and callers go on to dereference
        // the finger's position.
        if (!tutorial().hasCursor()) throw std::runtime_error("no finger came");
    }

    /// Reads, and taps wherever the finger points, until these lessons are over.
    void follow(Step steps) {
        for (int frame = 0; frame < patience && !account().testTutorialStep(steps); ++frame) {
            step();
            // Between lessons or texts there may be no finger. Then nothing is tapped and the
            // frame just passes.
            if (const auto finger = tutorial().cursorPosition()) game.tapPoint(*finger);
        }
        // Tells a finished lesson from one that ran out of frames. It leaves only this helper, so
        // the calling test goes on after a failure.
        ASSERT_TRUE(account().testTutorialStep(steps));
    }

    /// Walks onto an item and sits through what that brings on.
    std::vector<TextId> pickUp(ItemType type) {
        // Cleared so that the result holds only what this item brought on.
        read.clear();
        // Goes back and forth between two cells: a hero at x 5 walks to 6, and from anywhere else
        // to 5.
        const Cell next{hero().cell.x == 5 ? 6 : 5, 5};
        TestFloor::addItem(next, type);
        game.tapCell(next);
        // A lesson may or may not come, so running out of the 4 is no failure. An item that needs
        // no explaining then returns an empty list.
        if (game.runUntil([] { return tutorial().isActive(); }, 4)) follow(tutorial().currentStep());
        game.waitForTurn();
        return read;
    }

    // The product is 2700 frames, after which a lesson that hangs becomes a failure.
    static constexpr int patience = 30 * 90;

    GameDriver game;
    std::vector<TextId> read;
    // Called by step after each frame when set. It lets a test act while follow is in control.
    std::function<void()> everyFrame;
};

TEST_F(TutorialScenario, TheFirstStepsFollowOneAnotherAndKeepOtherTouchesOut) {
    // Called before the run starts, so that the lessons are due as the floor opens.
    forget(Step::Welcome | Step::Move | Step::PanAndZoom | Step::SkipAndSearch);
    game.startRunOn();
    const Cell start = hero().cell;
    // This tap and the back key come before the finger does. The count below shows that the
    // opening texts still run in full up to the lesson on moving.
    game.tapPoint(game.screenPointOf({6, 5}));
    game.backKey();
    waitForFinger();
    EXPECT_EQ(read.size(), 8U);
    EXPECT_EQ(read.back(), Text::LessonMove);

    // A tap 150 to the left of the finger misses the target, and the overlay has to swallow it.
    game.tapPoint(*tutorial().cursorPosition() + engine::Vec2{-150, 0});
    game.advance(1);
    EXPECT_EQ(hero().cell, start);
    EXPECT_EQ(game.topWindow(), nullptr);
    game.tapPoint(*tutorial().cursorPosition());
    waitForFinger();
    EXPECT_NE(hero().cell, start);

    ASSERT_EQ(tutorial().currentStep(), Step::PanAndZoom);
    const Cell stood = hero().cell;
    const engine::Vec2 camera = dungeonView().position();
    // Dragging the map is what this lesson teaches, so the overlay has to let this touch through
    // while it is active.
    game.drag({400, 300}, {520, 300});
    EXPECT_NE(dungeonView().position(), camera);
    // Drops the earlier texts, so that the exact list below begins with the lesson on panning.
    read.clear();
    follow(Step::SkipAndSearch);
    EXPECT_THAT(read, ElementsAre(Text::LessonPanAndZoom, Text::LessonSkip, Text::LessonSearch));
    EXPECT_EQ(hero().cell, stood);
    EXPECT_FALSE(tutorial().isActive());
}

TEST_F(TutorialScenario, ARemovedOverlayLetsTouchesThroughAndAFreshOneStartsQuiet) {
    forget(Step::Welcome | Step::Move);
    game.startRunOn();
    waitForFinger();
    const Cell start = hero().cell;

    uiLayer().removeTutorial();
    game.settle();
    // findTutorial gives null when there is no overlay. The tutorial() call at the end goes
    // through getTutorial, which returns one again, and that one has to start inactive.
    EXPECT_EQ(uiLayer().findTutorial(), nullptr);
    game.tapCell({6, 5});
    game.waitForTurn();
    EXPECT_NE(hero().cell, start);
    EXPECT_FALSE(tutorial().isActive());
}

TEST_F(TutorialScenario, EachKindOfItemIsExplainedOnceAndInOrder) {
    forget(Step::Inventory | Step::Unidentified | Step::Potion | Step::Material);
    game.startRunOn();
    EXPECT_EQ(game.find("buttonInventory"), nullptr);

    // A pickup brings one lesson at most. The first potion is spent on explaining the inventory,
    // so the potion's own lesson comes with the next potion, and a third one explains nothing.
    EXPECT_THAT(pickUp(ItemType::HealingPotion), ElementsAre(Text::LessonInventory));
    EXPECT_NE(game.find("buttonInventory"), nullptr);
    EXPECT_THAT(pickUp(ItemType::Cudgel), ElementsAre(Text::LessonUnidentified, Text::LessonIdentify));
    EXPECT_THAT(pickUp(ItemType::HealingPotion), ElementsAre(Text::LessonPotion));
    EXPECT_THAT(pickUp(ItemType::HealingPotion), ElementsAre());
    EXPECT_THAT(pickUp(ItemType::Iron), ElementsAre(Text::LessonMaterial, Text::LessonCraftButton));
    EXPECT_NE(game.find("buttonCraft"), nullptr);
}

TEST_F(TutorialScenario, TheSkillIsTaughtAfterTheBlowAndWaitsOutOfTheWayUntilItCanBeUsed) {
    forget(Step::MeleeAttack | Step::Skill);
    game.startRunOn();
    account().monstersKilled = 1;
    hero().energy = 0;
    Actor& rat = TestFloor::addMonster({6, 5});
    // Enough hit points for the rat to outlive both the lesson's blow and the one struck later.
    rat.stats.hp = rat.stats.hpMax = 1000;
    game.tap("buttonSkip");
    follow(Step::MeleeAttack);
    game.waitForTurn();
    game.tap("buttonSkip");
    game.waitUntil("the skill lesson", [] { return tutorial().currentStep() == Step::Skill; });
    game.advance(1);

    // Without the energy for it, the skill cannot be pressed: the lesson lets the player go on meanwhile.
    EXPECT_FALSE(tutorial().isActive());
    // The lesson is still the current step, but it neither blocks touches nor points anywhere. The
    // blow at the rat below proves that the map can be used.
    EXPECT_FALSE(tutorial().hasCursor());
    EXPECT_NE(game.find("buttonSkill2"), nullptr);
    const int hp = rat.stats.hp;
    game.tapCell(rat.cell);
    game.waitForTurn();
    EXPECT_LT(rat.stats.hp, hp);

    // With the energy back the finger returns to the button.
    hero().updateEnergy(hero().getEnergyMax());
    follow(Step::Skill);
    EXPECT_THAT(read, IsSupersetOf({Text::LessonStrike, Text::LessonSkill, Text::LessonEnergy}));
    // Energy was filled up just before, so a lower value shows that following the finger really
    // used the skill.
    EXPECT_LT(hero().energy, hero().getEnergyMax());
}

TEST_F(TutorialScenario, AHeroWhoseWeaponHasNoSkillIsShownTheClassSkill) {
    forget(Step::Skill);
    game.startRunOn();
    // Without a weapon there is no weapon skill, and the lesson has to point at the class skill's
    // button instead.
    hero().unequipItem(*hero().getMainHand());
    ASSERT_EQ(hero().getWeaponSkill(), SkillId::None);
    account().monstersKilled = 1;
    Actor& rat = TestFloor::addMonster({6, 5});
    rat.stats.hp = rat.stats.hpMax = 1000;
    game.tap("buttonSkip");
    game.waitUntil("the skill lesson", [] { return tutorial().currentStep() == Step::Skill; });
    waitForFinger();
    EXPECT_EQ(tutorial().targetButton(), uiLayer().getButtonByName("buttonSkill2"));
    follow(Step::Skill);
}

TEST_F(TutorialScenario, AnEnemyOutOfReachBringsOutTheRangedButton) {
    forget(Step::RangedAttack);
    game.startRunOn(TestFloor::plainRoom(), HeroClassId::Hunter);
    const int arrows = hero().haveItemNum(hero().getArrow()->type);
    const Actor& rat = TestFloor::addMonster({8, 5});
    game.tap("buttonSkip");
    follow(Step::RangedAttack);
    // The lesson ends with the button pressed and no arrow gone. The tap on the rat then shoots,
    // which makes exactly one arrow less.
    game.settle();
    game.tapCell(rat.cell);
    game.waitForTurn();
    EXPECT_EQ(hero().haveItemNum(hero().getArrow()->type), arrows - 1);
}

TEST_F(TutorialScenario, HungerAndTheFirstSpellAreExplained) {
    forget(Step::Hunger | Step::Magic);
    game.startRunOn();
    // Puts the hero right at the level where the warning begins, so that one skipped turn is
    // enough to bring the lesson.
    hero().hunger = Player::needWarning;
    game.tap("buttonSkip");
    follow(Step::Hunger);

    EXPECT_EQ(game.find("buttonMagic"), nullptr);
    // Started by hand in place of learning a spell. The texts of both lessons gather in read, as
    // nothing clears it in between.
    tutorial().startTutorial(TutorialContext::SpellLearned);
    follow(Step::Magic);
    EXPECT_THAT(read, ElementsAre(Text::LessonHungry, Text::LessonStarving, Text::LessonEat, Text::LessonMagic));
    game.waitFor<UISelectSpell>();
}

TEST_F(TutorialScenario, ANewMageCastsItsFirstSpellFromTheQuickSlotBeforeTheBookIsTaught) {
    forget(Step::Magic);
    game.startRunOn(TestFloor::plainRoom(), HeroClassId::Mage);
    ASSERT_NE(hero().quickSpell, ItemType::None);
    Actor& rat = TestFloor::addMonster({8, 5});
    rat.stats.hp = rat.stats.hpMax = 1000;
    const int energy = hero().energy;

    // The button for the book stays hidden until its lesson, yet the quick slot has to work
    // without it.
    EXPECT_EQ(game.find("buttonMagic"), nullptr);
    game.tap("buttonMagic_slot");
    game.settle();
    game.tapCell(rat.cell);
    game.waitForTurn();
    EXPECT_LT(hero().energy, energy);
    EXPECT_LT(rat.stats.hp, 1000);
}

TEST_F(TutorialScenario, TheCraftLessonLeadsToTheWorkbench) {
    forget(Step::Craft);
    game.startRunOn();
    const RecipeInfo info = Item::getRecipeItemInfo(RecipeId::PlainWeapon);
    // Both materials of the plain weapon make it craftable, which brings the lesson on. The bench
    // has to open with that same recipe.
    TestFloor::give(info.materialA);
    TestFloor::give(info.materialB);
    follow(Step::Craft);
    EXPECT_EQ(game.waitFor<UICraftItem>().bench().recipe(), RecipeId::PlainWeapon);
}

TEST_F(TutorialScenario, TheCraftLessonStartsOnAShopFloorToo) {
    forget(Step::Craft);
    TestFloor::Picture room = TestFloor::plainRoom();
    // Puts a $ at x 4, next to the hero at x 5. He then walks onto it, so that the lesson has to
    // start while he stands there.
    room[5] = "#...$@....#";
    game.startRunOn(room);
    game.tapCell({4, 5});
    game.waitForTurn();
    ASSERT_EQ(hero().cell, (Cell{4, 5}));

    const RecipeInfo info = Item::getRecipeItemInfo(RecipeId::PlainWeapon);
    TestFloor::give(info.materialA);
    TestFloor::give(info.materialB);
    game.waitUntil("the craft lesson", [this] {
        // The condition runs a frame of its own through step, as the texts would not be logged
        // otherwise and the check of read.back() would fail.
        step();
        return tutorial().currentStep() == Step::Craft && tutorial().message() != TextId::None;
    });
    EXPECT_EQ(read.back(), Text::LessonCanCraft);

    // The craft button opens nothing in a shop, so the lesson has nothing more to point at and lets the player go.
    waitForFinger();
    game.tapPoint(*tutorial().cursorPosition());
    game.waitUntil("the lesson to let go", [this] {
        step();
        return !tutorial().isActive();
    });
    EXPECT_EQ(game.topWindow(), nullptr);
    game.tapCell({6, 5});
    game.waitForTurn();
    EXPECT_EQ(hero().cell, (Cell{6, 5}));
}

TEST_F(TutorialScenario, AnInterruptedLessonLetsThePlayerGoAndIsGivenAgainAfterARestart) {
    game.startRunOn();
    // Forgotten after the run has started, and started by hand below. The save is needed for the
    // restart at the end, which reads the account back with these lessons still due.
    forget(Step::Move | Step::PanAndZoom | Step::Magic);
    account().save();
    tutorial().startTutorial(TutorialContext::Dungeon);
    waitForFinger();
    // A message box over the lesson is the interruption.
    UIMessageBox::open(MessageBoxKind::Notice, "Trouble");
    game.tap(*game.waitFor<UIMessageBox>().getButton());
    game.settle();
    EXPECT_EQ(game.topWindow(), nullptr);

    // The lesson stays, out of the way: the map takes taps, the back key asks about leaving, and it does not start
    // over.
    EXPECT_EQ(tutorial().currentStep(), Step::Move);
    EXPECT_FALSE(tutorial().isActive());
    EXPECT_EQ(tutorial().message(), TextId::None);
    const Cell start = hero().cell;
    game.tapCell({6, 5});
    game.waitForTurn();
    EXPECT_NE(hero().cell, start);
    // Asking for the same kind of lesson again must not begin it anew.
    tutorial().startTutorial(TutorialContext::Dungeon);
    game.advance(2);
    EXPECT_EQ(tutorial().currentStep(), Step::Move);
    game.backKey();
    EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), MessageBoxKind::LeaveRun);
    // Closes the question about leaving, so that the run goes on.
    game.backKey();
    game.settle();

    // It gives way to a lesson of another kind, which would otherwise wait as long as the game runs.
    tutorial().startTutorial(TutorialContext::SpellLearned);
    EXPECT_EQ(tutorial().currentStep(), Step::Magic);
    // The interrupted lesson was never marked as given, which is why it comes again after the
    // restart.
    EXPECT_FALSE(account().testTutorialStep(Step::Move));
    game.restart();
    game.continueRun();
    waitForFinger();
    EXPECT_EQ(tutorial().currentStep(), Step::Move);
    EXPECT_EQ(tutorial().message(), Text::LessonMove);
}

TEST_F(TutorialScenario, ALessonWithNothingToPointAtLetsThePlayerGo) {
    game.startRunOn();
    forget(Step::RuneCollection);

    // There is no main menu to point at. No finger shows, and no tap is needed to let the player go.
    tutorial().startTutorial(TutorialContext::MainMenu);
    bool fingerShown = false;
    game.waitUntil("the lesson to let go", [&fingerShown] {
        // Remembers a finger even if it shows for a single frame, since the state after the wait
        // could not tell.
        fingerShown = fingerShown || tutorial().hasCursor();
        return tutorial().message() == TextId::None && !tutorial().isActive();
    });
    EXPECT_FALSE(fingerShown);
    EXPECT_EQ(tutorial().currentStep(), Step::RuneCollection);
    // Letting the player go does not count as having given the lesson, so it stays due.
    EXPECT_FALSE(account().testTutorialStep(Step::RuneCollection));
    const Cell start = hero().cell;
    game.tapCell({6, 5});
    game.waitForTurn();
    EXPECT_NE(hero().cell, start);
}

constexpr Step menuLessons = Step::MemoryBox | Step::RuneCollection | Step::RecipeBook | Step::ClassChoice;

class MenuTutorialScenario : public TutorialScenario {
protected:
    /// A lesson that ends on a screen leaves the player to go back to the menu for the next.
    void followMenuLessons() {
        // The order matters: the assertion below expects the lessons to come up exactly as listed
        // here.
        for (const Step lesson : {Step::MemoryBox, Step::RuneCollection, Step::RecipeBook, Step::ClassChoice}) {
            game.waitUntil(
                "the next lesson",
                [this] {
                    // The back key is pressed only when no lesson is active, the layer takes input
                    // and another screen covers the menu. Pressed in the menu itself, it would
                    // leave the place where the next lesson starts.
                    if (!tutorial().isActive() && !uiLayer().isBlocked() && !game.topWindow<UIMainmenu>())
                        game.backKey();
                    return tutorial().isActive();
                },
                60);
            ASSERT_EQ(tutorial().currentStep(), lesson);
            follow(lesson);
        }
        // The lesson on choosing a class ends in a new run, so the wait is for the hero's first
        // turn.
        game.waitForTurn();
    }
};

TEST_F(MenuTutorialScenario, AnEmptyHandedAccountIsStillLedToItsNextRun) {
    forget(menuLessons);
    uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());
    game.settle();
    followMenuLessons();
    // With nothing to level up, the rune and recipe lessons still have to reach their closing
    // texts.
    EXPECT_THAT(read, IsSupersetOf({Text::LessonRunesClosing, Text::LessonRecipesClosing, Text::LessonEnter}));
    EXPECT_THAT(read, testing::Not(testing::Contains(Text::LessonBoxWaits)));
}

TEST_F(MenuTutorialScenario, TheFirstBoxIsOpenedAndWhatItHeldIsLevelledUpAndWorn) {
    forget(menuLessons);
    uiLayer().gameNet().prepareNewBox(0, NewBoxKind::NormalEndOfRun);
    uiLayer().sendPacket();
    game.waitFor<UIGetCrystal>();
    uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());
    // Taps through the fingers until the text about hurrying the box is up. The loop stops before
    // tapping that one, as the clock has to be moved first.
    for (waitForFinger(); tutorial().message() != Text::LessonHurryBox; waitForFinger()) {
        game.tapPoint(*tutorial().cursorPosition());
    }
    // With ten minutes left, a new account can pay for the rest and for all that the box holds.
    game.skipClock(account().getTimerValue(0) - 600);
    // The box's second recipe is on another tab. Turning to it makes the lesson buy a second level.
    everyFrame = [] {
        UICraftList* book = UICraftList::getInstance();
        // Acts between the first and the second purchase: exactly one entry is 0 then, and two are
        // at the end, as checked below. Once the second level is bought the tab is left alone, and
        // the check of the current tab keeps it from being turned again on each frame.
        if (book && book->currentTab() != RecipeKind::Armor && std::ranges::count(account().recipeLevel, 0) == 1) {
            book->onTabChanged(RecipeKind::Armor);
        }
    };
    followMenuLessons();

    EXPECT_THAT(read, IsSupersetOf({Text::LessonHurryBox, Text::LessonPickRune, Text::LessonRunesClosing,
                                    Text::LessonPickRecipe, Text::LessonRecipesClosing, Text::LessonEnter}));
    EXPECT_GT(account().getAdvRuneNum(), 0);
    EXPECT_EQ(std::ranges::count(account().recipeLevel, 0), 2);
}

}  // namespace
}  // namespace vorthane
