/*
 * Checks the player's account kept on disk: its byte layout, the conversion of older files, what
 * becomes of damaged ones, and the prices, boxes and achievements that go with it. Cases either
 * write a file by hand with writeFile and let the account load it, or work on a fresh account. The
 * account is one shared instance that is loaded when first asked for, so a file has to be written
 * before account() is called, and SaveFolder::restart makes it load anew.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "fixtures/full_disk.h"
#include "fixtures/save_folder.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/ktr_coder.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "state/user_identifier.h"

namespace vorthane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Account : public testing::Test {
protected:
    static ProgressInfo& account() { return ProgressInfo::getInstance(); }

    /// Lays out an account file by hand: zeros and empty box slots, but for int32 values at the given offsets.
    void writeFile(std::size_t recordStart, std::size_t recordSize, const std::map<int, int>& fields) const {
        Bytes record(recordSize);
        // A record that starts at 20 has its box slots at 360, one that starts at 4 has them at
        // 312. Each int32 of 0xFF bytes is -1, which marks an empty slot.
        const int boxSlotsAt = recordStart == 20 ? 360 : 312;
        std::fill_n(record.begin() + boxSlotsAt, 96, 0xFF);
        for (const auto& [offset, value] : fields) {
            for (int byte = 0; byte < 4; ++byte) record.at(offset + byte) = value >> (8 * byte);
        }
        ByteWriter out;
        // The file opens with an uncoded int32, then zeros up to recordStart, hence the 4 taken
        // off for the bytes already written.
        out.i32(4242);
        out.fill(recordStart - 4);
        out.bytes(KTRCoder::encodeWithKey(record, UserIdentifier::key()));
        ASSERT_TRUE(replaceFile(path, out.data()));
    }

    Bytes storedRecord() const {
        // Skips the 20 bytes ahead of the record, so it serves for files of the current layout and
        // not for those whose record starts at 4.
        return *KTRCoder::decodeWithKey(ByteSpan(*readFile(path)).subspan(20), UserIdentifier::key());
    }

    static void putBox(ItemType type, int floor) {
        account().boxSlots[0] = {.type = type, .floor = floor};
        // A copy already owned sets this account apart from a fresh one, whose first roll is a
        // fixed box.
        account().recipeCount[0] = 1;
    }

    SaveFolder folder;
    std::string path = folder.pathOf("gamedata1.dat");
};

TEST_F(Account, StartsWithTenMedalsAndARuneForEachClass) {
    EXPECT_EQ(account().medals, 10);
    EXPECT_EQ(account().userId, -1);
    EXPECT_EQ(std::ranges::count(account().runeLevel, 0), 4);
    EXPECT_EQ(toInt(account().classRuneSlots[17][0]), 22);
    EXPECT_EQ(account().classRuneSlots[3][0], RuneType::None);

    const Bytes file = *readFile(path);
    // 20 bytes ahead of the record, 3674 of record and 2 that the coding adds.
    EXPECT_EQ(file.size(), 3696);
    EXPECT_EQ(std::count(file.begin(), file.begin() + 20, 0), 20);
}

TEST_F(Account, ReadsAndWritesEveryFieldAtItsOffset) {
    // Several arrays are tested past their first entry, which pins down where they start and how
    // wide an element is: recipeLevel[74] lies at 456 + 4 * 74 = 752. The int32 at 3128 covers
    // four one-byte fields, lowest byte first, so 0x04010001 gives music 1, effects 0, fast mode 1
    // and brightness 4.
    writeFile(20, 3674, {{4, 3},       {184, 4},   {360, 343}, {364, 9},    {368, 99},  {752, 5},           {1052, 6},
                         {1060, 44},   {1476, 77}, {1562, 8},  {3120, 2},   {3124, 3},  {3128, 0x04010001}, {3132, 3},
                         {3217, 1234}, {3225, 12}, {3229, 11}, {3237, 'G'}, {3441, 60}, {3493, 7},          {3501, 13},
                         {3505, 14},   {3513, 15}, {3517, 16}, {3521, 17},  {3525, 18}, {3529, 9},          {3533, 20},
                         {3537, 21},   {3541, 22}, {3546, 23}, {3626, 24},  {3642, 25}, {3662, 26},         {3666, 1},
                         {3670, 27}});
    // Taken before the account is loaded, so the last check can tell whether loading changed the
    // record.
    const Bytes laidOut = storedRecord();
    const ProgressInfo& a = account();

    EXPECT_THAT((std::array{a.nextOID[0], a.runeLevel[1], a.runeCount[1], a.boxSlots[0].floor, a.boxSlots[0].openAt,
                            a.recipeLevel[74], a.recipeCount[74], toInt(a.classRuneSlots[0][1]), a.medals}),
                ElementsAre(4242, 3, 4, 9, 99, 5, 6, 44, 77));
    EXPECT_THAT((std::array<int, 9>{a.historyItems[1][0], a.historyCount, a.historyNext, a.musicOn, a.effectsOn,
                                    a.fastMode, a.brightness, toInt(a.achievementState[0]), a.userId}),
                ElementsAre(8, 2, 3, 1, 0, 1, 4, 3, 1234));
    EXPECT_THAT((std::array{a.maxGroundLevel[1], a.prevMaxGroundLevel[0], a.boxDuration[1], a.bossClassBits[5],
                            a.identifiedScrollBits.words[1], a.identifiedElderScrollBits.words[0],
                            a.identifiedPotionBits.words[0], a.potionsMade, a.itemsCrafted, a.monstersKilled}),
                ElementsAre(12, 11, 60, 7, 13, 14, 15, 16, 17, 18));
    EXPECT_THAT(
        (std::array<int, 10>{a.bagsFound, a.tutorialSteps, a.recipeTabMarks[0], a.runeTabMarks[0],
                             a.foundItemBits.words[0], a.foundCreatureBits.words[0], a.foundStructureBits.words[0],
                             a.lastBoxFloor[1], toInt(a.gameMode), a.medalBoxMissCount}),
        ElementsAre(9, 20, 21, 22, 23, 24, 25, 26, 1, 27));
    EXPECT_EQ(a.gameCenterId, "G");
    EXPECT_EQ(storedRecord(), laidOut);
}

TEST_F(Account, ConvertsEveryOlderFile) {
    struct Old {
        std::size_t start, size;
        int medalsAt, killsAt;
        std::map<int, int> more;
        PerMode<int> lastBoxFloor;
    };
    // Start and size tell the layouts apart. The second is one int32 shorter than the first and
    // has a single box floor, 5, which serves both modes; the two that start at 4 carry none and
    // give -1.
    const std::vector<Old> versions{
        {20, 3666, 1468, 3517, {{3650, 5}, {3654, 10}}, {5, 10}},
        {20, 3662, 1468, 3517, {{3650, 5}}, {5, 5}},
        {4, 3374, 1316, 3265, {}, {-1, -1}},
        {4, 3370, 1316, 3265, {}, {-1, -1}},
    };
    for (Old old : versions) {
        SCOPED_TRACE(old.size);
        SaveFolder::restart();
        old.more.insert({{old.medalsAt, 77}, {old.killsAt, 18}});
        writeFile(old.start, old.size, old.more);

        EXPECT_EQ(account().nextOID[0], 4242);
        EXPECT_EQ(account().medals, 77);
        EXPECT_EQ(account().monstersKilled, 18);
        EXPECT_EQ(account().lastBoxFloor, old.lastBoxFloor);
        // A zero from the file would read as level 0, so -1 shows that the conversion filled this
        // entry in.
        EXPECT_EQ(account().recipeLevel[74], -1);
        EXPECT_EQ(account().achievementState[73], old.start == 4 ? AchievementState::Hidden : AchievementState::Open);
        EXPECT_EQ(readFile(path)->size(), 3696);
    }
}

TEST_F(Account, AnUnreadableFileIsKeptAside) {
    writeFile(20, 3674, {{1476, 77}});
    Bytes spoiled = *readFile(path);
    // Flips bits of one byte inside the coded record, which is enough to make the whole record
    // unreadable.
    spoiled.at(1000) ^= 0x5A;
    ASSERT_TRUE(replaceFile(path, spoiled));

    EXPECT_EQ(account().medals, 10);
    EXPECT_EQ(readFile(path + ".damaged"), spoiled);
    EXPECT_THAT(folder.problems.take(), ElementsAre(HasSubstr("gamedata1.dat.damaged")));
}

TEST_F(Account, AnOddValueIsPutRightAndTheRestOfTheAccountKept) {
    // Brightness 5, a second rune at level 999, a box of no kind, an achievement state of 9 and game mode 2.
    writeFile(20, 3674,
              {{4, 999},
               {360, 7777},
               {364, 4},
               {456 + 12, 2},
               {1476, 77},
               {3128, 0x05000101},
               {3132, 9},
               {3221, 12},
               {3666, 2}});
    // Recipe level 2 at index 3, 77 medals and depth 12 are sound and have to survive the five bad
    // values. In 0x05000101 just the top byte, brightness, is out of range; music, in the lowest
    // byte, is kept.
    const ProgressInfo& a = account();

    EXPECT_EQ(a.brightness, 2);
    EXPECT_EQ(a.runeLevel[1], AccountRecord().runeLevel[1]);
    EXPECT_TRUE(a.boxSlots[0].isEmpty());
    EXPECT_EQ(a.achievementState[0], AchievementState::Open);
    EXPECT_EQ(a.gameMode, GameMode::Normal);
    EXPECT_EQ(a.medals, 77);
    EXPECT_EQ(a.recipeLevel[3], 2);
    EXPECT_EQ(a.maxGroundLevel[0], 12);
    EXPECT_TRUE(a.musicOn);
    EXPECT_FALSE(fileExists(path + ".damaged"));
    EXPECT_THAT(folder.problems.take(), ElementsAre(HasSubstr("5 damaged values")));

    // A second load finds nothing to report, so the repaired values were written back.
    SaveFolder::restart();
    EXPECT_EQ(account().medals, 77);
    EXPECT_EQ(account().brightness, 2);
    EXPECT_THAT(folder.problems.take(), testing::IsEmpty());
}

TEST_F(Account, AFailedSaveLeavesTheOldFileWhole) {
    account().medals = 500;
    {
        const FullDisk full(1000);
        account().save();
    }
    EXPECT_THAT(folder.problems.take(), ElementsAre(HasSubstr("cannot write")));
    // The 500 medals were in memory alone; loading again finds the file from before the failed
    // save.
    SaveFolder::restart();
    EXPECT_EQ(account().medals, 10);
}

TEST_F(Account, RemembersTheLastTwentyItemsAsGoodAsNew) {
    Item item;
    EXPECT_FALSE(account().loadHistoryItem(item));
    // The item's own level is the counter, so levels 0 to 24 are stored. The history holds 20, so
    // the last five overwrite slots 0 to 4, the next slot is 5 and the lowest level left is 5.
    for (item.upgradeLevel = 0; item.upgradeLevel < 25; ++item.upgradeLevel) account().saveHistoryItem(item);
    EXPECT_EQ(account().historyCount, 20);
    EXPECT_EQ(account().historyNext, 5);

    ASSERT_TRUE(account().loadHistoryItem(item));
    EXPECT_GE(item.upgradeLevel, 5);
    EXPECT_EQ(item.durability, 160);
}

TEST(Prices, FollowTheirCurvesToTheHighestLevel) {
    struct Case {
        int grade, level, copies, medals;
    };
    // Level -1 stands for something not owned yet, which takes one copy. From then on the copies
    // are twice the next level, as in 2 * (33 + 1) = 68, and -1 for both prices means nothing
    // further can be bought.
    for (const Case& rune : {Case{1, -1, 1, 1},
                             {1, 0, -1, -1},
                             {2, 2, 6, 1},
                             {2, 12, 26, 3},
                             {2, 59, -1, -1},
                             {3, 33, 68, 15},
                             {4, 10, 22, 21},
                             {5, -1, 1, 30},
                             {5, 4, -1, -1},
                             {6, 0, -1, -1}}) {
        EXPECT_EQ(getRuneLevelUpNum(rune.grade, rune.level), rune.copies);
        EXPECT_EQ(getRuneLevelUpMedal(rune.grade, rune.level), rune.medals);
    }
    for (const Case& recipe : {Case{1, 38, 78, 16}, {3, 14, -1, -1}, {4, 4, 10, 45}, {-1, 0, -1, -1}}) {
        EXPECT_EQ(getRecipeLevelUpNum(recipe.grade, recipe.level), recipe.copies);
        EXPECT_EQ(getRecipeLevelUpMedal(recipe.grade, recipe.level), recipe.medals);
    }
    EXPECT_THAT((std::array{resurrectionAnkhs(0), resurrectionMedals(0), resurrectionAnkhs(7), resurrectionMedals(7)}),
                ElementsAre(1, 300, 6, 10000));
}

TEST_F(Account, TheFirstBoxIsAlwaysTheSame) {
    const BoxRoll roll = account().calcGambleResult(advertisementBox);
    EXPECT_THAT(roll.rewards,
                ElementsAre(BoxReward{ItemType{367}, 1}, BoxReward{ItemType{411}, 1}, BoxReward{ItemType{337}, 1}));
    EXPECT_EQ(roll.medals, 5);
    // The roll alone ends the first-box state; no further call is needed.
    EXPECT_FALSE(account().isFirstGamble());
}

TEST_F(Account, ABoxGivesOnlyUnlockedThingsAndNoMoreThanItsDraws) {
    putBox(ItemType::HardBossShard, 29);
    account().maxGroundLevel[0] = 10;
    account().unlockByBestFloor();
    int most = 0;
    for (int box = 0; box < 100; ++box) {
        const BoxRoll roll = account().calcGambleResult(0);
        int copies = 0;
        for (const BoxReward& reward : roll.rewards) {
            const auto [index, isRune] = ProgressInfo::convertTypeToIndex(reward.type);
            ASSERT_TRUE((isRune ? account().runeUnlockBits : account().recipeUnlockBits).getBit(index));
            ASSERT_EQ(ProgressInfo::convertIndexToType({index, isRune}), reward.type);
            copies += reward.count;
        }
        most = std::max(most, copies);
        ASSERT_TRUE(isInRange(roll.medals, 50, 130));
    }
    // Over 100 boxes the fullest one has to hit the limit exactly: 59 copies, no more and no
    // fewer.
    EXPECT_EQ(most, 57 + 2);
}

TEST_F(Account, ABoxWithNothingLeftToGiveMakesUpForIt) {
    putBox(ItemType::MemoryCrystal, 0);
    const BoxRoll roll = account().calcGambleResult(0);
    EXPECT_TRUE(roll.rewards.empty());
    EXPECT_GE(roll.medals, 80);
    EXPECT_EQ(roll.ankhs, 1);
    EXPECT_GE(account().calcGambleResult(medalBox).ankhs, 2);
}

TEST_F(Account, AchievementsOpenOneAfterAnother) {
    using enum AchievementState;
    account().maxGroundLevel[0] = 29;
    for (int floor = 1; floor <= 29; ++floor) {
        // Floors 1 to 24 sit in rows 0 to 23, and floors 25 to 29 in rows 78 to 82.
        const int row = floor <= 24 ? floor - 1 : floor + 53;
        // Depth is 29 from the outset, yet a row opens once the one before has been completed.
        // After the last there is none to replace it, so it ends as Finished.
        ASSERT_EQ(account().achievementState[row], Open) << floor;
        account().checkAchievement(AchievementCondition::FloorReached);
        ASSERT_EQ(account().achievementState[row], Reached);
        account().setAchievementCompleted(row);
        ASSERT_EQ(account().achievementState[row], floor < 29 ? Superseded : Finished);
    }
}

TEST_F(Account, NoAchievementIsFreeAndAllCanBeReached) {
    const auto claimAll = [] {
        int claimed = 0;
        for (int row = 0; row < achievementCount; ++row) {
            // Completing a row can open a later one, which this same pass then reaches, so one
            // walk through the table is enough.
            account().checkAchievement(achievementTable()[row].condition);
            if (account().achievementState[row] != AchievementState::Reached) continue;
            account().setAchievementCompleted(row);
            EXPECT_NE(getText(achievementTable()[row].title), "");
            ++claimed;
        }
        return claimed;
    };
    EXPECT_EQ(claimAll(), 0);

    ProgressInfo& a = account();
    a.maxGroundLevel[0] = 30;
    // The shift binds before the bitwise or, so bits 0, 1, 2 and 17 are set.
    a.bossClassBits.fill(0b111 | 1 << 17);
    a.runeLevel.fill(0);
    a.recipeLevel.fill(0);
    a.itemsCrafted = a.potionsMade = a.monstersKilled = 2'400'000;
    a.bagsFound = 15;
    for (const ItemRow& row : itemRows()) {
        if (row.appearance == AppearanceKind::Potion) a.identifiedPotionBits.setBit(row.appearanceIndex);
        // Potions are marked before this test, so those that cannot drop count too, while scrolls
        // and elder scrolls have to be droppable.
        if (!row.canDrop()) continue;
        if (row.appearance == AppearanceKind::Scroll) a.identifiedScrollBits.setBit(row.appearanceIndex);
        if (row.appearance == AppearanceKind::ElderScroll) a.identifiedElderScrollBits.setBit(row.appearanceIndex);
    }
    EXPECT_EQ(claimAll(), achievementCount - 1) << "all but the first craft";
}

}  // namespace
}  // namespace vorthane
