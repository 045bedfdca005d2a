/*
 * Starts the whole game at its title and follows it into the menu, the prologue, the first
 * lessons, a saved run that is refused, and the ending. The tests move on by waiting for a window
 * and tapping, then read the account's progress and ask whether a saved run still exists. Progress
 * belongs to the account and outlives a run, while GameData is there only once a run has begun. A
 * new or restarted game has to be taken through passTitle before it shows anything else.
 */
#include <filesystem>
#include <fstream>

#include "engine/widget/button.h"
#include "play/game_driver.h"
#include "rules/hero/player.h"
#include "runtime/floor_travel.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/settings.h"
#include "ui/menu/ui_ending.h"
#include "ui/menu/ui_game_over.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_mainmenu_popup.h"
#include "ui/menu/ui_prologue.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using testing::HasSubstr;

constexpr engine::Vec2 anywhere{300, 300};
// The longest wait for the ending when nobody hurries it. With a finger held down a tenth of it,
// 7, has to be enough.
constexpr float wholeStorySeconds = 70;

ProgressInfo& progress() {
    return ProgressInfo::getInstance();
}

void passTitle(GameDriver& game) {
    game.waitFor<UITitle>();
    // Goes 0.1 past the title's pause, since a tap during the pause is ignored.
    game.advance(UITitle::pauseSeconds + 0.1F);
    game.tapPoint(anywhere);
}

/// Plays the prologue under a held finger, and waits for the first floor.
void hurryThroughPrologue(GameDriver& game) {
    game.waitFor<UIPrologue>();
    // The touch is not ended until the run exists. Holding it is what gets the story done within
    // the limit of 2.
    engine::director().events().touchBegan(anywhere);
    game.waitUntil(
        "the first run", [] { return GameData::getInstance() != nullptr; }, 2);
    engine::director().events().touchEnded(anywhere);
    game.settle();
}

/// Restarts the game with its run file overwritten by noise.
void restartWithRuinedRun(GameDriver& game) {
    // The game has to be closed while its files are overwritten, so that the launch below reads
    // the noise.
    game.quit();
    for (const auto& file : std::filesystem::directory_iterator(settings().saveFolder)) {
        const std::string name = file.path().filename().string();
        // The account's own file also begins with "gamedata". Skipping it ruins the run alone and
        // leaves the progress readable.
        if (!name.starts_with("gamedata") || name.starts_with(ProgressInfo::fileName)) continue;
        // As long as the file it replaces, so that the length does not give the damage away.
        const std::string noise(file.file_size(), 'x');
        std::ofstream(file.path(), std::ios::binary) << noise;
    }
    game.launch();
}

void expectLostRunNotice(GameDriver& game) {
    game.waitFor<UIMessageBox>();
    EXPECT_THAT(game.visibleText(), HasSubstr("set aside"));
    EXPECT_FALSE(GameData::checkIfExistSavedData());
    // Empties the list of what was reported about the refused run, as a report is expected here.
    game.problems.take();
    game.backKey();
    game.waitFor<UIMainmenu>();
}

TEST(Title, IgnoresTapsUntilItsPromptShows) {
    GameDriver game;
    game.tapPoint(anywhere);
    // A tap that counted would have started the way to the next screen and blocked the layer.
    EXPECT_FALSE(uiLayer().isBlocked());
    EXPECT_THAT(game.visibleText(), testing::Not(HasSubstr("to begin")));

    passTitle(game);
    EXPECT_THAT(game.visibleText(), HasSubstr("to begin"));
    game.waitFor<UIMainmenu>();
}

TEST(Title, TheBackKeyAsksBeforeQuitting) {
    GameDriver game;
    game.backKey();
    EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), MessageBoxKind::QuitApplication);
}

TEST(Title, GoesToTheMenuForGoodWhenTheFirstRunIsGone) {
    GameDriver game({.tutorialSeen = false});
    // The prologue counts as seen but no run is saved, as after a first run that is gone. The
    // title then has to choose the menu over the prologue.
    progress().setTutorialStep(TutorialStepBit::PrologueSeen);
    passTitle(game);
    game.waitFor<UIMainmenu>();
    EXPECT_TRUE(progress().testTutorialStep(TutorialStepBit::MainMenuReached));
}

TEST(Prologue, LeftEarlyItIsNotSeenAndTheTitleHasItsMusic) {
    GameDriver game({.tutorialSeen = false});
    passTitle(game);
    game.waitFor<UIPrologue>();
    game.tapPoint(anywhere);
    game.advance(5);
    game.backKey();

    game.waitFor<UITitle>();
    EXPECT_TRUE(uiLayer().isPlaySoundBGNow());
    // Passing the title again leads back to the prologue, which shows that leaving it early did
    // not mark it as seen.
    passTitle(game);
    game.waitFor<UIPrologue>();
    EXPECT_FALSE(GameData::checkIfExistSavedData());
}

TEST(Prologue, StartsAFirstRunThatARestartResumesWhateverIdsAnEarlierRunUsed) {
    GameDriver game({.tutorialSeen = false});
    // Starts the id counter high, as if earlier runs had used up the lower ids. The saved run
    // still has to load after the restart.
    progress().nextOID[0] = 50000;
    passTitle(game);
    hurryThroughPrologue(game);
    EXPECT_TRUE(progress().testTutorialStep(TutorialStepBit::PrologueSeen));

    game.restart();
    passTitle(game);
    game.settle();
    // No window may be open: the title resumes the first run directly, without a stop at the menu.
    ASSERT_EQ(uiLayer().topPopup(), nullptr);
    EXPECT_EQ(Player::getInstance()->heroClass, HeroClassId::Warrior);
    EXPECT_EQ(GameData::getInstance()->currentFloorIndex, 0);
}

