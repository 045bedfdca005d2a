/*
 * Tests the message boxes together with what their answers set off in the run, the account and the
 * server. Most tests bring up a box by playing or by opening it directly, answer it with a button
 * or the back key, and then check the next window and the state left behind. The server's side is
 * prepared or read through its database, or replaced by a raw socket where a test needs silence or
 * a hand-made reply. Values set only on the local account are unknown to the server, and some
 * tests depend on that difference.
 */
#include <fstream>

#include "engine/widget/button.h"
#include "fixtures/raw_socket.h"
#include "platform/net/game_net.h"
#include "play/game_driver.h"
#include "rules/structure/structure.h"
#include "server/store.h"
#include "state/account_prices.h"
#include "state/progress_info.h"
#include "support/settings.h"
#include "text/message_boxes.h"
#include "text/server_notices.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/menu/ui_game_over.h"
#include "ui/menu/ui_get_rune_animation.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_mainmenu_popup.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

using testing::HasSubstr;
using Kind = MessageBoxKind;

// GoogleTest builds a new fixture for each test, so each one starts with its own game driver. The
// hero and the account are reached through static functions and not kept, since a restart or the
// end of a run can replace them.
struct MessageBoxTest : testing::Test {
    static Player& hero() { return TestFloor::hero(); }
    static ProgressInfo& account() { return ProgressInfo::getInstance(); }

    // Waits for the box before reading the screen. With the default text id only the kind is
    // really being tested.
    void expectBox(Kind kind, TextId text = TextId::None) {
        EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), kind);
        EXPECT_THAT(game.visibleText(), HasSubstr(getText(text)));
    }

    /// Starts a run and has the hero use a structure that asks a question.
    Structure& approach(StructureKind kind) {
        game.startRunOn();
        Structure& structure = TestFloor::addStructure({6, 5}, kind);
        use(structure);
        return structure;
    }

    void use(const Structure& structure) {
        game.tapCell(structure.cell);
        game.waitFor<UIMessageBox>();
    }

    /// Starts a run and waits beside a monster until it has killed the hero.
    void fall() {
        game.startRunOn();
        TestFloor::addMonster({6, 5});
        // Passes turns until a popup appears. The inner wait accepts a window as well as a free
        // hero, because after the killing blow the question comes up and command does not return.
        while (uiLayer().popupCount() == 0) {
            hero().updateHP(1);
            game.tap("buttonSkip");
            game.waitUntil("the monster's turn to end", [this] { return game.canCommandHero() || game.topWindow(); });
        }
        expectBox(Kind::Resurrection);
    }

    /// Forgets the account as a fresh install would, and starts again.
    void reinstall() {
        // The cleared identity has to be saved before the restart, which reads the account again.
        // The server's database is left alone, so an account linked there can still be found.
        account().userId = ProgressInfo::noUserId;
        account().setSavedGameCenterId("");
        account().save();
        game.restart();
        game.settle();
    }

    // Returns right after the answer is sent. The caller waits for the notice or the reveal,
    // whichever it expects.
    void enterCoupon(std::string_view code) {
        UIMessageBox::open(Kind::Coupon, "");
        game.settle();
        game.type(code);
        game.tap("buttonYes");
    }

    GameDriver game;
};

TEST_F(MessageBoxTest, EveryKindHasItsLayoutAndASecondTapOnItClosesNothingElse) {
    // Runs from 0 through ConfirmArtifactUpgrade, so a kind numbered after that one would not be
    // tried here.
    for (int kind = 0; kind <= toInt(Kind::ConfirmArtifactUpgrade); ++kind) {
        EXPECT_NE(UIMessageBox::create(Kind{kind}, "?")->getButton(), nullptr);
    }
    UIMessageBox::open(Kind::Notice, "!");
    engine::Button& ok = *game.waitFor<UIMessageBox>().getButton();
    game.tap(ok);
    // There is no settling between the taps, so the second one reaches a box that is already on
    // its way out.
    game.tap(ok);
    game.settle();
    // One window was lying under the box. Had the second tap closed that too, the count would be
    // 0.
    EXPECT_EQ(uiLayer().popupCount(), 1);
}

TEST_F(MessageBoxTest, TheBackKeyOffersToLeaveARunWhichCanThenBeContinued) {
    game.startRunOn();
    game.backKey();
    expectBox(Kind::LeaveRun);
    // A second back key answers the question with no, and the hero can walk again.
    game.backKey();
    game.settle();
    game.tapCell({6, 5});
    game.waitForTurn();

    game.backKey();
    game.settle();
    game.tap("buttonYes");
    game.waitFor<UIMainmenu>();
    EXPECT_EQ(Player::getInstance(), nullptr);
    game.continueRun();
    // The hero walked to this cell before leaving, so finding him there shows that the move was
    // saved with the run.
    EXPECT_EQ(hero().cell, (Cell{6, 5}));
}

