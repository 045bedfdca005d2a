/*
 * Checks that a floor survives being generated, saved, left and loaded again. Snapshot turns
 * everything in play into bytes filed under names, so that two moments can be compared across a
 * restart, and leaveMarks gives a floor something to lose beforehand. enterFloor can be told to
 * stop ahead of a given load step, which lets a test quit half way through an entry. The later
 * tests damage, fill or edit single records and look at what a reload makes of them.
 */
#include <map>

#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "rules/gas/gas.h"
#include "rules/item/bag.h"
#include "runtime/generator/dungeon_generator.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/bytes.h"
#include "support/cell_range.h"

namespace vorthane {
namespace {

/// The record of everything in play, by a name that says where it is.
class Snapshot {
public:
    // Visits the grid cell by cell and then the things that have no cell of their own: the floor,
    // its explored table and what the hero wears. Empty places need no check here for structures
    // or items, because add ignores null.
    Snapshot() {
        const GameRuntime& runtime = GameRuntime::getInstance();
        for (const Cell cell : gridCells) {
            const std::string place = std::to_string(cell.x) + "," + std::to_string(cell.y) + " ";
            const MapCell& contents = *runtime.getCell(cell);
            if (contents.actor) addCreature(place + "creature", *contents.actor);
            add(place + "structure", contents.structure);
            if (contents.structure) add(place + "contents", contents.structure->item.get());
            for (const auto& item : contents.pile) add(place + "pile", item.get());
            for (const auto& gas : contents.gas) add(place + "gas", gas.get());
        }
        add("floor", GameRuntime::getFloor());
        add("explored", GameRuntime::getFloor()->visitTable.get());
        for (const WornItem& worn : TestFloor::hero().equipment.all()) add("worn", worn.item);
    }

    /// The names under which the two differ.
    std::vector<std::string> differencesFrom(Snapshot other) {
        std::vector<std::string> names;
        // Looking up a name that the other lacks adds an empty list to it, which is why other is
        // taken as a copy. A list in records_ holds at least one record, so such a name compares
        // unequal and is reported.
        for (const auto& [name, bytes] : records_) {
            if (other.records_[name] != bytes) names.push_back(name);
        }
        // Just the names unknown on this side are left to find. The empty lists added above have
        // names that records_ contains, so no name is reported twice.
        for (const auto& [name, bytes] : other.records_) {
            if (!records_.contains(name)) names.push_back(name);
        }
        return names;
    }

private:
    void add(const std::string& name, PersistantObject* object) {
        if (!object) return;
        ByteWriter out;
        object->onSave(out);
        // Things under one name, such as the items of a pile, are kept in the order they are met,
        // so a pile that comes back in another order counts as a difference.
        records_[name].push_back(out.take());
    }

    // Bags and their items are recorded apart from the creature, with the name growing on the way
    // down: an item carried by a creature at 3,4 is filed under "3,4 creature bag item". All bags
    // of a creature share one name.
    void addCreature(const std::string& name, Actor& creature) {
        add(name, &creature);
        for (const auto& bag : creature.bags) addBag(name + " bag", bag.get());
        addBag(name + " spells", creature.spellBag.get());
    }

    void addBag(const std::string& name, Bag* bag) {
        if (!bag) return;
        add(name, bag);
        for (const Bag::Stack& stack : bag->stacks()) add(name + " item", stack.item.get());
    }