TEST(Prologue, LeadsANewPlayerThroughTheFirstLessonsOnTheFirstFloor) {
    using enum TutorialStepBit;
    GameDriver game({.tutorialSeen = false});
    passTitle(game);
    hurryThroughPrologue(game);

    // Taps wherever the finger points, as a new player would.
    const UITutorial& tutorial = uiLayer().getTutorial();
    const Cell start = Player::getInstance()->cell;
    // Ends when the lessons are done or after 120 in steps of 0.1, which is 1200 rounds. Running
    // out of time is not a failure by itself, so the condition is checked once more after the
    // loop.
    for (float waited = 0; waited < 120 && !progress().testTutorialStep(Welcome | Move | PanAndZoom | SkipAndSearch);
         waited += 0.1F) {
        game.advance(0.1F);
        if (const auto finger = tutorial.cursorPosition()) game.tapPoint(*finger);
    }
    EXPECT_TRUE(progress().testTutorialStep(Welcome | Move | PanAndZoom | SkipAndSearch));
    EXPECT_NE(Player::getInstance()->cell, start);
    game.waitForTurn();
    EXPECT_EQ(GameData::getInstance()->currentFloorIndex, 0);
}

TEST(UnreadableRun, AtTheTitleItIsSetAsideAndTheMenuSaysSo) {
    GameDriver game({.tutorialSeen = false});
    passTitle(game);
    hurryThroughPrologue(game);
    restartWithRuinedRun(game);

    passTitle(game);
    expectLostRunNotice(game);
}

TEST(UnreadableRun, ContinuedFromTheMenuItIsSetAsideAndANewOneCanStart) {
    GameDriver game;
    game.startRun();
    restartWithRuinedRun(game);
    passTitle(game);
    game.tap(*game.waitFor<UIMainmenu>().getButton(MainMenuButton::Start));
    game.waitFor<UIMainmenuPopup>();
    // Chooses to continue the saved run, which is the moment when the damage is found.
    game.tap("Button_1_0");

    expectLostRunNotice(game);
    // Only the menu itself is left, so the popup that offered to continue has gone along with the
    // notice.
    EXPECT_EQ(uiLayer().popupCount(), 1);
    game.tap(*UIMainmenu::getInstance()->getButton(MainMenuButton::Start));
    game.waitFor<UISelectClass1>();
}

TEST(UnreadableRun, AHeroBeyondTheLastFloorIsSetAsideAndLeavesTheAccountAlone) {
    GameDriver game;
    game.startRun();
    // A copy, so that a change to the account's best floors while the run is being read shows up
    // in the comparison at the end.
    const PerMode<int> bestFloors = progress().maxGroundLevel;
    Player::getInstance()->creatureLevel = 49;
    // The file is written by the game's own save, so it can be read and is refused for the value
    // it holds. The flush has to come before the restart, which reads it back.
    Player::getInstance()->save();
    PersistantObjectManager::getInstance().flush();
    game.restart();
    passTitle(game);
    game.tap(*game.waitFor<UIMainmenu>().getButton(MainMenuButton::Start));
    game.waitFor<UIMainmenuPopup>();
    game.tap("Button_1_0");

    expectLostRunNotice(game);
    EXPECT_EQ(progress().maxGroundLevel, bestFloors);
    // The refused run is kept under another name and not deleted.
    EXPECT_TRUE(fileExists(settings().savePath("gamedata5.dat.damaged")));
}

TEST(Ending, FollowsTheClosingDoorAndCannotBeLeftBeforeTheResults) {
    GameDriver game;
    game.startRun();
    uiLayer().openEnding();
    game.waitFor<UIMainmenu>();
    // Pressed before the ending has come up. The second press comes during the story, and neither
    // may stop the results from following.
    game.backKey();
    game.waitFor<UIEnding>();
    game.backKey();

    game.waitFor<UIGameOver>(wholeStorySeconds);
    EXPECT_TRUE(progress().testTutorialStep(TutorialStepBit::EndingSeen));
}

TEST(Ending, LeavingTheLastFloorEndsTheRunAndOpensHardMode) {
    GameDriver game;
    // Starts on the last floor, one below clearedFloor, so that a single step down clears the
    // dungeon.
    game.startRunOn(TestFloor::plainRoom(), HeroClassId::Warrior, ProgressInfo::clearedFloor - 1);
    GameRuntime& runtime = GameRuntime::getInstance();
    runtime.floorChange = FloorChange::Down;
    // Resolves the way down directly instead of walking to the stairs. The ending is then shown by
    // hand, and makes sense only if the run is over.
    ASSERT_TRUE(resolveFloorChange(runtime).endsRun);
    dungeonView().showEnding();
    game.waitFor<UIEnding>(10);
    engine::director().events().touchBegan(anywhere);
    game.waitFor<UIGameOver>(wholeStorySeconds / 10);
    engine::director().events().touchEnded(anywhere);

    // Taps through the pages after the results. The bound of 40 keeps a stuck screen from looping
    // for ever, and the wait below then reports it.
    for (int page = 0; page < 40 && !game.topWindow<UIMainmenu>(); ++page) {
        game.advance(1);
        game.topWindow<UIMessageBox>() ? game.tap("buttonNo") : game.tapPoint(anywhere);  // No review now.
    }
    auto& menu = game.waitFor<UIMainmenu>();
    EXPECT_FALSE(GameData::checkIfExistSavedData());
    game.tap(*menu.getButton(MainMenuButton::NextMode));
    ASSERT_EQ(progress().gameMode, GameMode::Hard);
    game.tap(*menu.getButton(MainMenuButton::Start));
    // With no saved run left, Start leads straight to the choice of a class.
    game.waitFor<UISelectClass1>();
}

}  // namespace
}  // namespace vorthane
