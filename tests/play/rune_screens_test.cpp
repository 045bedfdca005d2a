/*
 * Tests the screens where runes are learned, looked up and put into a class's slots. A window
 * offers its button only while there is something to do, so a null getButton is how the tests see
 * that nothing can be learned or chosen. The last test skips the windows and checks the slot rules
 * directly against a table.
 */
#include "play/account_scenario.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/text_format.h"
#include "text/rune_screens.h"
#include "ui/menu/rune_kinds.h"
#include "ui/menu/ui_get_rune.h"
#include "ui/menu/ui_rune_change.h"
#include "ui/menu/ui_rune_info.h"
#include "ui/menu/ui_rune_list.h"

namespace vorthane {
namespace {

using enum AnimationSlotType;
using RuneScreens = AccountScenario;

// Takes the last row of the tab that shows this kind, so that tab must hold at least one rune.
RuneType lastRuneOf(AnimationSlotType kind) {
    return runesOfTab(tabOf(kind)).back()->runeType;
}

TEST_F(RuneScreens, ARuneFromABoxIsLearnedForMedals) {
    earnBox();
    buyMedals();
    open<UIGetRune>(MainMenuButton::MemoryBoxes);
    game.tap("box0/Button_1");
    game.settle();
    // The first tap started the wait, so this one brings up the question whether to pay and open
    // at once.
    game.tap("box0/Button_1");
    answerBox("buttonYes");
    watchReveal();
    goBack();

    const RewardIndex rune = Account::convertTypeToIndex(ItemType::RepairRune);
    // Worked out before learning, because both the medals and the price of the next level change
    // with it.
    const int medals = account().medals - account().levelUpPrice(rune).medals;
    UIRuneList& list = open<UIRuneList>(MainMenuButton::Runes);
    ASSERT_NE(list.getButton(), nullptr);
    EXPECT_NE(game.find("FileNode_1_0_0_0_0"), nullptr) << "the badge of its tab";

    game.tap(*list.getButton());
    game.tap(*game.waitFor<UIRuneInfo>().getButton());
    // Levels are stored from 0 and shown from 1, so the stored 0 checked below reads as Level 1
    // here.
    EXPECT_THAT(watchReveal(), says("Level 1 (0/"));

    EXPECT_EQ(game.waitFor<UIRuneList>().getButton(), nullptr);
    EXPECT_EQ(game.find("FileNode_1_0_0_0_0"), nullptr);
    EXPECT_EQ(account().levelOf(rune), 0);
    EXPECT_EQ(account().medals, medals);
}

TEST_F(RuneScreens, TheCollectionTellsWhereEachRuneIsFoundAndOffersNoLevelBeyondTheLast) {
    const ItemRow& deepest = *runesOfTab(0).back();
    // Secret runes are found in hard mode and have a hint of their own. The floor is stored from
    // 0, hence the 1 added below.
    const TextId hint = deepest.secret ? Text::UnlocksAtHardFloor : Text::UnlocksAtFloor;
    UIRuneList& list = open<UIRuneList>(MainMenuButton::Runes);
    EXPECT_THAT(game.visibleText(), says(SPRINTF2(hint, deepest.unlockFloor + 1)));

    account().runeLevel.fill(highestRuneLevel);
    for (int tab = 0; tab < runeTabCount; ++tab) {
        game.tap(SPRINTF2("tabButton%d", tab + 1));
        EXPECT_EQ(list.getButton(), nullptr);
    }
    game.tapTag(toInt(ItemType::RepairRune));
    EXPECT_EQ(game.waitFor<UIRuneInfo>().getButton(), nullptr);
}

TEST_F(RuneScreens, AChosenRuneIsSavedAndIsNotOfferedAgain) {
    // Level 0 counts as learned, which is enough for the rune to be offered.
    account().runeLevel[toIndex(RuneType::Repair)] = 0;
    uiLayer().openPopup(UIRuneChange::create(HeroClassId::Warrior, 2));
    UIRuneChange& choice = game.waitFor<UIRuneChange>();
    EXPECT_THAT(game.visibleText(), says(SPRINTF2(Text::RuneSlotOpensWider, 20)));

    game.tap(*choice.getButton());
    game.tap(*game.waitFor<UIRuneInfo>().getButton());
    game.waitFor<UIMainmenu>();

    // Slot 2 already holds the rune, so slot 3 of the same class can show it but not offer it.
    uiLayer().openPopup(UIRuneChange::create(HeroClassId::Warrior, 3));
    EXPECT_EQ(game.waitFor<UIRuneChange>().getButton(), nullptr);
    game.tapTag(toInt(ItemType::RepairRune));
    EXPECT_EQ(game.waitFor<UIRuneInfo>().getButton(), nullptr);

    game.restart();
    EXPECT_EQ((RuneSlot{HeroClassId::Warrior, 2}.rune()), RuneType::Repair);
    uiLayer().openPopup(UIRuneChange::create(HeroClassId::Warrior, 2));
    game.waitFor<UIRuneChange>();
    EXPECT_THAT(game.visibleText(),
                testing::AllOf(says(getText(Text::RuneSlotFilled)), says(getText(itemRow(ItemType::RepairRune).name))));
}

TEST_F(RuneScreens, WhatASlotAllowsDependsOnTheBestFloorAndOnTheOtherSlots) {
    // For a mage, slot 0 takes nothing and slot 1 only mage runes. Slot 2 takes common runes below
    // floor 20, and from there also one rune of another class among the slots listed. From floor
    // 25 mage runes are allowed too, and a second class rune, but not of a kind already in use.
    // With two such runes elsewhere, only common ones remain.
    const struct {
        int slot;
        int bestFloor;
        std::vector<AnimationSlotType> inOtherSlots;
        std::vector<AnimationSlotType> allowed;
    } cases[] = {
        {0, 30, {}, {}},
        {1, 30, {}, {MageRune}},
        {2, 19, {}, {CommonRune}},
        {2, 20, {CommonRune}, {WarriorRune, ThiefRune, HunterRune, CommonRune}},
        {2, 24, {ThiefRune}, {CommonRune}},
        {2, 25, {ThiefRune}, {WarriorRune, MageRune, HunterRune, CommonRune}},
        {2, 30, {ThiefRune, HunterRune}, {CommonRune}},
    };
    for (const auto& [index, bestFloor, inOtherSlots, allowed] : cases) {
        account().setMaxGroundLevel(bestFloor);
        auto& slots = account().classRuneSlots[toIndex(HeroClassId::Mage)];
        slots.fill(RuneType::None);
        slots[2] = lastRuneOf(WarriorRune);  // What the slot itself holds does not count against it.
        // Writes from slot 3 onwards, so a case may list no more kinds than there are slots from
        // there to the end.
        std::ranges::transform(inOtherSlots, &slots[3], lastRuneOf);

        const RuneSlot slot{HeroClassId::Mage, index};
        std::vector<AnimationSlotType> found;
        // The kinds are found in the order of runeKinds, so the allowed lists in the table have to
        // follow that order.
        std::ranges::copy_if(runeKinds, std::back_inserter(found), [&](auto kind) { return slot.allowsKind(kind); });
        EXPECT_EQ(found, allowed) << "slot " << index << " at floor " << bestFloor;
    }
}

}  // namespace
}  // namespace vorthane