    std::map<std::string, std::vector<Bytes>> records_;
};

void saveAll() {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
}

// Has to return void, because a failing ASSERT_NE leaves the function with a plain return.
void restartAndLoadRun() {
    SaveFolder::restart();
    ASSERT_NE(GameData::loadGameData(), nullptr);
}

int itemsOnTheGrid() {
    int count = 0;
    for (const Cell cell : gridCells) count += GameRuntime::getInstance().getItemNum(cell);
    return count;
}

/// Changes something of every sort that a floor keeps.
void leaveMarks() {
    GameRuntime& runtime = GameRuntime::getInstance();
    // Collected before anything is placed, so the four cells used below differ: one for the hero,
    // one for the monster, one shared by the items and the gas, and one for the chest.
    std::vector<Cell> free;
    for (const Cell cell : gridCells) {
        if (runtime.isVacant(cell)) free.push_back(cell);
    }
    ASSERT_GE(free.size(), 4U);
    runtime.moveActor(TestFloor::hero(), free[0], false);
    TestFloor::hero().updateHunger(runtime.floorIndex);
    TestFloor::hero().storeOrDrop(Item::createRandomMaterial());
    TestFloor::addMonster(free[1]).addBuff(BuffType::Poison, 40, 3, 10);
    TestFloor::addItem(free[2], ItemType::RawMeat);
    // A second item on the same cell makes a pile, so that its order is put to the test as well.
    TestFloor::addItem(free[2], ItemType::FirePotion);
    TestFloor::addStructure(free[3], StructureKind::Chest);
    runtime.setGas(40, 0, free[2], GasType::Sleep);
    runtime.addGasActionPoint(13);
    runtime.progressGasAction();
    runtime.operateAllIronDoor();
}

class SavedRun : public testing::TestWithParam<GameMode> {};
INSTANTIATE_TEST_SUITE_P(BothModes, SavedRun, testing::Values(GameMode::Normal, GameMode::Hard));

TEST_P(SavedRun, LoadsBackTheSameOnAnyFloor) {
    SaveFolder folder;
    ProgressInfo::getInstance().gameMode = GetParam();
    // The mode is saved as well as set, so that it is on record before the first restart.
    ProgressInfo::getInstance().save();
    GameData::newGameData(HeroClassId::Mage);
    for (int floorIndex = 0; floorIndex < 30; ++floorIndex) {
        SCOPED_TRACE(floorIndex);
        ASSERT_EQ(enterFloor({.floorIndex = floorIndex, .arrival = TileType::StairsUp}), LevelLoadStep::BuildSprites);
        leaveMarks();
        saveAll();
        // Taken before the restart, while the objects that were just saved are still the ones in
        // play.
        Snapshot saved;

        // The last step gives everyone an act, so the floor is compared just before it.
        restartAndLoadRun();
        // The floor to enter is read from the loaded hero and not from the loop counter, so a
        // wrong level in the hero's record would show up as differences too.
        enterFloor({.floorIndex = TestFloor::hero().creatureLevel}, LevelLoadStep::SwitchOn);
        EXPECT_THAT(saved.differencesFrom(Snapshot()), testing::IsEmpty());
    }
}

TEST(FloorEntry, QuittingAtAnyStepAfterGenerationLosesNothing) {
    for (int step = toInt(LevelLoadStep::PlaceStructures); step <= toInt(LevelLoadStep::SwitchOn); ++step) {
        SCOPED_TRACE(step);
        int items = 0;
        std::size_t creatures = 0;
        // The undisturbed pass goes first, because it sets the counts that the interrupted pass
        // has to match. Each pass has its own folder and a new run.
        for (const bool interrupted : {false, true}) {
            SaveFolder folder;
            GameData::newGameData(HeroClassId::Warrior);
            if (interrupted) {
                // Nothing is saved by the test between the stop and the restart, so the second
                // entry can build only on what the load steps saved themselves.
                enterFloor({}, LevelLoadStep{step});
                restartAndLoadRun();
            }
            enterFloor({});
            if (!interrupted) {
                items = itemsOnTheGrid();
                creatures = TestFloor::runtime().getActors().size();
            }
            // Without this, two empty floors would agree with each other and the test would prove
            // nothing.
            EXPECT_GT(items, 0);
            EXPECT_EQ(itemsOnTheGrid(), items);
            EXPECT_EQ(TestFloor::runtime().getActors().size(), creatures);
        }
    }
}

TEST(FloorEntry, QuittingWhileAnArenaIsDraftedDoesNotUseUpItsBoss) {
    SaveFolder folder;
    GameData::newGameData(HeroClassId::Warrior);
    const auto entry = [](int floorIndex) {
        return FloorEntry{.floorIndex = floorIndex, .arrival = TileType::StairsUp};
    };
    for (int floorIndex = 0; floorIndex < 4; ++floorIndex) enterFloor(entry(floorIndex));
    // The save that follows holds a run whose floor 4 is only drafted. If the boss were already
    // marked as used in it, the second entry would build the floor without one.
    enterFloor(entry(4), LevelLoadStep::LastGeneration);
    saveAll();
    restartAndLoadRun();

    ASSERT_EQ(enterFloor(entry(4)), LevelLoadStep::BuildSprites);
    EXPECT_TRUE(TestFloor::runtime().isBossAlive());
}

TEST(FloorEntry, ARetryStartsFromTheRoomTablesOfTheFirstAttemptAndGivesUpAfterThirty) {
    TestFloor floor;
    const FloorEntry entry{.floorIndex = 7, .arrival = TileType::StairsUp};
    GameData& run = *GameData::getInstance();
    // A copy, not a reference, since the attempts below work on the run itself.
    const auto rates = run.roomRate;
    enterFloor(entry, LevelLoadStep::FirstGeneration);

    // Each attempt runs the steps up to and including ChooseRooms and then asks for a retry.
    // Attempts 1 to 30 are sent back to FirstGeneration, and the 31st is answered with Failed.
    for (int attempt = 1; attempt <= 31; ++attempt) {
        LevelLoadStep step = LevelLoadStep::FirstGeneration;
        while (toInt(step) <= toInt(GenerationStep::ChooseRooms)) step = floor.runtime().enterNewLevel(step, entry);
        EXPECT_EQ(floor.runtime().enterNewLevel(LevelLoadStep::RetryGeneration, entry),
                  attempt <= 30 ? LevelLoadStep::FirstGeneration : LevelLoadStep::Failed);
        // Checked after the failing attempt as well, so a draft that is thrown away never shifts
        // the room rates, not even when the entry is given up.
        EXPECT_EQ(run.roomRate, rates);
    }
}

TEST(FloorEntry, ADamagedFloorRecordEndsTheEntry) {
    TestFloor floor;
    // Makes the entry for floor 1 point at the hero's record, which exists but is no floor.
    GameData::getInstance()->floorOID[1] = floor.hero().getOID();
    EXPECT_EQ(enterFloor({.floorIndex = 1, .arrival = TileType::StairsUp}), LevelLoadStep::Failed);
    EXPECT_TRUE(floor.hud.runAbandoned);
    EXPECT_FALSE(floor.runtime().turnLoopEnabled);
}

TEST(FloorEntry, PutsTheHeroWhereTheWayInLeads) {
    TestFloor floor({"@#.#,", ">#<#."});
    const auto arrive = [](TileType arrival, bool fell) {
        saveAll();
        enterFloor({.arrival = arrival, .fell = fell});
        return TestFloor::hero().cell;
    };
    EXPECT_EQ(arrive(TileType::StairsUp, false), (Cell{2, 1}));
    EXPECT_EQ(arrive(TileType::StairsDown, false), (Cell{0, 1}));
    // The arrival is the same as in the first case and only the fall differs, yet the hero lands
    // at (2, 0) and not on the stairs at (2, 1).
    EXPECT_EQ(arrive(TileType::StairsUp, true), (Cell{2, 0}));

    GameRuntime::getFloor()->entryCell = {4, 1};
    // arrive saves just the objects marked as modified, so without this mark the new entry cell
    // would be lost on the way through the save.
    GameRuntime::getFloor()->setModified();
    floor.addMonster({4, 1});
    EXPECT_EQ(arrive(TileType::StairsUp, true), (Cell{4, 1}));
    EXPECT_NE(floor.runtime().getActor({4, 0}), nullptr) << "the monster steps aside";
}

TEST(FloorEntry, KeepsTheMirrorImageAndDropsTheDead) {
    TestFloor floor;
    floor.runtime().replaceHeroByClone({7, 7});
    floor.addMonster({2, 2}).actionCode = ActionCode::Dying;
    floor.reload();

    EXPECT_EQ(floor.hero().cell, (Cell{7, 7}));
    // Of the hero, the image and the dying monster, the first two are left.
    EXPECT_EQ(floor.runtime().getActors().size(), 2U);
    EXPECT_EQ(floor.runtime().cloneCount, 1);
}

TEST(FloorRecord, ANewStructureNeverTakesTheEntryOfALiveOne) {
    // The two quote marks draw structures at x = 2 and x = 3. Removing the first leaves a gap
    // ahead of the second, and the urn added after the reload must not be filed over the one that
    // is still there.
    TestFloor floor({R"(@.""..)"});
    GameRuntime::getFloor()->removeStructure(*floor.runtime().getStructure({2, 0}));
    floor.reload();
    floor.addStructure({5, 0}, StructureKind::Urn);
    floor.reload();

    EXPECT_EQ(floor.runtime().getStructure({2, 0}), nullptr);
    EXPECT_NE(floor.runtime().getStructure({3, 0}), nullptr);
    EXPECT_NE(floor.runtime().getStructure({5, 0}), nullptr);
}

TEST(FloorRecord, GeneratedArrowsComeInBundles) {
    TestFloor floor;
    DropItemData list;
    list.createDropItem({1, 1}, Item::createItem(ItemType::WoodenArrow));
    EXPECT_THAT(list.drops().size(), testing::AllOf(testing::Ge(4U), testing::Le(6U)));
}

TEST(FloorRecord, ReportsItemsBeyondItsRoomAndKeepsTheRest) {
    TestFloor floor;
    // The loop runs up to and including the capacity, so there is one item too many, all on one
    // cell. The reload keeps as many as fit and reports a problem.
    for (int item = 0; item <= DropItemData::capacity; ++item) floor.addItem({2, 2}, ItemType::RawMeat);
    floor.reload();
    EXPECT_EQ(itemsOnTheGrid(), DropItemData::capacity);
    EXPECT_FALSE(floor.problems.take().empty());
}

}  // namespace
}  // namespace vorthane
