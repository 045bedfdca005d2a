/*
 * Checks which animation the hero plays on using a door or an upgrade station, before and after
 * being given a key and an ember.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "view/creature/animation_table.h"

namespace vorthane {
namespace {

TEST(StructureUseAnimation, ADoorIsPushedKeyOrNoKeyButAStationWaitsForItsEmber) {
    TestFloor floor;
    const Player& hero = TestFloor::hero();
    EXPECT_EQ(structureUseAnimation(hero, StructureKind::KeyDoor), "ani_door_open");
    EXPECT_EQ(structureUseAnimation(hero, StructureKind::UpgradeStation), "ani_check");

    // Both items are given before either check, so the door's answer is also tested with a key in
    // hand.
    TestFloor::give(ItemType::DoorKey);
    TestFloor::give(ItemType::ForgeEmber);
    EXPECT_EQ(structureUseAnimation(hero, StructureKind::KeyDoor), "ani_door_open");
    EXPECT_EQ(structureUseAnimation(hero, StructureKind::UpgradeStation), "ani_door_open");
}

}  // namespace
}  // namespace vorthane
