/*
 * Rests at a camp and holds the report against what really changed on the hero and the floor. The
 * first test fixes the figures for a fed and a starving hero. The second repeats the rest until
 * the different events have turned up, comparing bag and creature counts before and after each
 * night.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"

namespace vorthane {
namespace {

RestResult restOnce(TestFloor& floor, Structure& camp) {
    // A rest leaves the camp Fresh, so it has to be lit again before each one.
    camp.state = StructureState::Switched;
    floor.runtime().rest(camp);
    return floor.hud.rests.back();
}

TEST(Rest, ReportsWhatItReallyRestoredAndPutsTheFireOut) {
    for (const int hunger : {0, Player::needMax}) {
        TestFloor floor;
        Structure& camp = floor.addStructure({5, 4}, StructureKind::Camp);
        Player& hero = floor.hero();
        hero.stats.hpMax = 100;
        hero.stats.hp = 90;
        hero.tiredness = 100;
        hero.hunger = hunger;

        const RestResult result = restOnce(floor, camp);
        EXPECT_EQ(result.tirednessShed, 100);
        // Health goes from 90 to the maximum of 100 when hunger is 0, which is a gain of 10. At
        // full hunger nothing is healed.
        EXPECT_EQ(result.hpGained, hunger == 0 ? 10 : 0);
        EXPECT_EQ(camp.state, StructureState::Fresh);
    }
}

TEST(Rest, ThievesTakeWhatIsReportedAndMonstersCutItShort) {
    TestFloor floor;
    Structure& camp = floor.addStructure({5, 4}, StructureKind::Camp);
    Player& hero = floor.hero();
    ItemPtr purse = Item::createItem(ItemType::Gold);
    // For gold this field holds the amount, so the purse is worth 5000.
    purse->upgradeLevel = 5000;
    hero.storeOrDrop(std::move(purse));
    floor.give(ItemType::Iron, 99);

    std::set<RestEventKind> seen;
    // Events come by chance. The loop ends once four kinds have been seen and gives up after 300
    // nights.
    for (int night = 0; night < 300 && seen.size() < 4; ++night) {
        hero.tiredness = 400;
        std::map<ItemType, int> carried;
        for (const Item* item : hero.baggedItems()) carried[item->type] = hero.haveItemNum(item->type);
        const std::size_t creatures = floor.runtime().getActors().size();
        const RestResult result = restOnce(floor, camp);
        const RestEventKind kind = result.event.kind;
        seen.insert(kind);

        // A monster cuts the rest short, so of 400 only 120 need be shed.
        EXPECT_GE(result.tirednessShed, kind == RestEventKind::MonsterCame ? 120 : 400);
        const int goldTaken = carried[ItemType::Gold] - hero.haveItemNum(ItemType::Gold);
        EXPECT_EQ(goldTaken, kind == RestEventKind::GoldStolen ? result.event.count : 0);
        if (kind == RestEventKind::ItemStolen) {
            EXPECT_EQ(result.event.count, 1);
            EXPECT_EQ(carried[result.event.itemType] - hero.haveItemNum(result.event.itemType), 1);
        }
        // The sizes are unsigned, so a creature that vanished would give a huge number and fail
        // too.
        EXPECT_EQ(floor.runtime().getActors().size() - creatures, kind == RestEventKind::MonsterCame ? 1U : 0U);
    }
    EXPECT_TRUE(seen.contains(RestEventKind::GoldStolen) && seen.contains(RestEventKind::MonsterCame) &&
                seen.contains(RestEventKind::ItemStolen));
}

}  // namespace
}  // namespace vorthane
