/*
 * Carries out pickups, burnings, structure uses and meals, and checks what changed in the pack, on
 * the floor and on the creature. Burning and using take two steps: burn or activateObject records
 * the cell on the hero, and resolveChore then acts on it. Meals go straight to resolveMeal, which
 * reports whether the food heals or stuns.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/creature/chores.h"
#include "rules/creature/eating.h"
#include "support/enums.h"

namespace vorthane {
namespace {

/// The cues of pickups, uses, burnings and meals carried out straight through the rules, with no sprite to give them.
class ChoresTest : public HeroTest {};

TEST_F(ChoresTest, APickupTakesWhatLiesUnderfootAndOtherActionsLeaveIt) {
    addItem(hero().cell, ItemType::Mace);
    // Pickup has to come last, because it empties the cell and the other two actions need the mace
    // still lying there.
    for (const ActionCode action : {ActionCode::Attack, ActionCode::Move, ActionCode::Pickup}) {
        SCOPED_TRACE(toInt(action));
        const bool takes = action == ActionCode::Pickup;
        resolveChore(hero(), action);
        EXPECT_EQ(hero().haveItem(ItemType::Mace) != nullptr, takes);
        EXPECT_EQ(runtime().getItemNum(hero().cell), takes ? 0 : 1);
    }
}

TEST_F(ChoresTest, TheTorchLightsACampAndIsSpent) {
    const Cell camp{6, 5};
    addStructure(camp, StructureKind::Camp);
    hero().addBuff(BuffType::Torch, 50);
    hero().burn(camp);
    // The order alone lights nothing; it only sets the action and the cell for the call below.
    ASSERT_EQ(hero().actionCode, ActionCode::Burn);

    resolveChore(hero(), ActionCode::Burn);
    EXPECT_EQ(runtime().getStructure(camp)->state, StructureState::Switched);
    EXPECT_FALSE(hero().isTorchEnabled());
    EXPECT_EQ(hero().burnCell, noCell);
}

TEST_F(ChoresTest, ATorchPutToBareFloorIsKept) {
    hero().addBuff(BuffType::Torch, 50);
    hero().burn({6, 5});
    resolveChore(hero(), ActionCode::Burn);
    EXPECT_TRUE(hero().isTorchEnabled());
    // With nothing to light, the order is not cleared either: the cell stays set, unlike after a
    // camp is lit.
    EXPECT_EQ(hero().burnCell, (Cell{6, 5}));
}

TEST_F(ChoresTest, AUsedStructureIsDoneWith) {
    const Cell chest{6, 5};
    addStructure(chest, StructureKind::Chest);
    hero().activateObject(chest);
    ASSERT_EQ(hero().useCell, chest);

    resolveChore(hero(), ActionCode::UseStructure);
    EXPECT_EQ(hero().useCell, noCell);
    // Any state but Fresh will do, since the test does not care how the chest ends up.
    EXPECT_NE(runtime().getStructure(chest)->state, StructureState::Fresh);
}

TEST_F(ChoresTest, AMealShowsWhatWasDrunk) {
    struct Case {
        ItemType food;
        BlessState bless;
        bool heals;
        bool stuns;
    };
    // The stun potion appears twice because a blessing takes its stun away; the ration shows that
    // ordinary food gives neither cue.
    for (const Case& c : {Case{ItemType::HealingPotion, BlessState::Normal, true, false},
                          Case{ItemType::StunPotion, BlessState::Normal, false, true},
                          Case{ItemType::StunPotion, BlessState::Blessed, false, false},
                          Case{ItemType::Ration, BlessState::Normal, false, false}}) {
        SCOPED_TRACE(toInt(c.food));
        ItemPtr food = Item::createItem(c.food);
        food->blessState = c.bless;
        const MealOutcome meal = resolveMeal(hero(), *food);
        EXPECT_EQ(meal.heals, c.heals);
        EXPECT_EQ(meal.stuns, c.stuns);
    }
}

TEST_F(ChoresTest, ADraughtWorksOnTheHeroAndNoOtherCreatureEats) {
    // Lowers the hero's life first, so that healing has something to restore.
    hero().updateHP(5);
    ItemPtr potion = Item::createItem(ItemType::HealingPotion);
    resolveMeal(hero(), *potion);
    EXPECT_GT(hero().stats.hp, 5);

    Actor& rat = addMonster({3, 3});
    rat.updateHP(1);
    // The same potion serves again, because resolveMeal works on a reference and leaves the item
    // with its caller. At 1 life, any healing of the rat would show.
    const MealOutcome meal = resolveMeal(rat, *potion);
    EXPECT_FALSE(meal.heals);
    EXPECT_EQ(rat.stats.hp, 1);
}

}  // namespace
}  // namespace vorthane
