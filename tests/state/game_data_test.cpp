/*
 * Starts runs in a save folder of their own, turns them into byte records and checks both the
 * bytes and what comes back from them. The persistence tests take a record from onSave(), or build
 * one by hand in an older layout, and feed it to onLoad(). The others start a run and look at what
 * it drew, or at what it takes from and leaves in the account. The current run and the account are
 * reached through static calls, so each test makes its SaveFolder before touching either.
 */
#include <fstream>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/item/item_draws.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/bytes.h"
#include "support/settings.h"

namespace vorthane {
namespace {

using testing::HasSubstr;
using testing::Not;

Bytes recordOf(GameData& run) {
    ByteWriter out;
    run.onSave(out);
    return out.take();
}

// The offset counts bytes from the start of the record, and the word is read low byte first, as
// ByteWriter lays it out by default.
int wordAt(const Bytes& record, std::size_t offset) {
    return ByteReader(ByteSpan(record).subspan(offset)).i32();
}

TEST(GameData, ARunSurvivesARestartInItsFixedLayout) {
    SaveFolder folder;
    EXPECT_EQ(GameData::loadGameData(), nullptr);
    GameData::newGameData(HeroClassId::Warrior);
    // This run replaces the Warrior's; the class checked after the restart would expose a
    // leftover.
    GameData& run = *GameData::newGameData(HeroClassId::Mage);
    // Entry n holds 1000 + n, so the words checked below tell which entry landed at which offset.
    std::iota(run.specialFloors.begin(), run.specialFloors.end(), 1000);
    run.runKills = 77;
    // The assignments above go straight to the fields, so the run is marked as changed before the
    // restart has to store it.
    run.setModified();

    const Bytes record = recordOf(run);
    ASSERT_EQ(record.size(), 4952U);
    // Entries are not stored in index order throughout: 1026 lies exactly 26 words after 1000, but
    // 1077 at 4340 comes before 1047 at 4376.
    const std::pair<int, int> words[] = {{4124, 1000}, {4228, 1026}, {4260, 1027}, {4340, 1077},
                                         {4376, 1047}, {4496, 1086}, {4512, 1112}, {4536, 1090},
                                         {4592, 77},   {4916, 1104}, {4944, 1111}};
    for (const auto& [offset, value] : words) EXPECT_EQ(wordAt(record, offset), value) << offset;

    folder.restart();
    ASSERT_NE(GameData::loadGameData(), nullptr);
    EXPECT_EQ(recordOf(*GameData::getInstance()), record);
    EXPECT_EQ(Player::getInstance()->heroClass, HeroClassId::Mage);

    GameData::deleteGameDataObject();
    GameData::deleteSavedData();
    EXPECT_FALSE(GameData::checkIfExistSavedData());
}

TEST(GameData, ARecordWhoseShuffleIsBrokenIsRefused) {
    SaveFolder folder;
    Bytes record = recordOf(*GameData::newGameData(HeroClassId::Thief));
    constexpr int firstPotionIndex = 1876;
    // Words are stored low byte first, so this one byte turns a small first index into 20. The
    // load has to notice that the order no longer holds together.
    record[firstPotionIndex] = 20;
    ByteReader in(record);
    EXPECT_FALSE(GameData().onLoad(in));
}

/// A run's record of `size` bytes that is all zeros but for what loading checks.
ByteWriter blankRecord(int size, int itemTypes, int scrollAppearances, Oid identifiedList) {
    // One word per item type comes first, then the id of the identified list, then the two
    // appearance orders. Each order counts up from 0, so no index repeats or is left out.
    ByteWriter record;
    record.fill(itemTypes * 4);
    record.i32(identifiedList);
    for (const int count : {potionAppearanceCount, scrollAppearances}) {
        for (int index = 0; index < count; ++index) record.i32(index);
    }
    // The parts above must fit in `size`, because this fill covers the difference.
    record.fill(size - record.size());
    return record;
}

TEST(GameData, TheOldestFormatIsFilledOutOnLoading) {
    SaveFolder folder;
    // The file's name picks the format, even when the file is empty, so it has to exist before the
    // manager is created.
    std::ofstream{settings().savePath("gamedata2.dat")};
    PersistantObjectManager::create();
    ASSERT_EQ(PersistantObjectManager::getInstance().version(), SaveFormatVersion::V1000);

    // The record refers to this list by id, so the list is made first and outlives the load.
    ItemIdentifiedList identified;
    const ByteWriter old = blankRecord(4288, 427, 43, identified.getOID());

    GameData run;
    ByteReader in(old.data());
    ASSERT_TRUE(run.onLoad(in));
    EXPECT_EQ(in.remaining(), 0U);
    // The old record ends its scroll indices at 42. Index 43, the two floor values and the recipe
    // below are supplied by the load.
    EXPECT_EQ(run.getScrollIndex(43), 43);
    EXPECT_EQ(run.specialFloors[76], 23);
    EXPECT_EQ(run.roomFirstFloor[36], 29);
    EXPECT_EQ(run.getRecipeInfo(RecipeId::MasterRepairKit).materialA, ItemType::Steel);
    // What the load supplied stays in memory: saving still gives the 4288 bytes that were read.
    EXPECT_EQ(recordOf(run), old.data());

    const ItemPtr sword = Item::createItem(ItemType::ShortSword);
    // The 7 does not come back in this format; the loaded item has 160 instead.
    sword->maxDurability = 7;
    EXPECT_EQ(sword->getDataSize(), 78);
    EXPECT_EQ(PersistantObjectManager::getInstance().load<Item>(sword->getOID())->maxDurability, 160);
}

TEST(GameData, TheMiddleFormatDrawsTheRecipeThatItLacks) {
    SaveFolder folder;
    std::ofstream{settings().savePath("gamedata3.dat")};
    PersistantObjectManager::create();

    ItemIdentifiedList identified;
    const ByteWriter old = blankRecord(4932, 467, 44, identified.getOID());

    GameData run;
    ByteReader in(old.data());
    ASSERT_TRUE(run.onLoad(in));
    EXPECT_EQ(run.getRecipeInfo(RecipeId::MasterRepairKit).materialA, ItemType::Steel);
    EXPECT_EQ(recordOf(run), old.data());
}

TEST(GameData, EveryRecipeGetsAShoppingListThatTheCraftingScreenCanTake) {
    SaveFolder folder;
    const GameData& run = *GameData::newGameData(HeroClassId::Hunter);
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeId recipe{row};
        if (recipe == RecipeId::Decompose) continue;
        const RecipeInfo& info = run.getRecipeInfo(recipe);
        // A common recipe therefore needs exactly one of material A, and at most one of material
        // B.
        const int most = recipeRow(recipe).grade == commonRecipeGrade ? 1 : 10;
        EXPECT_TRUE(info.countA >= 1 && info.countA <= most && info.countB <= most) << row;
        // Material and count must agree both ways: no second material without a count, and no
        // count without a material.
        EXPECT_EQ(info.materialB != ItemType::None, info.countB >= 1) << row;
    }
}

TEST(GameData, AHardRunHidesWhatTheAccountHasYetToUnlock) {
    SaveFolder folder;
    constexpr int floorIndex = 20;
    // Each call starts a new run, so it shows what the account's state at that moment leads to.
    const auto hidden = [] { return GameData::newGameData(HeroClassId::Warrior)->hardModeUnlockItem[floorIndex]; };
    EXPECT_EQ(hidden(), ItemType::None);

    ProgressInfo& account = ProgressInfo::getInstance();
    account.gameMode = GameMode::Hard;
    // With the runes all unlocked, the recipe is what floor 20 still has to offer; unlocking that
    // too leaves nothing.
    for (int rune = 0; rune < runeTypeCount; ++rune) account.runeUnlockBits.setBit(rune);
    EXPECT_EQ(hidden(), ItemType::MourningShroudRecipe);
    account.recipeUnlockBits.setBit(Item::getRecipeId(ItemType::MourningShroud));
    EXPECT_EQ(hidden(), ItemType::None);
}

TEST(GameData, AptitudeLetsAClassRecogniseScrollsAtSight) {
    SaveFolder folder;
    // No run has been started yet, and the scroll counts as identified.
    EXPECT_TRUE(GameData::isIdentified(ItemType::FireballScroll));
    GameData::newGameData(HeroClassId::Mage);

    const auto isArcane = [](const ItemRow& row) { return row.dropGroup == DropGroupId::ArcaneScrolls; };
    const std::vector<ItemType> arcane = itemTypesWhere(isArcane);
    EXPECT_EQ(std::ranges::count_if(arcane, GameData::isIdentified), 1) << "the spell that a mage starts with";
    for (const ItemType scroll : arcane) GameData::setIdentifiedIfReady(scroll);
    EXPECT_GE(std::ranges::count_if(arcane, GameData::isIdentified), 8);
}

TEST(GameData, OnlyAnAccountsFirstMeetingIsADiscoveryOfTheRun) {
    SaveFolder folder;
    // Both calls share one account but not one run, so only the account can make the second
    // summary differ from the first.
    const auto summaryAfterFinding = [](ItemType type) {
        const GameData& run = *GameData::newGameData(HeroClassId::Warrior);
        GameData::setFindSecret(type, true);
        return run.getIdentifiedSecrets().text;
    };
    EXPECT_THAT(summaryAfterFinding(ItemType::Halberd), HasSubstr("Halberd"));
    EXPECT_THAT(summaryAfterFinding(ItemType::Halberd), Not(HasSubstr("Halberd")));

    ProgressInfo& account = ProgressInfo::getInstance();
    // INT32_MAX sets the low 31 bits of a word and leaves the sign bit clear, which is still
    // enough for 100 percent.
    account.foundItemBits.words.fill(INT32_MAX);
    account.foundCreatureBits.words.fill(INT32_MAX);
    account.foundStructureBits.words.fill(INT32_MAX);
    EXPECT_EQ(GameData::getInstance()->getIdentifiedSecrets().percentage, 100);
}

}  // namespace
}  // namespace vorthane
