#pragma once

#include "engine/widget/button.h"
#include "platform/net/game_net.h"
#include "play/game_driver.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "ui/menu/ui_get_crystal.h"
#include "ui/menu/ui_get_rune_animation.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {

/// A game at its main menu, with ways to an account that both client and server agree on.
class AccountScenario : public testing::Test {
protected:
    AccountScenario() { showMainMenu(); }

    static ProgressInfo& account() { return ProgressInfo::getInstance(); }

    void showMainMenu() {
        uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create(), uiLayer().popupCount());
        game.waitFor<UIMainmenu>();
    }

    template <class Screen>
    Screen& open(MainMenuButton button) {
        game.tap(*game.waitFor<UIMainmenu>().getButton(button));
        return game.waitFor<Screen>();
    }

    void goBack() {
        game.backKey();
        game.settle();
    }

    /// Sends the request that has been prepared, and waits for its reply.
    void ask() {
        uiLayer().sendPacket();
        game.settle();
    }

    void reachFloor(int floor) {
        account().setMaxGroundLevel(floor);
        account().setPrevMaxGroundLevel(floor);
        uiLayer().gameNet().prepareUpdateProgressInfo();
        ask();
    }

    /// The server grants one last box for each run that it has been told of.
    void announceRun() {
        uiLayer().gameNet().prepareNewGame();
        ask();
    }

    /// As a run that ends on the first floor does.
    void earnBox() {
        announceRun();
        uiLayer().gameNet().prepareNewBox(0, NewBoxKind::NormalEndOfRun);
        ask();
        game.waitFor<UIGetCrystal>();
        showMainMenu();
    }

    /// Buys the pack of 550.
    void buyMedals() {
        game.host.hasStore = true;
        open<UIStorePopup>(MainMenuButton::Store);
        game.tap("tabButton3");
        game.tap("Button_8_0");
        game.host.finishPurchase(PurchaseCode::Completed);
        game.waitFor<UIStorePopup>();
        goBack();
    }

    /// Taps through a reveal, and answers all that it showed at the end of each count.
    std::string watchReveal() {
        std::string shown;
        game.waitFor<UIGetRuneAnimation>();
        while (auto* reveal = game.topWindow<UIGetRuneAnimation>()) {
            game.waitUntil("the count to end", [reveal] { return reveal->isWaiting(); });
            shown += game.visibleText();
            game.tapPoint({100, 100});
        }
        return shown;
    }

    /// Closes the message box that has to be coming, and answers what it said.
    std::string answerBox(std::string_view button = "buttonOk") {
        game.waitFor<UIMessageBox>();
        std::string said = game.visibleText();
        game.tap(button);
        game.settle();
        return said;
    }

    static auto says(const Wording& words) { return testing::HasSubstr(words.text); }

    GameDriver game;
};

}  // namespace vorthane
