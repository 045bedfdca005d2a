/*
 * Plays a table of game-server requests, one after another, through a single client and checks
 * that a refusal leaves the game usable. The connection has to go idle, a network error box has to
 * come up, and the connecting text has to be gone. The rounds share one account, one GameNet and
 * one screen, so each closes its box and settles before the next begins.
 */
#include <functional>

#include "play/account_scenario.h"
#include "text/server_notices.h"

namespace vorthane {
namespace {

using ServerRefusals = AccountScenario;

/// The server turns down everything that an account it does not know asks for, with a result that no screen expects.
TEST_F(ServerRefusals, EveryUnexpectedAnswerEndsTheWaitAtOnceWithTheNetworkNotice) {
    // Set before the first packet is prepared, so that the whole table goes out under this id.
    account().userId = 987654;
    GameNet& net = uiLayer().gameNet();
    const BoxRoll empty;
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"medal box", [&] { net.prepareRewardMedalBox(empty); }},
        {"free box", [&] { net.prepareRewardAdBox(empty); }},
        {"new box", [&] { net.prepareNewBox(4, NewBoxKind::NormalBoss); }},
        {"open box", [&] { net.prepareOpenBox(0); }},
        {"rune level", [&] { net.prepareLevelUpRune(RuneType{1}); }},
        {"instant craft", [&] { net.prepareInstantCraft(RecipeId::WoodenArrows, 50); }},
        {"achievement", [&] { net.prepareRequestAchievementReward(0); }},
        {"resurrection", [&] { net.prepareResurrection(1, 0); }},
        {"skipped video", [&] { net.prepareSkipVideo(5); }},
    };
    for (const auto& [name, prepare] : requests) {
        SCOPED_TRACE(name);
        prepare();
        uiLayer().sendPacket();
        // The limit of 1 is the "at once" of the test's name: a client that sat out a longer wait
        // would fail here.
        game.waitUntil(
            "the connection to close", [&] { return net.getGameNetState() == GameNetState::Idle; }, 1);

        const auto* notice = game.topWindow<UIMessageBox>();
        // An ASSERT, as the next line dereferences the pointer.
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->kind(), MessageBoxKind::NetworkError);
        EXPECT_THAT(game.visibleText(), says(Text::NoticeConnectionLost));
        EXPECT_THAT(game.visibleText(), testing::Not(says(Text::ConnectingToServer)));
        uiLayer().closePopup(false);
        game.settle();
    }
}

}  // namespace
}  // namespace vorthane
