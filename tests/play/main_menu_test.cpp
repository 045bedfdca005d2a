/*
 * Walks from the title through the main menu and the class choice into a run, and checks which
 * window opens next and what the stored progress allows. Tests write into the shared ProgressInfo
 * directly, then openMenu gets past the title, and openClassPage and waitForRun lead on from
 * there. Order matters: openMenu overwrites the best floor, so another value is set after it, and
 * the test that restarts with changed progress saves it first. Windows are told apart by type and
 * counted through uiLayer, where the main menu itself counts as one.
 */
#include "engine/text/label.h"
#include "engine/widget/button.h"
#include "engine/widget/page_view.h"
#include "play/game_driver.h"
#include "rules/hero/player.h"
#include "server/store.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "ui/menu/main_menu_badge.h"
#include "ui/menu/ui_get_rune_animation.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_mainmenu_popup.h"
#include "ui/menu/ui_rune_change.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/menu/ui_select_class2.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

using testing::HasSubstr;

ProgressInfo& progress() {
    return ProgressInfo::getInstance();
}

class MainMenu : public testing::Test {
protected:
    // Sets the best floor even when called without an argument, which resets it to 0. The value is
    // written before the title is left, so the menu opens with it. The tap comes a tenth of a
    // second after the title's pause has ended.
    void openMenu(int bestFloor = 0) {
        progress().maxGroundLevel[toIndex(GameMode::Normal)] = bestFloor;
        game.advance(UITitle::pauseSeconds + 0.1F);
        game.tapPoint({300, 300});
        game.waitFor<UIMainmenu>();
    }

    // Waits for the menu anew at each press, so it can be used right after another window has
    // closed.
    void press(MainMenuButton button) { game.tap(*game.waitFor<UIMainmenu>().getButton(button)); }

    UISelectClass2& openClassPage(std::string_view card) {
        game.waitFor<UISelectClass1>();
        game.tap(card);
        return game.waitFor<UISelectClass2>();
    }

    // The windows have to be gone before the wait for the hero's turn, since a run only starts
    // behind them.
    void waitForRun() {
        game.waitUntil("the run", [] { return uiLayer().popupCount() == 0; });
        game.waitForTurn();
    }

    GameDriver game;
};

TEST_F(MainMenu, OfTwoFingersOnlyTheFirstToLiftCounts) {
    openMenu();
    press(MainMenuButton::Start);
    game.waitFor<UISelectClass1>();
    const engine::Node& close = game.get("closeButton");
    const engine::Node& card = game.get("class1Button/classButton");
    // Both points are taken before any touch, because the first finger to lift closes the window
    // that holds the two buttons.
    const std::array points{close.toWorld(close.centre()), card.toWorld(card.centre())};

    engine::EventDispatcher& events = engine::director().events();
    // Both fingers are down before either lifts. Finger 0 leaves the close button first and closes
    // the window; finger 1 then lifts over a class card and must not open it, so only the main
    // menu remains.
    for (const int finger : {0, 1}) events.touchBegan(points[finger], finger);
    for (const int finger : {0, 1}) events.touchEnded(points[finger], finger);
    game.settle();
    EXPECT_TRUE(game.topWindow<UIMainmenu>());
    EXPECT_EQ(uiLayer().popupCount(), 1);
}

TEST_F(MainMenu, ANewRunGoesThroughTheClassChoiceAndTheDoor) {
    openMenu(5);
    EXPECT_EQ(progress().getPrevMaxGroundLevel(), 5);
    press(MainMenuButton::Start);
    openClassPage("class2Button/classButton");
    game.tap("class2Panel/enterButton");
    // The back key comes while the door is still opening. It must not call the run off, which
    // waitForRun goes on to expect.
    game.backKey();
    EXPECT_EQ(GameData::getInstance(), nullptr) << "the door has yet to open";

    waitForRun();
    EXPECT_EQ(Player::getInstance()->heroClass, HeroClassId::Mage);
}