TEST_F(MessageBoxTest, EveryWayOutOfTheSpringResumesPlayAndOnlyDrinkingUsesItUp) {
    const Structure& spring = approach(StructureKind::Spring);
    // The same spring is used three times. The first two ways out must leave it Fresh, or the next
    // use would have no question to answer.
    game.backKey();
    game.settle();
    game.waitForTurn();
    EXPECT_EQ(spring.state, StructureState::Fresh);

    use(spring);
    game.tap("Button_5_0");
    game.waitFor<UISelectItem>();
    // The choice of an item replaces the question. Backing out of it returns to play and not to
    // the box.
    EXPECT_EQ(UIMessageBox::getInstance(), nullptr);
    game.backKey();
    game.settle();
    game.waitForTurn();
    EXPECT_EQ(spring.state, StructureState::Fresh);

    use(spring);
    game.tap("Button_5");
    game.waitForTurn();
    EXPECT_EQ(spring.state, StructureState::UsedUp);
}

TEST_F(MessageBoxTest, AVideoCutShortForfeitsTheChest) {
    game.host.hasVideo = true;
    const Structure& chest = approach(StructureKind::GiftChest);
    game.tap("buttonOk");
    ScriptedHost::finishVideo(false);
    // Gives the notice time to open after the host has reported the video as cut short.
    game.advance(1);
    expectBox(Kind::Notice, Text::NoticeVideoNotWatched);
    game.tap("buttonOk");
    game.waitForTurn();
    // The chest is used up although nothing was gained, so the video cannot be tried again.
    EXPECT_EQ(chest.state, StructureState::UsedUp);
}

TEST_F(MessageBoxTest, MedalsOpenTheChestWithoutAVideo) {
    // A video is on offer here too, so the test shows that paying passes it by.
    game.host.hasVideo = true;
    const int medals = account().medals;
    const Structure& chest = approach(StructureKind::GiftChest);
    game.tap("FileNode_1");
    game.waitUntil("the chest to open", [&] { return chest.state == StructureState::UsedUp; });
    EXPECT_EQ(account().medals, medals - getSkipVideoCoinNum());
    EXPECT_EQ(UIMessageBox::getInstance(), nullptr);
}

TEST_F(MessageBoxTest, OnlyAWatchedVideoEarnsTheFreeBox) {
    // The unwatched case has to come first. The reveal opened by the watched one is not closed
    // again and would be found on top in the other round.
    for (const bool watched : {false, true}) {
        UIMessageBox::open(Kind::FreeBoxVideoOffer, "");
        game.settle();
        game.tap("buttonYes");
        ScriptedHost::finishVideo(watched);
        game.settle();
        EXPECT_EQ(UIMessageBox::getInstance(), nullptr);
        EXPECT_EQ(game.topWindow<UIGetRuneAnimation>() != nullptr, watched);
    }
}

TEST_F(MessageBoxTest, AFallenHeroWhoCannotPayIsShownTheStoreAndMayGiveUp) {
    // With no ankhs the button for them is disabled, and with no medals the other choice leads to
    // the store.
    account().ankhs = 0;
    account().medals = 0;
    fall();
    EXPECT_FALSE(game.get<engine::Button>("buttonOk").isEnabled());
    // The back key must not dismiss this question. The next tap still finds its button.
    game.backKey();
    game.tap("FileNode_1");
    game.waitFor<UIStorePopup>();
    game.backKey();
    expectBox(Kind::Resurrection);
    game.tap("buttonCancel");
    game.waitFor<UIGameOver>();
}

TEST_F(MessageBoxTest, GivingUpTakesTheRunsOwnWindowsAwayWithIt) {
    game.startRunOn();
    uiLayer().openPopup(UIInventory::create(), false);
    game.settle();
    uiLayer().openResurrectionPopup();
    expectBox(Kind::Resurrection);
    game.tap("buttonCancel");
    game.waitFor<UIGameOver>();
    EXPECT_EQ(uiLayer().popupCount(), 1) << "the bags would come back over a hero that is gone";

    // The limit of 20 makes the test fail, and not hang, if some window ignores the back key.
    for (int taps = 0; taps < 20 && !game.topWindow<UIMainmenu>(); ++taps) {
        game.backKey();
        game.settle();
    }
    EXPECT_NE(game.topWindow<UIMainmenu>(), nullptr);
}

