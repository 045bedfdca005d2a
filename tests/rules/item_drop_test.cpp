/*
 * Draws large numbers of random drops and checks which values turn up and how often. Depth is set
 * through the hero's creatureLevel and difficulty through the account's game mode, both before the
 * draws they are meant to affect. Frequencies are compared within a margin, so changing a sample
 * size means recomputing the expected count and its margin.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/tables/drop_table.h"
#include "state/progress_info.h"
#include "support/enums.h"

namespace vorthane {
namespace {

/// The values that one property takes over many drops of a type, and how often.
auto tally(ItemType type, auto property, int drops = 3000) {
    // The map is ordered, so begin() holds the lowest value seen and rbegin() the highest. Values
    // are stored as int, which lets one helper count levels as well as enums.
    std::map<int, int> counts;
    for (int i = 0; i < drops; ++i)
        ++counts[static_cast<int>((*Item::createDropItemWithItemType(type, 1, false)).*property)];
    return counts;
}

TEST(ItemDrops, EveryGroupThatASourceCanDrawYieldsAnItemAtEveryDepth) {
    TestFloor floor;
    std::set<DropGroupId> groups;
    for (int kind = 0; kind < dropSourceKindCount; ++kind) {
        // Groups are gathered both from the odds table and from actual draws, so a group that just
        // one of the two knows is tested too.
        for (const DropOdds& odds : dropOddsOf(DropSourceKind{kind})) groups.insert(odds.group);
        for (int draw = 0; draw < 2000; ++draw) groups.insert(Item::getRandomGroupId(DropSourceKind{kind}));
    }
    // These two are valid outcomes that stand for no item, so they would fail the check below.
    groups.erase(DropGroupId::None);
    groups.erase(DropGroupId::Nothing);

    for (int floorIndex = 0; floorIndex < 30; ++floorIndex) {
        floor.hero().creatureLevel = floorIndex;
        for (const DropGroupId group : groups) {
            for (const bool goodDrop : {false, true}) {
                EXPECT_NE(Item::getRandomItemType(group, goodDrop), ItemType::None)
                    << "group " << toInt(group) << ", floor " << floorIndex << (goodDrop ? ", good" : "");
            }
        }
    }
    // A source without drops gives a null pointer, which callers have to expect.
    EXPECT_EQ(Item::createDropItem(DropSourceKind::Nothing, false), nullptr);
}

TEST(ItemDrops, FlawsAndEnchantsComeWithDepth) {
    TestFloor floor;
    const auto shallow = tally(ItemType::ShortSword, &Item::upgradeLevel);
    EXPECT_EQ(shallow.begin()->first, -1);
    EXPECT_EQ(shallow.rbegin()->first, 3);

    // Counts armour whose first slot holds Repulsion or a later value, so it relies on the order
    // of the enum.
    const auto countEnchanted = [] {
        int enchanted = 0;
        for (int i = 0; i < 1000; ++i) enchanted += Item::createRandomArmor(false)->enchants[0] >= Enchant::Repulsion;
        return enchanted;
    };
    EXPECT_EQ(countEnchanted(), 0);

    floor.hero().creatureLevel = 5;
    EXPECT_EQ(tally(ItemType::ShortSword, &Item::upgradeLevel).begin()->first, -3);
    // About 3% of 1000 pieces, with 12 to 48 accepted.
    EXPECT_NEAR(countEnchanted(), 30, 18);
}

TEST(ItemDrops, GoldOnTheFirstFloorKeepsToItsRange) {
    SaveFolder folder;
    // Gold keeps its amount in upgradeLevel, so that is the field to tally.
    const auto amounts = tally(ItemType::Gold, &Item::upgradeLevel);
    EXPECT_EQ(amounts.begin()->first, 42);
    EXPECT_EQ(amounts.rbegin()->first, 108);
}

TEST(ItemDrops, HardModeCursesMore) {
    SaveFolder folder;
    const auto cursed = [] { return tally(ItemType::ShortSword, &Item::blessState)[toInt(BlessState::Cursed)]; };
    // 382 of 3000 is nearly 13% and 607 is about 20%. The accepted ranges end at 442 and start at
    // 537, so they cannot overlap and hard mode must really curse more.
    EXPECT_NEAR(cursed(), 382, 60);
    ProgressInfo::getInstance().gameMode = GameMode::Hard;
    EXPECT_NEAR(cursed(), 607, 70);
}

TEST(ItemDrops, TreasureIsNeverCursedOrFlawedAndSometimesAnArtifact) {
    TestFloor floor;
    floor.hero().creatureLevel = 20;
    int artifacts = 0;
    for (int i = 0; i < 2000; ++i) {
        const ItemPtr item = Item::createDropItem(DropSourceKind::FineEquipment, false);
        // Stops the test at once, because the next lines dereference the item.
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->isCursed());
        ASSERT_GE(item->upgradeLevel, 0);
        artifacts += item->isArtifact();
    }
    EXPECT_NEAR(artifacts, 88, 35);
}

TEST(ItemDrops, AShopOffersOnlyABagThatTheHeroLacks) {
    TestFloor floor;
    // With three bags owned a single candidate is left, so the random choice has a fixed answer.
    for (const ItemType bag : {ItemType::ScrollCase, ItemType::LarderPouch, ItemType::MaterialSack}) floor.give(bag);
    EXPECT_EQ(Item::getRandomBagType(), ItemType::Backpack);
    floor.give(ItemType::Backpack);
    EXPECT_EQ(Item::getRandomBagType(), ItemType::None);
}

}  // namespace
}  // namespace vorthane
