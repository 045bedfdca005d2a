/*
 * Builds a floor holding one of each kind of stored object, gives their fields unusual values and
 * sends each through the run file. Every object is saved, written to bytes, loaded by its id as a
 * separate object and written again. Comparing the two byte records finds a field that is lost,
 * swapped or misread without naming the fields one by one. A field left at its default could be
 * forgotten by the load unnoticed, so a new field needs a value here too.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/creature/monster.h"
#include "rules/creature/summoned_actor.h"
#include "rules/gas/gas.h"
#include "rules/item/bag.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"

namespace vorthane {
namespace {

Bytes recordOf(PersistantObject& object) {
    ByteWriter out;
    object.onSave(out);
    return out.take();
}

// Every record, with as many fields away from their defaults as its checks allow, is saved, loaded back from the run
// file and saved again: whatever the loaded object writes must be what was read, byte for byte.
TEST(SavedRecords, EveryKindReadsBackAsItWasWritten) {
    TestFloor floor;
    GameRuntime& runtime = floor.runtime();

    auto& golem = static_cast<SummonedActor&>(*runtime.addActor({2, 5}, ActorKind::BloodGolem));
    // These setters exist only on the summoned type, hence the cast from the general actor that
    // addActor() hands back.
    golem.setSummonTime(300);
    golem.setDecHPInfo(20, 3);
    golem.spendActionPoint(7);
    golem.addBuff(BuffType::Madness, 50);

    auto& ogre = static_cast<Monster&>(floor.addMonster({6, 6}, ActorKind::TombOgre));
    ogre.skillCharge = 12;
    ogre.totalActionPoints = 345;
    ogre.phase = 2;
    ogre.aware = true;
    ogre.addBuff(BuffType::Poison, 40, 3, 10);
    ogre.storeOrDrop(Item::createItem(ItemType::Ration));

    Player& hero = floor.hero();
    hero.searching = true;
    // The two values differ, so swapping them on loading would show.
    hero.skillCooldown = {4, 9};
    hero.accumulators.hunger = 17;
    hero.mirrorImageRate = 0.25F;
    Item& potions = TestFloor::give(ItemType::HealingPotion, 3);
    potions.identified = true;
    // Bit 70 lies beyond the first 64, so a record that cut the options short would be caught.
    potions.options.set(3).set(70);
    potions.classRate = 1.5F;

    Structure& chest = TestFloor::addStructure({3, 7}, StructureKind::Chest);
    chest.message = 4;
    runtime.setGas(40, 1, {7, 2}, GasType::Sleep);
    // The gas is looked up again by the same cell and kind that it was set with.
    Gas& gas = *runtime.getGas({7, 2}, GasType::Sleep);

    GroundLevelData& level = *GameData::getInstance()->getGroundLevelData();
    level.visitTable->setVisited({4, 4}, true);
    level.entryCell = {8, 8};

    const std::vector<std::pair<const char*, PersistantObject*>> records{
        {"summoned", &golem},
        {"monster", &ogre},
        {"hero", &hero},
        {"item", &potions},
        {"bag", hero.bags[0].get()},
        {"structure", &chest},
        {"gas", &gas},
        {"floor", &level},
        {"visits", level.visitTable.get()},
        {"drops", level.dropList.get()},
        {"gases", level.gasList.get()},
        {"creatures", level.actorList.get()},
        {"run", GameData::getInstance()},
    };
    for (const auto& [name, object] : records) {
        SCOPED_TRACE(name);
        // Saving comes first, so that the run file holds the state that the next line turns into
        // bytes.
        object->save();
        const Bytes saved = recordOf(*object);
        // The declared size has to match what is really written, since it tells where a record
        // ends and the next may begin.
        ASSERT_EQ(std::ssize(saved), object->getDataSize());

        auto loaded = PersistantObjectManager::getInstance().loadObject(object->getOID());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(recordOf(*loaded), saved);
    }
}

}  // namespace
}  // namespace vorthane
