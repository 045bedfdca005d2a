/*
 * Tests the options window as opened from the main menu and from a run, where its buttons do
 * different things. Taps change the account or call out to the host, and a restart shows which
 * changes were saved.
 */
#include "play/account_scenario.h"
#include "support/settings.h"
#include "text/options.h"
#include "ui/menu/ui_option_popup.h"

namespace vorthane {
namespace {

using Options = AccountScenario;

TEST_F(Options, ChangesAreKeptOnceTheWindowCloses) {
    open<UIOptionPopup>(MainMenuButton::Options);
    EXPECT_THAT(game.visibleText(), testing::AllOf(says("SIL OFL"), says("CC BY 3.0")));
    // Hidden in the main menu. In a run the same button leaves the game and asks first.
    EXPECT_EQ(game.topWindow()->search("button4")->isVisible(), false);

    game.tap("button1");
    game.tap("button2");
    // Brightness goes up by one with each tap and wraps from 4 to 0.
    for (int step : {3, 4, 0, 1}) {
        game.tap("button5");
        EXPECT_EQ(account().brightness, step);
    }
    goBack();

    game.restart();
    EXPECT_FALSE(account().musicOn);
    EXPECT_FALSE(account().effectsOn);
    EXPECT_EQ(account().brightness, 1);
}

TEST_F(Options, ThePrivacyPageNeedsASiteAndFollowsTheLanguage) {
    std::vector<std::string> opened;
    engine::director().urlOpener = [&opened](const std::string& url) { opened.push_back(url); };
    open<UIOptionPopup>(MainMenuButton::Options);
    game.tap("button3");
    EXPECT_THAT(answerBox(), says(Text::NoPrivacyPage));

    settings().privacyHost = "https://example.org";
    // Korean has a page of its own, while French falls back to the English one.
    for (const char* language : {"ko", "fr"}) {
        game.host.languageCode = language;
        game.tap("button3");
    }
    // The settings outlive this test, so the host is emptied again for whatever runs next.
    settings().privacyHost.clear();
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/PrivacyPolicy/Korean.html",
                                             "https://example.org/PrivacyPolicy/English.html"));
}

TEST_F(Options, InARunSaveAndExitAsksFirst) {
    game.startRun();
    game.tap(*uiLayer().getButtonByName("Button_1"));
    game.waitFor<UIOptionPopup>();
    game.tap("button3");
    game.tap("button5");
    EXPECT_TRUE(account().fastMode);

    game.tap("button4");
    answerBox("buttonNo");
    EXPECT_TRUE(game.canCommandHero());
}

}  // namespace
}  // namespace vorthane
