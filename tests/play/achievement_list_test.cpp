/*
 * Drives the achievements screen by taps and compares its rows, its reveals and the account with
 * the achievement table. Each test prepares the account before it opens the screen, either by
 * setting a state directly or by reporting a floor to the server. Claims then go through the
 * server, so a test can let the client's copy of a state differ from the server's and watch the
 * answer settle it.
 */
#include "engine/text/label.h"
#include "play/account_scenario.h"
#include "text/achievement_list.h"
#include "text/server_notices.h"
#include "ui/menu/ui_achievements.h"

namespace vorthane {
namespace {

using AchievementList = AccountScenario;

/// What the list shows in a row: its goal, and the line under it.
std::pair<std::string, std::string> rowWords(const engine::Node& list, int achievement) {
    // The tag is the achievement's index in the table. Position would not do, as the top row
    // changes from 0 to 1 once the first reward is claimed.
    for (const auto& row : list.children()) {
        if (row->tag() != achievement) continue;
        return {row->get<engine::RichText>("labelItem").plainText(), row->get<engine::Label>("Text_8").text()};
    }
    throw std::runtime_error("no row for achievement " + std::to_string(achievement));
}

TEST_F(AchievementList, EachRowSaysWhatItAsksForAndIsNamedBelowOrDoneWhenFinished) {
    // Keeps the last table row with the condition, or -1 if there is none. With matches at rows 4,
    // 5 and 6 it answers 6.
    const auto chainEnd = [](AchievementCondition condition) {
        int last = -1;
        for (int row = 0; row < achievementCount; ++row) {
            if (achievementTable()[row].condition == condition) last = row;
        }
        return last;
    };
    const int reached = 0;
    const int finished = chainEnd(AchievementCondition::BossBeaten);
    account().achievementState[reached] = AchievementState::Reached;
    account().achievementState[finished] = AchievementState::Finished;
    open<UIAchievements>(MainMenuButton::Achievements);

    const engine::Node& list = game.get("scrollView");
    const AchievementRow& goal = achievementTable()[reached];
    EXPECT_EQ(rowWords(list, reached), std::pair(getText(goal.conditionText), getText(goal.title)));
    EXPECT_EQ(rowWords(list, finished),
              std::pair(getText(achievementTable()[finished].conditionText), getText(Text::AchievementFinished)));
}

TEST_F(AchievementList, AReachedOneIsClaimedOnceAndOpensTheNextOfItsChain) {
    const AchievementRow& first = achievementTable()[0];
    const int medals = account().medals;
    reachFloor(first.threshold);
    open<UIAchievements>(MainMenuButton::Achievements);
    // Looks the list up anew on each call, because the reveal comes between the two uses.
    const auto topRow = [this] { return game.get("scrollView").children().front()->tag(); };
    ASSERT_EQ(topRow(), 0);

    game.tap("scrollView/FileNode_1");
    // The reveal shows the new total, not the reward alone: 50 medals and a reward of 10 must show
    // 60.
    EXPECT_THAT(watchReveal(), says(std::to_string(medals + first.reward)));

    game.waitFor<UIAchievements>();
    EXPECT_EQ(topRow(), 1);
    EXPECT_FALSE(game.get<engine::Button>("scrollView/FileNode_1").isEnabled());
    EXPECT_EQ(account().medals, medals + first.reward);
}

TEST_F(AchievementList, OneThatTheServerHasPaidAlreadyIsOnlyMarkedSo) {
    const AchievementRow& first = achievementTable()[0];
    reachFloor(first.threshold);
    open<UIAchievements>(MainMenuButton::Achievements);
    game.tap("scrollView/FileNode_1");
    watchReveal();
    const int medals = account().medals;

    // Only the client's copy goes back to Reached. The request is sent without the screen, and the
    // server's refusal must leave the medals as they were after the first claim and still move the
    // state on.
    account().achievementState[0] = AchievementState::Reached;
    uiLayer().gameNet().prepareRequestAchievementReward(0);
    ask();
    EXPECT_THAT(answerBox(), says(Text::NoticeDeedAlreadyPaid));
    EXPECT_EQ(account().medals, medals);
    EXPECT_NE(account().achievementState[0], AchievementState::Reached);
}

}  // namespace
}  // namespace vorthane