TEST_F(MainMenu, ASavedRunIsOfferedAndContinuesOnItsFloor) {
    // Leaves a saved run behind: the restart drops the running game but keeps what was stored.
    game.startRun(HeroClassId::Thief, 2);
    game.restart();
    openMenu();
    press(MainMenuButton::Start);
    EXPECT_EQ(UIMainmenuPopup::getInstance(), &game.waitFor<UIMainmenuPopup>());
    // A point in the corner of the screen, outside the popup.
    game.tapPoint({5, 5});
    game.settle();
    EXPECT_EQ(UIMainmenuPopup::getInstance(), nullptr) << "a touch outside it closes it";

    press(MainMenuButton::Start);
    game.waitFor<UIMainmenuPopup>();
    game.tap("Button_1_0");
    game.backKey();
    waitForRun();
    EXPECT_EQ(Player::getInstance()->heroClass, HeroClassId::Thief);
    EXPECT_EQ(GameData::getInstance()->currentFloorIndex, 2);
}

TEST_F(MainMenu, EitherArrowSwitchesTheModeAndHardModeNeedsTheEnding) {
    // Floor 29 is not yet enough for hard mode; only clearedFloor, set further down, opens it.
    openMenu(29);
    // There are two modes, so either arrow goes to the other one. Pressing each arrow twice
    // returns to Normal, which gives the second arrow the same start as the first.
    for (const MainMenuButton arrow : {MainMenuButton::PreviousMode, MainMenuButton::NextMode}) {
        press(arrow);
        EXPECT_EQ(progress().gameMode, GameMode::Hard);
        press(arrow);
        EXPECT_EQ(progress().gameMode, GameMode::Normal);
    }
    press(MainMenuButton::NextMode);
    press(MainMenuButton::Start);
    EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), MessageBoxKind::Notice);
    game.backKey();

    // Written while the menu is open: the next press of Start has to see the new value without the
    // menu being opened again.
    progress().maxGroundLevel[toIndex(GameMode::Normal)] = ProgressInfo::clearedFloor;
    press(MainMenuButton::Start);
    openClassPage("class4Button/classButton");
}

TEST_F(MainMenu, FullBoxSlotsAskBeforeARun) {
    // The slots are filled before the menu opens, so it shows them from the start. No opening time
    // is set, so no box has finished a wait.
    for (int slot = 0; slot < boxSlotCount; ++slot) progress().boxSlots[slot] = {.type = ItemType::MemoryDust};
    openMenu();
    EXPECT_EQ(game.get<engine::Label>("FileNode_1_0_0/Text_1").text(), "6");
    EXPECT_EQ(game.find("M_crystal_2_2"), nullptr) << "none of them has finished a wait";

    press(MainMenuButton::Start);
    // The box only asks: its default button leads on to the class choice.
    game.tap(*game.waitFor<UIMessageBox>().getButton());
    game.waitFor<UISelectClass1>();
}

TEST_F(MainMenu, ACouponIsEnteredFromTheMenuWhileTheServerHasOneOpen) {
    constexpr int couponMedals = 70;
    // The coupon goes straight into the server's database, ahead of the restart, so that the menu
    // opened afterwards can find it.
    server::Store(game.databasePath()).addCoupon("MENU123456", couponMedals);
    // Has to be saved before the restart, as the progress is loaded again afterwards.
    progress().setTutorialStep(TutorialStepBit::ClassChoice);
    progress().save();
    game.restart();
    openMenu();
    ASSERT_TRUE(game.waitFor<UIMainmenu>().getButton(MainMenuButton::Coupon)->isVisible());

    // Read before the coupon is used, so the check holds for any starting sum: 30 medals would
    // have to become 100.
    const int medals = progress().medals;
    press(MainMenuButton::Coupon);
    game.waitFor<UIMessageBox>();
    game.type("MENU123456");
    game.tap("buttonYes");
    game.waitFor<UIGetRuneAnimation>();
    EXPECT_EQ(progress().medals, medals + couponMedals);

    game.backKey();
    game.settle();
    // The only coupon is used up, so the button has to go.
    EXPECT_FALSE(game.waitFor<UIMainmenu>().getButton(MainMenuButton::Coupon)->isVisible());
}

