/*
 * Checks how game objects get their addresses in the run file, survive a restart and are refused
 * when their bytes make no sense. An object's id is the byte address of its record, which is a
 * 4-byte type code followed by the object's data. Tests make objects, let the manager store them,
 * restart, and load by address; damaged and old files are forged by writing words straight into
 * the paging file. The next free address is kept per game mode in ProgressInfo, and several tests
 * set it wrong on purpose to see new records still land past the old ones.
 */
#include <gmock/gmock.h>

#include "fixtures/save_folder.h"
#include "rules/creature/monster.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "state/floor_lists.h"
#include "state/ground_level_data.h"
#include "state/paging_file.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"

namespace vorthane {
namespace {

// The type code takes 4 bytes and an item's data 82, so items stored end to end start at 0, 86,
// 172 and so on.
constexpr int itemRecordSize = 4 + 82;

class Objects : public testing::Test {
protected:
    static PersistantObjectManager& manager() { return PersistantObjectManager::getInstance(); }

    // The item is marked as changed after its level is set, which puts it in line for saving.
    // Nothing is stored yet: an item destroyed without having been given an id leaves no record.
    static ItemPtr itemOfLevel(int level) {
        auto item = std::make_unique<Item>();
        item->upgradeLevel = level;
        item->setModified();
        return item;
    }

    // Writes through a paging file of its own, behind the manager's back. The temporary is
    // destroyed at the end of the statement, which flushes the words to disk.
    static void overwrite(const char* file, int address, std::initializer_list<int> words) {
        ByteWriter out;
        out.i32s(words);
        PagingFile(file).write(address, out.data());
    }