TEST_F(MessageBoxTest, AFallWhileTheBagsFadeAwayStillAsksWhetherToRise) {
    game.startRunOn();
    uiLayer().openPopup(UIInventory::create(), false);
    game.settle();
    // The bags are closed as the hero's death plays out, and the question comes while the curtain is down.
    game.backKey();
    // Nothing settles between the back key and this call, so the question arrives while the bags
    // are still closing.
    uiLayer().openResurrectionPopup();
    game.settle();

    expectBox(Kind::Resurrection);
    EXPECT_EQ(uiLayer().findPopup<UIInventory>(), nullptr) << "the curtain closes the bags that it was asked to";
    game.tap("buttonCancel");
    game.waitFor<UIGameOver>();
}

TEST_F(MessageBoxTest, TheServerGrantsAResurrectionThatIsPaidFor) {
    const int price = account().getResurrectionCoinNum();
    // The coupon is worth exactly one resurrection. The medals go up by the price and, once the
    // hero has been raised, are back at the earlier amount.
    server::Store(game.databasePath()).addCoupon("ABCDE12345", price);
    // One character short of the real code, which shows that a mere beginning of it is not
    // accepted.
    enterCoupon("ABCDE1234");
    game.advance(1);
    expectBox(Kind::Notice, Text::NoticeCouponUnknown);
    game.backKey();

    const int medals = account().medals;
    enterCoupon("ABCDE12345");
    game.waitFor<UIGetRuneAnimation>();
    EXPECT_EQ(account().medals, medals + price);

    fall();
    game.tap("FileNode_1");
    game.settle();
    EXPECT_EQ(account().medals, medals);
    EXPECT_GT(hero().stats.hp, 1);
    game.waitForTurn();
}

TEST_F(MessageBoxTest, AnAnkhThatTheServerKeepsRaisesTheFallenHeroOnce) {
    {
        // The ankhs are written to the server's database and not to the local account. The block
        // ends the store's life before the game restarts and fetches them.
        server::Store store(game.databasePath());
        std::optional<server::ServerAccount> kept = store.load(account().userId);
        ASSERT_TRUE(kept.has_value());
        kept->ankhs = account().getResurrectionAnkhNum();
        store.save(account().userId, *kept);
    }
    game.restart();
    ASSERT_EQ(account().ankhs, account().getResurrectionAnkhNum());
    const int medals = account().medals;

    fall();
    game.tap("buttonOk");
    game.settle();
    EXPECT_EQ(account().ankhs, 0);
    EXPECT_EQ(account().medals, medals);
    EXPECT_GT(hero().stats.hp, 1);
    game.waitForTurn();
    // Reads the database afresh, to show that the ankhs were spent on the server as well as on the
    // device.
    EXPECT_EQ(server::Store(game.databasePath()).load(account().userId)->ankhs, 0);
}

TEST_F(MessageBoxTest, ARunLeftWhileTheHeroLayFallenAsksAgainWhenContinued) {
    fall();
    game.restart();
    // Goes just past the title's pause, so that the tap that follows is taken.
    game.advance(UITitle::pauseSeconds + 0.1F);
    game.tapPoint({300, 300});
    game.tap(*game.waitFor<UIMainmenu>().getButton(MainMenuButton::Start));
    game.waitFor<UIMainmenuPopup>();
    game.tap("Button_1_0");
    expectBox(Kind::Resurrection);
    // The continued run must not hand over a hero who still lies fallen and waits for the answer.
    EXPECT_FALSE(game.canCommandHero());

    game.tap("buttonCancel");
    game.waitFor<UIGameOver>();
}

TEST_F(MessageBoxTest, AResurrectionThatTheServerRefusesEndsTheRun) {
    // Set on the device only. It is enough to enable the button, but the server goes by its own
    // count and refuses.
    account().ankhs = 99;
    fall();
    game.tap("buttonOk");
    game.advance(1);
    expectBox(Kind::ResurrectionRefused);
    game.backKey();
    game.waitFor<UIGameOver>();
}

TEST_F(MessageBoxTest, AFailedRequestIsSentAgainUntilItGetsThrough) {
    game.setServerRunning(false);
    uiLayer().gameNet().prepareSkipVideo(getSkipVideoCoinNum());
    uiLayer().sendPacket();
    expectBox(Kind::NetworkError, Text::NoticeConnectionLost);

    const int medals = account().medals;
    game.setServerRunning(true);
    // Closing the error sends the prepared request again. Nothing is prepared a second time, and
    // the price is taken once.
    game.backKey();
    game.settle();
    EXPECT_EQ(account().medals, medals - getSkipVideoCoinNum());
    EXPECT_EQ(UIMessageBox::getInstance(), nullptr);
}

TEST_F(MessageBoxTest, ASilentServerIsGivenUpAfterTenSeconds) {
    // The socket listens but nobody accepts or answers. A TCP connection can still be made, so
    // what is tested is the wait for a reply and not a failed connection.
    const RawSocket silent = RawSocket::bound();
    silent.listen();
    settings().serverPort = silent.port();
    uiLayer().signIn();
    // At 9.5 seconds the screen is still blocked. One more second makes 10.5, which is past the
    // limit.
    engine::director().advance(9.5F);
    EXPECT_TRUE(uiLayer().isBlocked());
    engine::director().advance(1);
    expectBox(Kind::NetworkError);
}

