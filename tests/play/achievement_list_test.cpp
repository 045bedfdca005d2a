#include "play/account_scenario.h"
#include "text/server_notices.h"
#include "ui/menu/ui_achievements.h"

namespace vorthane {
namespace {

using AchievementList = AccountScenario;

TEST_F(AchievementList, AReachedOneIsClaimedOnceAndOpensTheNextOfItsChain) {
    const AchievementRow& first = achievementTable()[0];
    const int medals = account().medals;
    reachFloor(first.threshold);
    open<UIAchievements>(MainMenuButton::Achievements);
    const auto topRow = [this] { return game.get("scrollView").children().front()->tag(); };
    ASSERT_EQ(topRow(), 0);

    game.tap("scrollView/FileNode_1");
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

    account().achievementState[0] = AchievementState::Reached;
    uiLayer().gameNet().prepareRequestAchievementReward(0);
    ask();
    EXPECT_THAT(answerBox(), says(Text::NoticeDeedAlreadyPaid));
    EXPECT_EQ(account().medals, medals);
    EXPECT_NE(account().achievementState[0], AchievementState::Reached);
}

}  // namespace
}  // namespace vorthane
