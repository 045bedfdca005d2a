/*
 * Passes items straight to resolveThrowLanding and compares the returned flags with what then lies
 * on the grid. An item may come down whole, shatter, explode or burn up on the way. The cases of
 * one test share a hero and a floor, so each case takes a cell of its own. The tests also tell a
 * newly created item in an ItemInUse from one that the hero still owns.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/combat/throw_landing.h"
#include "rules/gas/gas.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Thrown items landed straight through the rules, with no sprite to fly them.
class ThrowLandingTest : public HeroTest {
protected:
    ThrowLandingTest() { rng::seed(9); }
};

TEST_F(ThrowLandingTest, WhatIsLeftOfAThrownItemLiesWhereItCameDown) {
    struct Case {
        ItemType thrown;
        bool lies;
        bool shattered;
        bool exploded;
    };
    int next = 0;
    for (const Case& c :
         {Case{ItemType::Cudgel, true, false, false}, Case{ItemType::EmptyBottle, false, true, false},
          Case{ItemType::HealingPotion, false, true, false}, Case{ItemType::Bomb, false, false, true}}) {
        SCOPED_TRACE(toInt(c.thrown));
        // The counter moves on once per case, giving x = 2, 4, 6 and 8 on row 2, so nothing that
        // one case leaves behind is counted in the next.
        const Cell cell{2 + 2 * next++, 2};
        ItemInUse thrown(Item::createItem(c.thrown));
        // Set again for each case, so that the zero expected below has to come from this landing.
        hero().hitCount = 2;

        const ThrowLanding landing = resolveThrowLanding(hero(), thrown, cell);
        EXPECT_TRUE(landing.landed);
        EXPECT_EQ(landing.shattered, c.shattered);
        EXPECT_EQ(landing.exploded, c.exploded);
        EXPECT_EQ(hero().hitCount, 0);
        EXPECT_EQ(runtime().getItemNum(cell), c.lies ? 1 : 0);
        // The handle is empty just where the floor has taken the item over.
        EXPECT_EQ(!thrown, c.lies);
        if (c.lies) {
            EXPECT_EQ(runtime().getTopItemType(cell), c.thrown);
        }
    }
}

TEST_F(ThrowLandingTest, ABorrowedItemIsNeverLeftBehind) {
    Item& held = give(ItemType::Cudgel);
    ItemInUse thrown(&held);
    const ThrowLanding landing = resolveThrowLanding(hero(), thrown, {3, 3});
    EXPECT_TRUE(landing.landed);
    // The throw counts as landed and still adds nothing to the cell, since the hero goes on owning
    // the item.
    EXPECT_EQ(runtime().getItemNum({3, 3}), 0);
}

TEST_F(ThrowLandingTest, AFireBurnsUpWhatWouldBurnAndLetsTheRestLand) {
    struct Case {
        ItemType thrown;
        bool landed;
    };
    int next = 0;
    for (const Case& c : {Case{ItemType::HealScroll, false}, Case{ItemType::IronArrow, true}}) {
        SCOPED_TRACE(toInt(c.thrown));
        const Cell cell{2 + 2 * next++, 7};
        // A fire on bare floor would go out at once: grass keeps it burning.
        addStructure(cell, StructureKind::Grass);
        runtime().setGas(40, 0, cell, GasType::Fire);
        ItemInUse thrown(Item::createItem(c.thrown));
        const ThrowLanding landing = resolveThrowLanding(hero(), thrown, cell);
        EXPECT_EQ(landing.landed, c.landed);
        EXPECT_EQ(runtime().getItemNum(cell), c.landed ? 1 : 0);
    }
}

}  // namespace
}  // namespace vorthane
