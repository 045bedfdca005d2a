/*
 * Tests what follows the end of a run: the summary, the pages of unlocked things, the box, the
 * question about a review and the way back to the menu. A test sets up the records, starts a run,
 * ends it with endRun and turns the pages. The records decide which pages come, so they have to be
 * set before the run is ended. Floors are counted from 0 in the code and from 1 on the screen.
 */
#include "play/account_scenario.h"
#include "state/game_data.h"
#include "state/text_format.h"
#include "text/run_results.h"
#include "ui/menu/ui_game_over.h"

namespace vorthane {
namespace {

class RunResults : public AccountScenario {
protected:
    void endRun(bool cleared = false) {
        uiLayer().openPopup(UIGameOver::create(cleared), false);
        waitForPage();
    }

    // Also returns when the results window is no longer on top, so a caller has to check which of
    // the two happened.
    void waitForPage() {
        game.waitUntil("a page", [this] {
            const auto* results = game.topWindow<UIGameOver>();
            return !results || results->acceptsInput();
        });
    }

    /// Taps on from the summary, and answers the texts of the pages that follow it.
    std::vector<std::string> turnPages() {
        std::vector<std::string> pages;
        // Ends when a tap leads away from the results. The summary is never collected, because
        // each text is read after the tap.
        while (true) {
            game.tapPoint({5, 5});
            waitForPage();
            if (!game.topWindow<UIGameOver>()) return pages;
            pages.push_back(game.visibleText());
        }
    }

    // Clears the bit of this one step and leaves the others as they are.
    static void forget(TutorialStepBit step) { account().tutorialSteps &= ~toInt(step); }
};

TEST_F(RunResults, ADeathShowsWhatWasUnlockedEarnsABoxAndAsksForAReviewOnce) {
    forget(TutorialStepBit::ReviewAsked);
    reachFloor(3);
    game.startRun(HeroClassId::Warrior, 6);
    endRun();
    // The run began on floor 6, shown as 7, and the record was 3, shown as 4.
    EXPECT_THAT(game.visibleText(), testing::AllOf(says("Floor 7"), says("Former best: floor 4")));

    EXPECT_THAT(turnPages(), testing::Contains(testing::AllOf(says("floor 6"), says("Mage"))));
    game.waitFor<UIGetCrystal>();
    EXPECT_FALSE(GameData::checkIfExistSavedData());
    EXPECT_EQ(account().boxSlots[0].floor, 6);

    game.tapPoint({5, 5});
    answerBox("buttonNo");
    game.waitFor<UIMainmenu>();

    announceRun();
    game.startRun();
    endRun();
    // The earlier run already unlocked what this one reaches, so no page follows. The review
    // question does not come back either.
    EXPECT_THAT(turnPages(), testing::IsEmpty());
    game.waitFor<UIGetCrystal>();
    game.tap("FileNode_2");
    game.waitFor<UIMainmenu>();
}

TEST_F(RunResults, AYesToTheReviewOpensTheStorePageAndLeavesForTheMenu) {
    forget(TutorialStepBit::ReviewAsked);
    reachFloor(3);
    game.startRun(HeroClassId::Warrior, 6);
    endRun();
    turnPages();
    game.waitFor<UIGetCrystal>();
    game.tapPoint({5, 5});
    answerBox("buttonYes");
    game.waitFor<UIMainmenu>();
    EXPECT_THAT(game.host.calls, testing::Contains("gotoReview"));
}

TEST_F(RunResults, ANewPlayerSeesWhatBoxesHoldFromTheStartAndEveryFloorsPageFits) {
    forget(TutorialStepBit::MainMenuReached);
    game.startRun();
    account().setMaxGroundLevel(AccountRecord::clearedFloor);
    endRun();

    const std::vector<std::string> pages = turnPages();
    // An empty list has to stop the test here, since front() needs at least one page.
    ASSERT_FALSE(pages.empty());
    // The line break ends the number, so that a page for floor 10 cannot pass as floor 1.
    EXPECT_THAT(pages.front(), says(SPRINTF2(Text::UnlocksOfFloor, 1) + "\n"));
    EXPECT_THAT(pages, testing::Contains(says(Text::UnlockedClass)).Times(3));
}

TEST_F(RunResults, HardModeGrantsEachFloorsBonusOnce) {
    game.startRun(HeroClassId::Warrior, 3, GameMode::Hard);
    auto& bonuses = GameData::getInstance()->hardModeUnlockItem;
    bonuses.fill(ItemType::None);
    // Index 2 is the third floor, which this run has behind it. Index 4 lies beyond the run's
    // floor 3, so its bonus must not be granted.
    bonuses[2] = Account::convertIndexToType({toInt(RuneType::PlayDead), true});
    bonuses[4] = Account::convertIndexToType({toInt(RuneType::Tireless), true});
    account().runeUnlockBits = {};
    endRun();

    EXPECT_THAT(turnPages(), testing::ElementsAre(says(SPRINTF2(Text::UnlocksOfFloor, 3))));
    EXPECT_TRUE(account().runeUnlockBits.getBit(RuneType::PlayDead));
    EXPECT_FALSE(account().runeUnlockBits.getBit(RuneType::Tireless));
}

TEST_F(RunResults, AClearedRunThatHasHadItsBoxStillLeadsToTheMenu) {
    game.startRun();
    // Marks the box as already given in this mode, so the cleared run skips the box window and
    // leaves the slot empty.
    account().lastBoxFloor[account().modeIndex()] = 0;
    endRun(true);
    turnPages();
    game.waitFor<UIMainmenu>();
    EXPECT_TRUE(account().boxSlots[0].isEmpty());
}

TEST_F(RunResults, SharingHandsTheHostAPictureAndOnlyIfOneWasTaken) {
    game.startRun();
    endRun();
    game.tap("Button_2");
    EXPECT_THAT(game.host.calls, testing::IsEmpty()) << "nothing is drawn yet";

    // Taking a screenshot makes the game draw, and from then on there is a picture to share.
    game.screenshot(game.folder() + "/starts_the_renderer.png");
    game.tap("Button_2");
    EXPECT_THAT(game.host.calls, testing::ElementsAre(testing::EndsWith("/VorthaneCap.png")));
    EXPECT_TRUE(game.waitFor<UIGameOver>().acceptsInput());
}

}  // namespace
}  // namespace vorthane
