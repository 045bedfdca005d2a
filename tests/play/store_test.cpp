/*
 * Plays the store from the main menu against a scripted host that may or may not have a store and
 * videos. The tests cover what the player is told when neither is there, paying for the medal box,
 * purchases that fail, and the free reward with its waiting time and its lesson. Host flags are
 * set before the store opens, the host's answers are fed in by the test, and the account's medals
 * or the texts on screen show the outcome.
 */
#include "platform/net/medal_packs.h"
#include "play/account_scenario.h"
#include "state/server_time.h"
#include "text/server_notices.h"
#include "text/store.h"
#include "ui/menu/ui_progress_iap_popup.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {
namespace {

class Store : public AccountScenario {
protected:
    static constexpr const char* medalBoxButton = "Panel_5/Button_1";

    UIStorePopup& openStore() { return open<UIStorePopup>(MainMenuButton::Store); }
};

TEST_F(Store, OnADesktopItSaysThatPacksAndVideosAreNotAvailable) {
    game.tap(*openStore().getButton());
    EXPECT_THAT(answerBox(), says(Text::NoVideo));

    game.tap("tabButton3");
    EXPECT_THAT(game.visibleText(), says(Text::PacksUnavailable));
    game.tap("Button_8");
    EXPECT_THAT(answerBox(), says("not available"));
    // Both refusals come from the game itself, without a call to the host.
    EXPECT_THAT(game.host.calls, testing::IsEmpty());
}

TEST_F(Store, BoughtMedalsBuyTheMedalBox) {
    const int medals = account().medals;
    // One pack is still too little for the box, which brings the notice. The second pack below
    // makes it enough.
    buyMedals();
    openStore();
    game.tap(medalBoxButton);
    EXPECT_THAT(answerBox(), says(Text::NoticeTooFewMedals));
    goBack();

    buyMedals();
    openStore();
    game.tap(medalBoxButton);
    answerBox("buttonYes");
    watchReveal();
    // Two packs of 550 come in and one box is paid for, so the refused try must have cost nothing.
    // If the account began with 100 medals and the box cost 1000, 200 would be left.
    EXPECT_EQ(account().medals, medals + 2 * 550 - medalBoxPrice);
}

TEST_F(Store, EveryFailedPurchaseLeavesTheOverlayAndGrantsNothing) {
    const std::string product(medalPackProductIds[0].productId);
    const int medals = account().medals;
    game.host.hasStore = true;
    openStore();
    game.tap("tabButton3");

    const InAppPurchaseResult results[] = {
        {product, PurchaseCode::Cancelled, "", ""},
        {product, PurchaseCode::Refused, "", ""},
        // A receipt that the server would take must not be sent with a result that the store never gives.
        {product, PurchaseCode{7}, product + "#7", "7"},
        {"another_product", PurchaseCode::Completed, "another_product#1", "1"},
        {product, PurchaseCode::Completed, "forged", "1"},
        {product, PurchaseCode::Completed, std::string(100'000, 'r'), "1"},
    };
    // The six rows are a cancelled and a refused purchase, an unknown result code, a product other
    // than the one asked for, a receipt that is not genuine and one of 100,000 characters.
    for (const InAppPurchaseResult& result : results) {
        game.tap("Button_8");
        goBack();
        // With a limit of 0 the overlay has to be there already, so going back must not have
        // closed it while the purchase was pending.
        game.waitFor<UIProgressIAPPopup>(0);

        HostEvents::post(HostEvents::purchaseResult, result);
        // A cancelled purchase returns to the store without a message. The other results have to
        // be answered by a notice first.
        if (result.resultCode != PurchaseCode::Cancelled) {
            EXPECT_THAT(answerBox(), says(Text::NoticeReceiptRefused));
        }
        game.waitFor<UIStorePopup>();
    }
    EXPECT_EQ(account().medals, medals);
}

TEST_F(Store, AVideoEarnsTheFreeRewardWhichThenHasToComeRoundAgain) {
    game.host.hasVideo = true;
    UIStorePopup& store = openStore();
    game.tap(*store.getButton());
    // The first tap only brings up the offer, and this one accepts it. The reward comes after the
    // host reports the video as watched to its end.
    game.tap(*game.waitFor<UIMessageBox>().getButton());
    game.advance(1);
    ScriptedHost::finishVideo(true);
    watchReveal();

    game.tap(*game.waitFor<UIStorePopup>().getButton());
    EXPECT_THAT(answerBox(), says(Text::FreeBoxNotDue));
    EXPECT_THAT(game.visibleText(), testing::Not(says(Text::FreeBoxReady)));

    // Skips exactly the time that is left: with the reward due at 5000 and the clock at 1400, that
    // is 3600. The step after it gives the open store a frame to change its text.
    game.skipClock(account().nextFreeRewardTime - ServerTime::getSeconds());
    game.step();
    EXPECT_THAT(game.visibleText(), says(Text::FreeBoxReady));
}

TEST_F(Store, WhenAVideoCanBeWatchedTheLessonLeadsToTheFreeReward) {
    using enum TutorialStepBit;
    game.host.hasVideo = true;
    // Clears this one bit and leaves the others, so that no other lesson becomes due.
    account().tutorialSteps &= ~toInt(FreeReward);
    showMainMenu();

    const UITutorial& tutorial = uiLayer().getTutorial();
    game.waitUntil("the lesson", [&tutorial] { return tutorial.currentStep() == FreeReward; });
    for (int tap = 0; tap < 2; ++tap) {
        // The position is dereferenced below, so the finger has to be there before each tap. The
        // second tap leads to the video offer.
        game.waitUntil("the finger", [&tutorial] { return tutorial.hasCursor(); });
        game.tapPoint(*tutorial.cursorPosition());
    }
    EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), MessageBoxKind::FreeBoxVideoOffer);
    game.settle();
    EXPECT_TRUE(account().testTutorialStep(FreeReward));
    EXPECT_FALSE(tutorial.isActive());
}

}  // namespace
}  // namespace vorthane
