/*
 * Puts gas and fire on small floors, lets time pass in measured amounts and counts the cells they
 * hold. setGas takes amount, generation, cell and kind, and some effects strike at once while
 * others wait for a step. Time is stored as points and used up one step at a time, so passTime
 * controls how far a cloud gets. Saving must keep amounts, generations and points already
 * gathered.
 */
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/gas/gas.h"
#include "support/cell_range.h"

namespace vorthane {
namespace {

// Points are banked first and then at most one step is taken, so a large amount does not run
// several steps. Calling this with 0 spends what is still banked.
void passTime(int actionPoints) {
    TestFloor::runtime().addGasActionPoint(actionPoints);
    TestFloor::runtime().progressGasAction();
}

int cellsWith(GasType type) {
    int count = 0;
    for (const Cell cell : gridCells) count += TestFloor::runtime().getGas(cell, type) != nullptr;
    return count;
}

TEST(Gas, PoisonActsAtOnceSpreadsOnceAndClears) {
    TestFloor floor;
    const int hp = floor.hero().stats.hp;
    floor.runtime().setGas(20, 0, floor.hero().cell, GasType::Poison);
    EXPECT_TRUE(floor.hero().isPoisoned());
    EXPECT_LT(floor.hero().stats.hp, hp);

    passTime(10);
    // Five cells match the source and its four direct neighbours.
    EXPECT_EQ(cellsWith(GasType::Poison), 5);
    passTime(10);
    EXPECT_EQ(cellsWith(GasType::Poison), 0);
}

TEST(Gas, SpreadsNoFartherThanItsKindAllowsAndNeverIntoWalls) {
    const std::pair<GasType, int> cases[] = {
        {GasType::Poison, 3}, {GasType::Sleep, 5}, {GasType::Stun, 5}, {GasType::Regeneration, 1}};
    for (const auto& [type, cells] : cases) {
        TestFloor floor({"###########", "#........@#", "###########"});
        // The amount is large enough to outlast ten steps, so the count shows the limit of the
        // spread and not fading. It includes the source: poison gets two cells along the corridor,
        // sleep and stun four, regeneration none.
        floor.runtime().setGas(200, 0, {1, 1}, type);
        for (int step = 0; step < 10; ++step) passTime(10);
        EXPECT_EQ(cellsWith(type), cells);
    }
}

TEST(Gas, TheAbbotFeedsOnPoisonThatChokesOthers) {
    TestFloor floor;
    Actor& abbot = floor.addMonster({3, 3}, ActorKind::BoneAbbot);
    Actor& rat = floor.addMonster({7, 7});
    for (Actor* creature : {&abbot, &rat}) {
        creature->stats.hpMax = 200;
        // Half health leaves room for a gain as well as a loss to show.
        creature->stats.hp = 100;
        floor.runtime().setGas(20, 0, creature->cell, GasType::Poison);
    }
    EXPECT_EQ(abbot.stats.hp, 104);
    EXPECT_LT(rat.stats.hp, 100);
    EXPECT_TRUE(rat.isPoisoned());
}

TEST(Gas, EveryKindStaysOnItsCellWhenTheFloorIsLoadedAgain) {
    // The last cell is grass because fire, the sixth kind, needs something to burn.
    TestFloor floor({R"(@.....")"});
    const GasType kinds[] = {GasType::Poison,          GasType::Sleep, GasType::Regeneration,
                             GasType::Invulnerability, GasType::Stun,  GasType::Fire};
    for (int x = 1; const GasType kind : kinds) {
        // Amount and generation differ from cell to cell, so a mix-up on loading would be noticed.
        floor.runtime().setGas(30 + x, x, {x, 0}, kind);
        ++x;
    }
    // Four points fall short of a step and must survive the reload. With the six added later they
    // make ten, and the fire then drops from 15 to 5.
    passTime(4);

    TestFloor::reload();
    for (int x = 1; const GasType kind : kinds) {
        SCOPED_TRACE(toInt(kind));
        const Gas* gas = TestFloor::runtime().getGas({x, 0}, kind);
        ASSERT_NE(gas, nullptr);
        // Fire holds 15 here, not the 36 it was given.
        EXPECT_EQ(gas->amount, kind == GasType::Fire ? 15 : 30 + x);
        EXPECT_EQ(gas->generation, x);
        ++x;
    }
    passTime(6);
    EXPECT_EQ(TestFloor::runtime().getGas({6, 0}, GasType::Fire)->amount, 5)
        << "the points gathered before the save still count";
}

TEST(Gas, TakesOneStepAtATimeAndMergesToTheStrongerAndYounger) {
    TestFloor floor;
    floor.runtime().setGas(50, 3, {2, 2}, GasType::Invulnerability);
    floor.runtime().setGas(20, 1, {2, 2}, GasType::Invulnerability);
    const Gas& gas = *floor.runtime().getGas({2, 2}, GasType::Invulnerability);
    // The merge keeps the larger amount, 50, and the lower generation, 1, though they come from
    // different calls.
    EXPECT_EQ(gas.generation, 1);
    // One step needs ten points, so 35 take the gas from 50 to 40 and leave enough for passTime(0)
    // to reach 30.
    passTime(35);
    EXPECT_EQ(gas.amount, 40);
    passTime(0);
    EXPECT_EQ(gas.amount, 30);
}

TEST(Fire, RunsThroughGrassAndStopsAtBareFloor) {
    TestFloor floor({R"("""."..@)"});
    // Bare floor does not catch, so no fire is created at all.
    floor.runtime().setGas(50, 0, {3, 0}, GasType::Fire);
    EXPECT_EQ(cellsWith(GasType::Fire), 0);

    floor.runtime().setGas(50, 0, {0, 0}, GasType::Fire);
    for (int step = 0; step < 6; ++step) passTime(10);
    EXPECT_EQ(cellsWith(GasType::Fire), 0);
    EXPECT_EQ(floor.runtime().getStructure({2, 0})->state, StructureState::Burnt);
    EXPECT_FALSE(floor.runtime().isInvisible({2, 0}));
    // The gap at x = 3 shields this grass from the fire that ran from 0 to 2.
    EXPECT_TRUE(floor.runtime().isTallGrass({4, 0}));
}

TEST(Fire, LeavesWhateverStoodInItBurntThoughOnlyTheLitterCaught) {
    TestFloor floor;
    std::vector<Structure*> standing;
    for (const StructureKind kind : {StructureKind::FireTrap, StructureKind::IronDoor, StructureKind::Emberbloom}) {
        // The growing vector spaces the structures at x = 1, 3 and 5, so no two are neighbours.
        const Cell cell{1 + 2 * static_cast<int>(standing.size()), 2};
        Structure& structure = TestFloor::addStructure(cell, kind);
        structure.open = Passage::Open;
        standing.push_back(&structure);
        // The scroll is the fuel and must lie there before the fire is set.
        floor.runtime().dropItem(cell, Item::createRandomScroll(), DropStyle::Still);
        floor.runtime().setGas(50, 0, cell, GasType::Fire);
    }
    ASSERT_EQ(cellsWith(GasType::Fire), 3);

    for (int step = 0; step < 6; ++step) passTime(10);
    EXPECT_EQ(cellsWith(GasType::Fire), 0);
    for (const Structure* structure : standing) {
        SCOPED_TRACE(toInt(structure->kind));
        // The stored pointers are still read after the fire, so burning must change a structure in
        // place and not remove it.
        EXPECT_EQ(structure->state, StructureState::Burnt);
        EXPECT_TRUE(structure->isWalkable());
        EXPECT_FALSE(structure->blocksView);
        EXPECT_FALSE(structure->isActivatable(false));
    }
}

TEST(Fire, SetsAlightWhoeverStandsInIt) {
    TestFloor floor({R"(@".)"});
    const Actor& rat = floor.addMonster({1, 0});
    floor.runtime().setGas(50, 0, {1, 0}, GasType::Fire);
    // Unlike poison gas, fire does nothing to the creature until a step has passed.
    EXPECT_FALSE(rat.buffs.has(BuffType::Burning));
    passTime(10);
    EXPECT_TRUE(rat.buffs.has(BuffType::Burning));
}

TEST(Fire, CooksMeatBurnsScrollsAndKeepsThePileInOrder) {
    TestFloor floor;
    const Cell pile{2, 2};
    floor.addItem(pile, ItemType::FrozenMeat);
    floor.runtime().dropItem(pile, Item::createRandomScroll(), DropStyle::Still);
    floor.addItem(pile, ItemType::RawMeat);
    floor.runtime().setGas(1, 0, pile, GasType::Fire);

    // The burning happens when the fire is placed, with no time passed. Items move one stage:
    // frozen meat becomes raw, raw becomes roast, and the scroll between them is gone. Index 0 is
    // the oldest item, so the order holds.
    ASSERT_EQ(floor.runtime().getItemNum(pile), 2);
    EXPECT_EQ(floor.runtime().getItem(pile, 0)->type, ItemType::RawMeat);
    EXPECT_EQ(floor.runtime().getItem(pile, 1)->type, ItemType::RoastMeat);
}

}  // namespace
}  // namespace vorthane