    SaveFolder folder;
};

TEST_F(Objects, AreStoredEndToEndInTheOrderTheyChangedAndDeletedOnesNotAtAll) {
    const auto first = itemOfLevel(1);
    // This item dies before anything is saved, so it takes up no space and the third one follows
    // the first directly.
    itemOfLevel(2).reset();
    const auto second = itemOfLevel(3);
    // A second change does not move the first item to the back of the line; it still gets address
    // 0.
    first->setModified();
    SaveFolder::restart();

    EXPECT_EQ(first->savedOID(), 0);
    EXPECT_EQ(second->savedOID(), itemRecordSize);
    EXPECT_EQ(ProgressInfo::getInstance().nextOID[0], 2 * itemRecordSize);
    const auto loaded = manager().load<Item>(itemRecordSize);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->upgradeLevel, 3);
    EXPECT_FALSE(loaded->isModified());
}

TEST_F(Objects, AChangeOfModeSavesIntoTheOldModesFile) {
    const auto item = itemOfLevel(4);
    ProgressInfo::getInstance().gameMode = GameMode::Hard;
    // This call meets the manager with the mode already switched. The pending item must go to the
    // normal mode's file, so its counter moves to 86 while the hard mode's stays 0.
    EXPECT_FALSE(manager().hasRunFile());
    EXPECT_THAT(ProgressInfo::getInstance().nextOID, testing::ElementsAre(itemRecordSize, 0));

    ProgressInfo::getInstance().gameMode = GameMode::Normal;
    EXPECT_TRUE(manager().load<Item>(0));
}

TEST_F(Objects, WrongClassesUnknownCodesCyclesAndMissingPagesLoadAsNothing) {
    const Oid item = itemOfLevel(1)->getOID();
    // The restart puts the item on disk before the same file is opened a second time to forge
    // records in it.
    SaveFolder::restart();
    const Oid unknown = 500;
    const Oid bagInItself = 600;
    overwrite("gamedata5.dat", unknown, {19});
    overwrite("gamedata5.dat", bagInItself, {toInt(ObjectTypeCode::Bag), 1, bagInItself});
    // This word lands 204 bytes into the bag's data, past the type code.
    overwrite("gamedata5.dat", bagInItself + 4 + 204, {1});

    EXPECT_FALSE(manager().load<Bag>(item));
    EXPECT_FALSE(manager().loadObject(unknown));
    EXPECT_FALSE(manager().loadObject(1'000'000));
    // Adding even a header's length to this address would leave the range of Oid.
    EXPECT_FALSE(manager().loadObject(std::numeric_limits<Oid>::max()));
    // Address 1500 shares a page with the forged records but was never written, so it reads as
    // zeros rather than as a missing page.
    EXPECT_FALSE(manager().loadObject(1500)) << "zeros are a run that names object 0 for everything";
    // Refusing the bag and loading it empty are both acceptable; following its reference to itself
    // without end is not.
    const auto bag = manager().load<Bag>(bagInItself);
    EXPECT_TRUE(!bag || bag->getItemCount() == 0);
}

TEST_F(Objects, TheIdCounterNeverFallsBehindTheRunFile) {
    // Asking for the id is enough to get the item stored: the temporary is gone after this
    // statement, yet its level is read back below.
    const Oid kept = itemOfLevel(5)->getOID();
    // Without a check against the file, the counter would now hand out the address of the kept
    // item again.
    ProgressInfo::getInstance().resetOID();
    SaveFolder::restart();

    EXPECT_GT(itemOfLevel(6)->getOID(), kept);
    EXPECT_EQ(manager().load<Item>(kept)->upgradeLevel, 5);
}

TEST_F(Objects, ANewRecordNeverLandsOnAnOldOneWhateverTheCounterSays) {
    // The wrong counter is saved before the restart, so the new manager starts out from it.
    const auto restartWithCounter = [](Oid counter) {
        ProgressInfo::getInstance().nextOID[0] = counter;
        ProgressInfo::getInstance().saveNextOID();
        SaveFolder::restart();
    };
    // A floor's record ends in a reserved stretch of zeros, and here it is the last of the file.
    const auto floor = std::make_unique<GroundLevelData>();
    manager().saveAllModifiedObjects();
    const Oid floorEnd = floor->savedOID() + 4 + floor->getDataSize();
    ASSERT_EQ(ProgressInfo::getInstance().nextOID[0], floorEnd);
    // Four bytes short of the end lies inside the trailing zeros. Taking zeros for free space
    // would put the new item on top of the floor's record.
    restartWithCounter(floorEnd - 4);
    EXPECT_EQ(itemOfLevel(7)->getOID(), floorEnd);
    manager().flush();

    // Records that got their ids before a crash leave a gap, and a record after the gap ends the file.
    ProgressInfo::getInstance().nextOID[0] += 3000;
    const Oid beyondGap = itemOfLevel(8)->getOID();
    manager().flush();
    // The counters point into the first record, into the middle of the 86-byte record beyond the
    // gap, and before the file. Each pass adds an item, hence the lower bound instead of one exact
    // address.
    for (const Oid counter : {Oid{5}, beyondGap + 40, Oid{-7}}) {
        SCOPED_TRACE(counter);
        restartWithCounter(counter);
        EXPECT_GE(itemOfLevel(9)->getOID(), beyondGap + itemRecordSize);
        manager().flush();
        EXPECT_EQ(manager().load<Item>(beyondGap)->upgradeLevel, 8);
    }
    EXPECT_EQ(manager().load<Item>(floorEnd)->upgradeLevel, 7);
    EXPECT_TRUE(manager().load<GroundLevelData>(floor->savedOID()));
}

TEST_F(Objects, AnOldFilesRecordsAreWalkedAtTheirOwnSize) {
    // Two items of the oldest layout end to end; the second ends in zeros and is the last of the file. Walked at
    // today's size, the walk would fall into the second item and stop short of its end.
    constexpr int oldItemRecordSize = 4 + 78;
    overwrite("gamedata2.dat", 0, {toInt(ObjectTypeCode::Item), 0, 6, -1, -1});
    overwrite("gamedata2.dat", oldItemRecordSize, {toInt(ObjectTypeCode::Item), 0, 7, -1, -1});
    // The records take 82 bytes each, so the file's content ends at 164 while the counter says
    // 160, inside the zeros of the second item.
    ProgressInfo::getInstance().nextOID[0] = 2 * oldItemRecordSize - 4;
    ProgressInfo::getInstance().saveNextOID();
    SaveFolder::restart();
    ASSERT_EQ(manager().version(), SaveFormatVersion::V1000);

    EXPECT_EQ(itemOfLevel(9)->getOID(), 2 * oldItemRecordSize);
    manager().flush();
    EXPECT_EQ(manager().load<Item>(oldItemRecordSize)->upgradeLevel, 7);
    EXPECT_EQ(manager().load<Item>(2 * oldItemRecordSize)->upgradeLevel, 9);
}

TEST_F(Objects, AnOldFileKeepsItsLayoutUntilANewRunReplacesIt) {
    overwrite("gamedata2.dat", 0, {toInt(ObjectTypeCode::Item), 0, 7, -1, -1});
    EXPECT_EQ(manager().version(), SaveFormatVersion::V1000);
    const auto item = manager().load<Item>(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getDataSize(), 78);
    EXPECT_EQ(item->upgradeLevel, 7);

    // Clearing removes the old file and with it the old layout, and addresses start again from 0.
    manager().clearAllObjects();
    EXPECT_FALSE(fileExists(folder.pathOf("gamedata2.dat")));
    EXPECT_EQ(manager().version(), SaveFormatVersion::V1200);
    EXPECT_EQ(itemOfLevel(1)->getOID(), 0);
}

TEST_F(Objects, AFloorsCreaturesAreSavedAsTheyAreListedAndComeBackInOrder) {
    auto roster = std::make_unique<ActorListData>();
    for (int place = 0; place < ActorListData::capacity; ++place) {
        std::unique_ptr<Actor> rat = std::make_unique<Monster>(0, Cell{place % 10, place / 10}, ActorKind::CellarRat);
        // The list takes the creature out of the caller's pointer only when it accepts it, so the
        // pointer is empty afterwards.
        ASSERT_TRUE(roster->addActor(rat));
        EXPECT_EQ(rat, nullptr);
    }
    std::unique_ptr<Actor> spare = std::make_unique<Monster>(0, Cell{}, ActorKind::CellarRat);
    EXPECT_FALSE(roster->addActor(spare));
    ASSERT_NE(spare, nullptr) << "the caller keeps what a full list refuses";
    EXPECT_EQ(spare->savedOID(), noOid);

    manager().saveObject(*roster);
    const Oid listed = roster->savedOID();
    // The originals are destroyed before the restart, so the creatures below can only come from
    // the file.
    roster.reset();
    SaveFolder::restart();
    const auto actors = manager().load<ActorListData>(listed)->takeActors();
    ASSERT_EQ(actors.size(), std::size_t{ActorListData::capacity});
    // Place 17 was put at column 17 % 10 = 7 and row 17 / 10 = 1.
    EXPECT_EQ(actors[17]->cell, (Cell{7, 1}));
    EXPECT_EQ(actors[17]->kind, ActorKind::CellarRat);
}

}  // namespace
}  // namespace vorthane