TEST_F(MainMenu, BadgesCountWhatIsReady) {
    const int now = ServerTime::getSeconds();
    // Both times lie one second ahead, so nothing may count yet. Skipping one second makes them
    // equal to the clock, which shows that the exact second already counts as ready.
    progress().boxSlots[0] = {.type = ItemType::MemoryDust, .openAt = now + 1};
    progress().nextFreeRewardTime = now + 1;
    for (const MainMenuBadge badge : mainMenuBadges) EXPECT_EQ(countBadge(badge), 0) << toInt(badge);

    game.skipClock(1);
    EXPECT_EQ(countBadge(MainMenuBadge::MemoryBoxes), 1);
    EXPECT_TRUE(hasFinishedBox());
    EXPECT_EQ(countBadge(MainMenuBadge::FreeReward), 1);

    progress().monstersKilled = 100000;
    EXPECT_EQ(countBadge(MainMenuBadge::Achievements), 1);

    // Starting runes and common recipes have no levels to gain.
    progress().runeCount.fill(1);
    progress().recipeCount.fill(1);
    // With one copy of each, a rune that is not owned can be gained, while an owned one cannot
    // rise. The badge therefore has to equal the number of runes marked notOwned.
    EXPECT_EQ(countBadge(MainMenuBadge::Runes), std::ranges::count(progress().runeLevel, ProgressInfo::notOwned));
    EXPECT_THAT(countBadge(MainMenuBadge::Recipes), testing::AllOf(testing::Gt(0), testing::Lt(recipeCount)));
}

TEST_F(MainMenu, ClassesAndRuneSlotsOpenWithTheBestFloor) {
    openMenu(4);
    press(MainMenuButton::Start);
    game.waitFor<UISelectClass1>();
    // The label names 6 although a stored best floor of 5 opens the class, as the later part of
    // this test shows.
    EXPECT_THAT(game.get<engine::Label>("class2Button/classLabel").text(), HasSubstr("6"));
    game.tap("class2Button/classButton");
    // A tap on a locked card must not start a change of windows.
    EXPECT_FALSE(uiLayer().isBlocked());

    openClassPage("class1Button/classButton");
    EXPECT_FALSE(game.get<engine::Button>("class1Panel/button_rune2").isEnabled());
    // The panels of the other classes belong to the same window, so the mage's button can be
    // checked from the warrior's page.
    EXPECT_FALSE(game.get<engine::Button>("class2Panel/enterButton").isEnabled());
    EXPECT_EQ(game.get<engine::Label>("class4Panel/rune1Label").text(),
              game.get<engine::Label>("class4Panel/rune3Label").text())
        << "the hunter's rune is a secret until the class is earned";

    // The floor is raised while the page is open, then the page is left and opened again so that
    // it takes up the new value.
    progress().maxGroundLevel[toIndex(GameMode::Normal)] = 5;
    game.backKey();
    openClassPage("class1Button/classButton");
    EXPECT_TRUE(game.get<engine::Button>("class2Panel/enterButton").isEnabled());
    game.tap("class1Panel/button_rune2");
    game.waitFor<UIRuneChange>();
}

TEST_F(MainMenu, ACardsNamePlateOpensItsPageAndALockedOneDoesNothing) {
    openMenu(5);
    press(MainMenuButton::Start);
    game.waitFor<UISelectClass1>();
    game.tap("class3Button/classLabel");
    // Best floor 5 opens the second class but not the third.
    EXPECT_EQ(game.topWindow<UISelectClass2>(), nullptr) << "the thief is still locked";

    game.tap("class2Button/classLabel");
    game.waitFor<UISelectClass2>();
    // Pages count from 0, so the second class is on page 1.
    EXPECT_EQ(game.get<engine::PageView>("pageView").currentPage(), 1);
}

TEST_F(MainMenu, ADragTurnsTheClassPagesAndTheBackKeyRetracesTheWay) {
    openMenu();
    press(MainMenuButton::Start);
    openClassPage("class1Button/classButton");
    // A drag of 100 points to the left brings the next page.
    game.drag({500, 360}, {400, 360});
    EXPECT_EQ(game.get<engine::PageView>("pageView").currentPage(), 1);
    // The markers are named from 1 and the pages counted from 0, so page 1 lights pageMarker2.
    EXPECT_EQ(game.get("pageMarker2").color(), engine::white);
    EXPECT_NE(game.get("pageMarker1").color(), engine::white);

    // One window is left per press, from the page to the cards, the menu and the title. Each is
    // awaited before the next press.
    game.backKey();
    game.waitFor<UISelectClass1>();
    game.backKey();
    game.waitFor<UIMainmenu>();
    EXPECT_TRUE(uiLayer().isPlaySoundBGNow());
    game.backKey();
    game.waitFor<UITitle>();
}

}  // namespace
}  // namespace vorthane