TEST_F(MessageBoxTest, AnAccountThatTheServerDoesNotKnowSignsInAfreshAtTheNextStart) {
    account().userId = 123456;
    account().save();
    game.restart();
    expectBox(Kind::FatalError, Text::NoticeUnknownUser);
    game.tap("buttonOk");
    EXPECT_TRUE(engine::director().isEnding());

    game.restart();
    EXPECT_EQ(UIMessageBox::getInstance(), nullptr);
    // The number is the server's to choose, so the test asks only for a valid one.
    EXPECT_GE(account().userId, 0);
}

TEST_F(MessageBoxTest, ALoginThatAsksForTheSavesHasThemCopiedOutOncePerProcess) {
    account().save();
    // The call expected below names this file, so it has to exist before the first login.
    std::ofstream(settings().savePath("gamedata3.dat")) << "a run of an older version";
    const RawSocket listener = RawSocket::bound();
    listener.listen();
    settings().serverPort = listener.port();

    // The login reply that merges nothing: no boxes, runes or recipes, and every later field 0.
    Bytes reply{static_cast<std::uint8_t>(PacketType::LoginReply),
                static_cast<std::uint8_t>(ReplyResult::LoginCopySaves)};
    // resize fills up with zeros, which gives 2 + 4 * 49 = 198 bytes, all 0 after the first two.
    reply.resize(2 + 4 * 49);
    const auto calls = [this] {
        return std::ranges::count(game.host.calls, "copyToExternal gamedata1.dat gamedata3.dat");
    };
    for (int login = 0; login < 2; ++login) {
        uiLayer().gameNet().prepareLogin();
        uiLayer().sendPacket();
        listener.accept().send(makeFrame(reply));
        game.waitUntil("the login to be answered", [] { return !uiLayer().isBlocked(); });
        // The count stays at 1 after the second login as well, although its reply asks for the
        // copy again.
        EXPECT_EQ(calls(), 1) << login;
    }
}

TEST_F(MessageBoxTest, AnAnswerOfAKindThatNoRequestGetsEndsTheWaitWithTheNetworkNotice) {
    const RawSocket listener = RawSocket::bound();
    listener.listen();
    settings().serverPort = listener.port();

    // A request's own type, which the server never sends back.
    Bytes reply{static_cast<std::uint8_t>(PacketType::Login), static_cast<std::uint8_t>(ReplyResult::Success)};
    reply.resize(2 + 4 * 49);
    uiLayer().gameNet().prepareLogin();
    uiLayer().sendPacket();
    // Kept in a variable through the wait, so that the answer ends it and not a lost connection.
    const RawSocket server = listener.accept();
    server.send(makeFrame(reply));
    // The wait allowed here is far shorter than the ten seconds given to a silent server, so that
    // timeout cannot pass for the answer.
    game.waitUntil(
        "the answer to end the wait", [] { return !uiLayer().isBlocked(); }, 1);
    expectBox(Kind::NetworkError, Text::NoticeConnectionLost);
}

TEST_F(MessageBoxTest, AGameServicePlayerFindsTheirAccountAgainOnAnotherInstall) {
    game.host.serviceAccount = "42";
    game.restart();
    game.settle();
    const std::int32_t linked = account().userId;
    EXPECT_EQ(account().getSavedGameCenterId(), "G42");

    reinstall();
    // The id was wiped, so the game service account, which is still 42, is what leads back to the
    // linked one.
    EXPECT_EQ(account().userId, linked);
}

TEST_F(MessageBoxTest, AnsweringNoToTheSwitchKeepsThisAccountAndLinksTheGameServiceToIt) {
    game.host.serviceAccount = "42";
    game.restart();
    game.settle();
    const std::int32_t linkedBefore = account().userId;
    // Made directly in the database, this account starts without a link to the game service.
    const std::int32_t thisAccount = server::Store(game.databasePath()).createAccount();
    account().userId = thisAccount;
    account().save();

    UIMessageBox::open(Kind::SwitchAccount, "");
    game.settle();
    game.tap("buttonNo");
    game.settle();
    EXPECT_EQ(account().userId, thisAccount);
    EXPECT_EQ(account().getSavedGameCenterId(), "G42");
    EXPECT_EQ(UIMessageBox::getInstance(), nullptr);

    // This device still names the first account, but the game service now names this one.
    reinstall();
    EXPECT_EQ(account().userId, thisAccount);
    // If both ids were the same, the checks above would prove nothing about the link having moved.
    EXPECT_NE(thisAccount, linkedBefore);
}

}  // namespace
}  // namespace vorthane
