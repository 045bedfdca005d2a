/*
 * Plays memory boxes through the game's own windows, from earning one to the reveal of what it
 * held. The fixture's helpers move the game along, and the expectations compare the visible text
 * with the account behind it. Amounts expected after an opening are worked out before the tap,
 * because opening changes the same account.
 */
#include "play/account_scenario.h"
#include "state/memory_box.h"
#include "state/server_time.h"
#include "state/text_format.h"
#include "text/memory_boxes.h"
#include "ui/menu/ui_get_rune.h"

namespace vorthane {
namespace {

using MemoryBoxes = AccountScenario;

TEST_F(MemoryBoxes, ABoxWaitsOnTheServersClockAcrossARestartAndIsThenOpened) {
    earnBox();
    UIGetRune& boxes = open<UIGetRune>(MainMenuButton::MemoryBoxes);
    const int wait = account().getTimerValue(0);
    EXPECT_THAT(game.visibleText(), says(ServerTime::convertHHMMSS(wait)));
    EXPECT_EQ(boxes.getButton(true), nullptr);

    // This tap starts the wait. The button for a waiting box, getButton(true), exists only after
    // it.
    game.tap(*boxes.getButton(false));
    game.settle();
    ASSERT_NE(boxes.getButton(true), nullptr);

    game.restart();
    showMainMenu();
    open<UIGetRune>(MainMenuButton::MemoryBoxes);
    EXPECT_THAT(game.visibleText(), testing::Not(says(Text::BoxReady)));
    // openAt is a moment on the server's clock, so the difference to now is exactly what is left
    // of the wait after the restart.
    game.skipClock(account().boxSlots[0].openAt - ServerTime::getSeconds());
    game.step();
    EXPECT_THAT(game.visibleText(), says(Text::BoxReady));

    const int medals = account().medals + firstBoxRoll().medals;
    game.tap("box0/Button_1");
    EXPECT_THAT(watchReveal(), testing::AllOf(says("Not learned (1/"), says(std::to_string(medals))));
    game.waitFor<UIGetRune>();
    EXPECT_TRUE(account().boxSlots[0].isEmpty());
    EXPECT_EQ(account().medals, medals);
}

TEST_F(MemoryBoxes, ARunThatEndsWithEverySlotTakenLeadsBackToTheMenuWithoutABox) {
    for (int slot = 0; slot < boxSlotCount; ++slot) earnBox();
    const auto boxTypes = [this] {
        std::vector<ItemType> types;
        for (const MemoryBoxSlot& slot : account().boxSlots) types.push_back(slot.type);
        return types;
    };
    const std::vector<ItemType> kept = boxTypes();
    // The slot array may be longer than boxSlotCount. Entries beyond the count must still be None,
    // which shows that the loop filled just the usable ones.
    ASSERT_EQ(std::ranges::count(kept, ItemType::None), std::ssize(kept) - boxSlotCount);

    announceRun();
    uiLayer().gameNet().prepareNewBox(0, NewBoxKind::NormalEndOfRun);
    ask();
    game.waitFor<UIMainmenu>();
    EXPECT_EQ(game.topWindow<UIGetCrystal>(), nullptr);
    EXPECT_EQ(boxTypes(), kept);
}

TEST_F(MemoryBoxes, WhileOneWaitsAnotherCanOnlyBeBoughtOpen) {
    earnBox();
    earnBox();
    open<UIGetRune>(MainMenuButton::MemoryBoxes);
    game.tap("box0/Button_1");
    game.settle();
    // Slot 1 has not started its wait, so this price stays the same while medals are bought
    // further down.
    const int price = instantOpenPrice(account().getTimerValue(1));

    game.tap("box1/Button_1");
    EXPECT_THAT(answerBox(), says(SPRINTF2(Text::BoxOpenNowTooDear, price)));
    EXPECT_EQ(account().boxSlots[1].openAt, MemoryBoxSlot::notStarted);

    goBack();
    buyMedals();
    const int medals = account().medals;
    open<UIGetRune>(MainMenuButton::MemoryBoxes);
    game.tap("box1/Button_1");
    EXPECT_THAT(answerBox("buttonYes"), says(SPRINTF2(Text::BoxOpenNowQuestion, price)));
    watchReveal();
    EXPECT_TRUE(account().boxSlots[1].isEmpty());
    EXPECT_FALSE(account().boxSlots[0].isEmpty());
    // The price goes off and the box's own medals come on top, so both are part of the expected
    // total.
    EXPECT_EQ(account().medals, medals - price + firstBoxRoll().medals);
}

TEST_F(MemoryBoxes, EveryCountEndsOnTheAccountsTotalAndCannotBeSkipped) {
    const BoxReward reward{ItemType::RepairRune, 25};
    const RewardIndex rune = Account::convertTypeToIndex(reward.type);
    // The account holds its final totals before the reveal starts. The medal count must therefore
    // end on 1000, with the 234 passed below not added again.
    account().medals = 1000;
    account().ankhs = 3;
    account().copiesOf(rune) = 25;

    // The last two need so many copies that a step hardly moves the bar, and need none at all.
    for (int level : {0, highestRuneLevel - 1, highestRuneLevel}) {
        account().levelOf(rune) = level;
        auto window = UIGetRuneAnimation::create();
        // The reference is taken before the move, which hands the window over to the popup layer.
        UIGetRuneAnimation& reveal = *window;
        uiLayer().openPopup(std::move(window), false);
        reveal.setRuneInfoAndPlay(ItemType::MemoryCrystal, {&reward, 1}, 234, 2);

        // A tap this early must not cut the counting short, as the final texts are still expected
        // after it.
        game.tapPoint({100, 100});
        EXPECT_THAT(watchReveal(), testing::AllOf(says("X 25"), says(level < highestRuneLevel ? "(25/" : "highest"),
                                                  says("Ankhs"), says("1000")));
    }
}

}  // namespace
}  // namespace vorthane
