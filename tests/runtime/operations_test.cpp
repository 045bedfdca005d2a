/*
 * Runs rows of the operation table straight through the runtime and checks what they leave behind.
 * The first three tests look at the table alone: child rows, row types and a sample of exact rows.
 * The fixture tests put a hero and monsters on a test floor and call run(), which builds a context
 * from a user, a cell and whoever stands there. No turn is played in between, so the tests set
 * health, energy and buffs themselves. Where an effect may take several tries, a test repeats the
 * operation and checks the outcome afterwards.
 */
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/creature/summoned_actor.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/operations/operation_table.h"

namespace vorthane {
namespace {

using Op = OperationId;
using Type = ItemOperationType;

/// The rows that a row runs.
std::vector<int> childrenOf(const ItemOperation& row) {
    using enum ItemOperationType;
    // A parameter holds a row number or a plain figure depending on the type, so a new type that
    // runs other rows has to be added here or its children go unchecked.
    if (row.type == Sequence) return {row.p1, row.p2, row.p3, row.p4};
    if (row.type == ByBlessing) return {row.p1, row.p2, row.p3};
    if (row.type == SummonAlly) return {row.p4};
    // Here p2 and p4 are figures that go with the rows in p1 and p3. Row 467 holds 468, 66, 469,
    // 34, which gives the children 468 and 469.
    if (isOneOf(row.type, Chance, SpellChance, SteepSpellChance)) return {row.p1, row.p3};
    if (isOneOf(row.type, ByAllegiance, ByRank, ByFooting)) return {row.p1, row.p2};
    if (isOneOf(row.type, AimAtCreature, AimAtCell, Area, GrowingArea, Repeat, GrowingRepeat, OthersInSight, AllInSight,
                Levitate))
        return {row.p1};
    return {};
}

TEST(OperationTable, RowsRunOnlyRowsThatExist) {
    for (int index = 0; index < operationCount; ++index) {
        for (const int child : childrenOf(operationRow(Op{index}))) {
            // A row number with nothing behind it reads as Type::None. An unset parameter is let
            // through before that lookup, because it names no row.
            EXPECT_TRUE(child == ItemOperation::unset || operationRow(Op{child}).type != Type::None) << index;
        }
    }
}

TEST(OperationTable, EveryTypeOfRowIsInUse) {
    // The highest type number, checked inclusively below. It has to rise when a type is added at
    // the end, or the new type is not looked for.
    constexpr int lastType = 94;
    std::set<int> types{22, 38, 40, 56, 80, 81, 83};  // Numbers that mean nothing.
    for (int index = 0; index < operationCount; ++index) types.insert(toInt(operationRow(Op{index}).type));
    for (int type = 0; type <= lastType; ++type) EXPECT_TRUE(types.contains(type)) << type;
}

TEST(OperationTable, TreesAreLaidOutParentFirst) {
    // Whole rows are compared, so moving a row or changing a single figure shows up here. In these
    // samples a child has a higher number than its parent: 237 runs 239, which runs 240 and 241.
    const std::pair<int, ItemOperation> rows[] = {
        {20, {Type::Sequence, 21, 22}},
        {21, {Type::Feed, 100}},
        {22, {Type::Energise, 20}},
        {26, {Type::Chance, 27, 20, -1, 80}},
        {27, {Type::Buff, 28, 30000}},
        {237, {Type::Levitate, 239, 1}},
        {239, {Type::Sequence, 240, 241}},
        {240, {Type::RandomDamage, 3, 0, 0}},
        {255, {Type::ByBlessing, 256, 258, 260}},
        {467, {Type::Chance, 468, 66, 469, 34}},
        {468, {Type::Chance, 489, 50, 471, 50}},
        {703, {Type::KnockBack, 2, 1}},
    };
    for (const auto& [index, row] : rows) EXPECT_EQ(operationRow(Op{index}), row) << index;
}

/// Holds a fade until the test lets it end.
struct FadingSprite : SilentActorView {
    void fadeOut(float, std::function<void()> done) override { pending = std::move(done); }
    void fadeIn(float, std::function<void()> done) override { pending = std::move(done); }
    // The callback is taken out before it is called, because ending one fade may start the next,
    // which stores a new callback in the same place. There must be a fade under way: calling an
    // empty std::function throws.
    void finishFade() { std::exchange(pending, nullptr)(); }

    // One slot for both directions, so a fade that starts before the last one was finished
    // replaces its callback.
    std::function<void()> pending;
};

class Operations : public ::testing::Test, public TestFloor {
protected:
    // The tests call operations directly, with no turn before them, so the field of view is worked
    // out up front.
    Operations() { runtime().redrawFieldOfView(); }

    // Returns what the operation returns, which for an enchant is the damage of the blow. The
    // target is whoever stands in the cell before the operation starts, or null in an empty cell,
    // and the out flag is dropped.
    static int run(Op operation, Actor* user, Cell cell, Item* item = nullptr, int damage = 0) {
        bool flag = false;
        return runtime().runItemOperation(operation, {.user = user,
                                                      .cell = cell,
                                                      .item = item,
                                                      .targeted = true,
                                                      .damage = damage,
                                                      .out = &flag,
                                                      .target = runtime().getActor(cell)});
    }

    static void expectEveryoneOnTheGrid() {
        // A creature's own cell and the grid must agree. A move that updated only one of them
        // fails here, and so do two creatures in one cell, since the grid can give back only one.
        for (const Actor* creature : runtime().getActors()) EXPECT_EQ(runtime().getActor(creature->cell), creature);
    }
};

TEST_F(Operations, EveryRowRunsWithOrWithoutUserItemAndVictim) {
    const ItemPtr sword = Item::createItem(ItemType::ShortSword);
    Actor& monster = addMonster({6, 5}, ActorKind::TombOgre);
    for (int index = 0; index < operationCount; ++index) {
        SCOPED_TRACE(index);
        // The four calls cover a hero with an item, a monster without one, no user at all, and no
        // user at a corner cell. The cells are read anew for each call because a row may move
        // either creature.
        run(Op{index}, &hero(), monster.cell, sword.get());
        run(Op{index}, &monster, hero().cell);
        run(Op{index}, nullptr, hero().cell);
        run(Op{index}, nullptr, {0, 0});
        expectEveryoneOnTheGrid();
        // Both are healed after each row so that damage does not add up over the whole table.
        for (Actor* creature : {static_cast<Actor*>(&hero()), &monster}) creature->updateHP(creature->stats.hpMax);
    }
}

TEST_F(Operations, ABlessingPicksTheBranch) {
    const auto hungerAfter = [](BlessState bless) {
        // Hunger is brought to 600 before each meal, so 200 left means that the ration took 400
        // off, and 0 that it took everything.
        hero().updateHunger(600);
        run(Op::EatRation, &hero(), hero().cell, Item::createItem(ItemType::Ration, bless).get());
        return hero().hunger;
    };
    EXPECT_EQ(hungerAfter(BlessState::Normal), 200);
    EXPECT_EQ(hungerAfter(BlessState::Blessed), 0);
    EXPECT_FALSE(hero().buffs.has(BuffType::StatChange));
    // The side effect need not come with the first cursed meal, so it is checked only after sixty.
    // The food itself must be worth the same each time.
    for (int meal = 0; meal < 60; ++meal) EXPECT_EQ(hungerAfter(BlessState::Cursed), 200);
    EXPECT_TRUE(hero().buffs.has(BuffType::StatChange));

    // With the chance at 1 even a cursed ration takes the blessed branch, hence 0 and not 200.
    hero().blessedEffectChance = 1;
    EXPECT_EQ(hungerAfter(BlessState::Cursed), 0);
}

TEST_F(Operations, AnAimedSpellNeedsItsTargetAndRecordsItsRadius) {
    Actor& near = addMonster({8, 8}, ActorKind::TombOgre);
    Actor& far = addMonster({9, 5}, ActorKind::TombOgre);
    const ItemPtr fireball = Item::createItem(ItemType::FireballScroll);

    // The context leaves out targeted and target, so the spell must stop before it writes its
    // radius to the scroll.
    runtime().runItemOperation(Op::CastFireball, {.user = &hero(), .cell = {8, 7}, .item = fireball.get()});
    EXPECT_EQ(fireball->operationValue, 0);

    // Without defence the blow cannot be soaked up, so the loss of health below does not hang on
    // armour.
    near.stats.defence = 0;
    run(Op::CastFireball, &hero(), {8, 7}, fireball.get());
    // The radius is 1 around {8, 7}: the ogre at {8, 8} is one cell away and is hit, the one at
    // {9, 5} is two rows away and is not.
    EXPECT_EQ(fireball->operationValue, 1);
    EXPECT_LT(near.stats.hp, near.stats.hpMax);
    EXPECT_EQ(far.stats.hp, far.stats.hpMax);
}

TEST_F(Operations, SpellFiguresGrowWithTheLevel) {
    const ItemPtr spell = Item::createItem(ItemType::WindWalkElderScroll);
    // Asks for one figure of the buff without casting: 0 gives the turns, 1 the value, and 2 gives
    // -1 because there is no such figure.
    const auto figure = [&](int which) {
        return GameRuntime::getItemOperationValue(Op::CastWindWalk, Type::Buff, toInt(BuffType::Evasion2), which,
                                                  *spell, MagicRoll::Random);
    };
    const int turns = figure(0);
    const int value = figure(1);
    spell->upgradeLevel = 2;
    EXPECT_EQ(figure(0), turns + 14);
    EXPECT_EQ(figure(1), value + 4);
    EXPECT_EQ(figure(2), -1);

    run(Op::CastWindWalk, &hero(), hero().cell, spell.get());
    // The cast must grant the very value that the lookup promised, upgrade included.
    EXPECT_EQ(hero().buffs.totals().dodge, value + 4);
}

TEST_F(Operations, EnchantsChangeTheBlowOrFeedOnTheAttacker) {
    Actor& attacker = addMonster({6, 5});
    EXPECT_EQ(run(Op::DeathEnchant, &hero(), attacker.cell, nullptr, 7), 999'999);
    EXPECT_EQ(run(Op::VenomEnchant, &hero(), attacker.cell, nullptr, 7), 7);

    hero().updateEnergy(3);
    // The hero's energy takes 4 off the blow of 7, leaving 3. That spends two of the three points,
    // so the next blow comes through whole.
    EXPECT_EQ(run(Op::AbsorptionEnchant, &hero(), attacker.cell, nullptr, 7), 3);
    EXPECT_EQ(run(Op::AbsorptionEnchant, &hero(), attacker.cell, nullptr, 7), 7) << "one point of energy is too little";

    attacker.updateHP(3);
    run(Op::SiphonEnchant, &hero(), attacker.cell);
    EXPECT_EQ(attacker.stats.hp, 1);
    // One point was left after the absorbed blow, so the siphon must have brought in at least
    // five.
    EXPECT_GE(hero().energy, 6);
}

TEST_F(Operations, AKnockBackGoesStraightBackButNeverOntoAnother) {
    Actor& victim = addMonster({6, 5});
    run(Op::JavelinHit, &hero(), victim.cell);
    EXPECT_EQ(victim.cell, (Cell{7, 5}));
    // The sprite keeps the cell that the slide starts from, while the creature itself already
    // stands in the new one.
    EXPECT_EQ(victim.sprite().knockbackFrom, (Cell{6, 5}));
    victim.sprite().knockbackFrom = noCell;  // As its slide would.

    // Grass costs nothing to enter, whoever stands in it.
    for (const Cell cell : {Cell{8, 4}, Cell{8, 5}, Cell{8, 6}}) {
        // Fills the cell straight behind the victim and both diagonal ones, so that the push has
        // nowhere to go.
        addStructure(cell, StructureKind::Grass);
        addMonster(cell);
    }
    run(Op::JavelinHit, &hero(), victim.cell);
    EXPECT_EQ(victim.cell, (Cell{7, 5}));
    // Cleared above, so it would be set again if a slide had been started without a move.
    EXPECT_EQ(victim.sprite().knockbackFrom, noCell);
    expectEveryoneOnTheGrid();
}

TEST_F(Operations, AnIceStormFreezesAndPushesEachEnemyOnce) {
    Actor& inner = addMonster({6, 5});
    Actor& outer = addMonster({7, 5});
    run(Op::IceStorm, &hero(), hero().cell);
    // The outer creature has to move first: {7, 5} is free for the inner one only once the other
    // has gone on to {8, 5}. Neither may be pushed again from its new cell.
    EXPECT_EQ(inner.cell, (Cell{7, 5}));
    EXPECT_EQ(outer.cell, (Cell{8, 5}));
    EXPECT_TRUE(inner.isFrozen() && outer.isFrozen());
    EXPECT_FALSE(hero().isFrozen());
}

TEST_F(Operations, ATeleportHoldsTheTurnAndYieldsATakenDestination) {
    Actor& vizier = addMonster({6, 5}, ActorKind::AshVizier);
    auto owned = std::make_unique<FadingSprite>();
    // The actor takes over the sprite below, but the object stays where it is, so this reference
    // can still end the fades.
    FadingSprite& sprite = *owned;
    vizier.setSprite(std::move(owned));

    run(Op::Blink, &vizier, vizier.cell);
    EXPECT_TRUE(vizier.isAnimating());
    // The end of the fade-out moves the vizier and starts the fade-in, so the turn is held until
    // finishFade() is called a second time.
    sprite.finishFade();
    const Cell refuge = vizier.cell;
    EXPECT_GE(stepDistance(refuge, hero().cell), 3);

    runtime().setPause(true);
    sprite.finishFade();
    EXPECT_FALSE(vizier.isAnimating());

    runtime().moveActor(vizier, {6, 5}, false);
    run(Op::Blink, &vizier, vizier.cell);
    // The second Blink starts from the same cell as the first and has already picked its refuge. A
    // monster put there during the fade-out takes the cell, so the vizier must come back where it
    // left.
    addMonster(refuge);
    sprite.finishFade();
    EXPECT_EQ(vizier.cell, (Cell{6, 5}));
    expectEveryoneOnTheGrid();
}

TEST_F(Operations, AReadiedSkillUsesUpItsReadiness) {
    using enum SkillId;
    Actor& boss = addMonster({3, 3}, ActorKind::Warden);
    for (const SkillId skill : {Sweep, GroundSlam, Vanish, BellToll, FireNova, Blink, Cataclysm, Frenzy, CallShard}) {
        // Frenzy and CallShard wait on the second readiness buff, the others in the list on the
        // first. The operation has to remove the buff itself, as no turn runs here to do it.
        const BuffType ready = isOneOf(skill, Frenzy, CallShard) ? BuffType::Skill2Ready : BuffType::Skill1Ready;
        boss.addBuff(ready, 50);
        run(skillRow(skill).operation, &boss, boss.cell);
        EXPECT_FALSE(boss.buffs.has(ready)) << toInt(skill);
    }
}

TEST_F(Operations, SummonedCreaturesKnowTheirMaster) {
    Actor& vizier = addMonster({3, 3}, ActorKind::AshVizier);
    run(Op::CallEmbers, &vizier, vizier.cell);
    // The count is narrowed to embers that carry the vizier's id as their summoner.
    EXPECT_EQ(runtime().countActor(ActorKind::LivingEmber, vizier.getOID()), 2);

    const ItemPtr scroll = Item::createItem(ItemType::SummonGolemScroll);
    // The cell is taken, so the cast must leave its occupant in place.
    run(Op::CastSummonGolem, &hero(), vizier.cell, scroll.get());
    EXPECT_EQ(runtime().getActor({3, 3}), &vizier);

    run(Op::CastSummonGolem, &hero(), {4, 4}, scroll.get());
    const auto& golem = dynamic_cast<const SummonedActor&>(*runtime().getActor({4, 4}));
    EXPECT_EQ(golem.summonerOid, hero().getOID());
    EXPECT_EQ(golem.stats.hp, 5 * hero().intelligence);
    EXPECT_EQ(golem.upkeepAmount, 2);
    // The golem lands at {4, 4}, diagonally next to the vizier at {3, 3}, and stuns it.
    EXPECT_TRUE(vizier.isStuned());
    EXPECT_EQ(vizier.target, &golem) << "the golem, not the hero, struck on arrival";
}

TEST_F(Operations, ASeedReplacesLeftoversButNothingElse) {
    // A structure in the Removed state still occupies its cell, but a seed may take its place. The
    // chest is the counterpart that must stay.
    addStructure({2, 2}, StructureKind::Grass).state = StructureState::Removed;
    addStructure({3, 2}, StructureKind::Chest);
    for (const Cell cell : {Cell{2, 2}, Cell{3, 2}}) run(Op::SowFirstPlant, &hero(), cell);

    reload();
    EXPECT_EQ(runtime().getStructure({2, 2})->kind, firstPlantKind);
    EXPECT_EQ(runtime().getStructure({3, 2})->kind, StructureKind::Chest);
}

TEST_F(Operations, RainOfLifeRegrowsTrampledGrass) {
    const Cell lawn{3, 3};
    Structure& grass = addStructure(lawn, StructureKind::ConjuredGrass);
    grass.state = StructureState::Switched;
    // One cast need not regrow the grass, so up to twenty are made, stopping at the first that
    // works.
    for (int cast = 0; cast < 20 && grass.state != StructureState::Fresh; ++cast) {
        run(Op::CastRainOfLife, &hero(), lawn);
    }
    // Comparing addresses shows that the same structure was regrown and not swapped for a new one.
    EXPECT_EQ(runtime().getStructure(lawn), &grass);
    EXPECT_EQ(grass.state, StructureState::Fresh);
    EXPECT_TRUE(isGrassKind(grass.kind));
}

TEST_F(Operations, AFirePotionTakesItsShareOfAnyoneButABoss) {
    Actor& ogre = addMonster({8, 4}, ActorKind::TombOgre);
    const Actor& boss = addMonster({8, 6}, ActorKind::Warden);
    // Health of 200 makes the share easy to read: a tenth is 20, which leaves 180. The boss stands
    // just as close to the splash and must lose nothing.
    ogre.stats.hp = ogre.stats.hpMax = 200;
    run(Op::SplashFire, &hero(), {8, 5});
    EXPECT_EQ(ogre.stats.hp, 180);
    EXPECT_EQ(boss.stats.hp, boss.stats.hpMax);
}

TEST_F(Operations, ABombSetsDoorsAlightAndClearsRubbleForWhoeverCarriesAPick) {
    const Cell door{6, 5};
    const Cell barricade{4, 5};
    const Cell rubble{5, 4};
    addStructure(door, StructureKind::Door);
    addStructure(barricade, StructureKind::Barricade);
    const Structure& heap = addStructure(rubble, StructureKind::Rubble);

    run(Op::ExplodeBomb, &hero(), hero().cell);
    EXPECT_NE(runtime().getGas(door, GasType::Fire), nullptr);
    EXPECT_NE(runtime().getGas(barricade, GasType::Fire), nullptr);
    // The first blast leaves the rubble alone because the hero has no pick. The second clears it
    // and uses the pick up.
    EXPECT_EQ(heap.state, StructureState::Fresh);

    give(ItemType::Pickaxe);
    run(Op::ExplodeBomb, &hero(), hero().cell);
    EXPECT_EQ(heap.state, StructureState::UsedUp);
    EXPECT_EQ(hero().haveItemNum(ItemType::Pickaxe), 0);
}

TEST_F(Operations, AStuporDropsTheWeapon) {
    // Noted beforehand, because the hand no longer holds the weapon afterwards.
    const ItemType weapon = hero().getMainHand()->type;
    run(Op::DrinkStun, &hero(), hero().cell);
    reload();
    EXPECT_EQ(hero().haveItemNum(weapon), 0);
    EXPECT_EQ(runtime().getTopItemType(hero().cell), weapon);
}

TEST_F(Operations, AnAlarmStripsASpellsInvisibilityToo) {
    run(Op::CastInvisibility, &hero(), hero().cell);
    run(Op::AlarmTrap, &hero(), hero().cell);
    EXPECT_FALSE(hero().isInvisible());
}

TEST_F(Operations, APrayerFindsEveryGiftInTime) {
    const ItemPtr scroll = Item::createItem(ItemType::PrayerScroll);
    const Actor& rat = addMonster({6, 5});
    // A cast may bring any of several gifts, so the tests for them wait until all the casts are
    // done. The rat shows that the blessing stays with the one who prays.
    for (int cast = 0; cast < 400; ++cast) run(Op::CastPrayer, &hero(), hero().cell, scroll.get());
    EXPECT_GT(hero().getLevel(), 1);
    EXPECT_EQ(runtime().getTopItemType(hero().cell), ItemType::VotiveCake);
    EXPECT_TRUE(hero().buffs.has(BuffType::Regeneration));
    EXPECT_FALSE(rat.buffs.has(BuffType::Regeneration));
}

TEST_F(Operations, AVanishingBossLeavesATrapInItsArenaOnly) {
    Actor& boss = addMonster({2, 2}, ActorKind::Warden);
    constexpr Cell arena{6, 6};
    // Only this one cell is made arena floor, so the trap can be looked for in a known place.
    runtime().setTileType(arena, TileType::BossFloor1);
    run(Op::Vanish, &boss, boss.cell);

    const Structure* trap = runtime().getStructure(arena);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->kind, StructureKind::ShockTrap);
    EXPECT_FALSE(trap->hidden);
}

TEST(Banishing, NeedsAFreeCell) {
    // Hero, victim and a second monster fill all three floor cells, so no cast can find a place to
    // send the victim.
    const TestFloor floor({"#####", "#@.\"#", "#####"});
    const Actor& victim = floor.addMonster({2, 1});
    floor.addMonster({3, 1});
    for (int cast = 0; cast < 20; ++cast) {
        floor.runtime().runItemOperation(Op::CastBanish, {.user = &floor.hero(), .cell = victim.cell});
        EXPECT_EQ(victim.cell, (Cell{2, 1}));
    }
}

}  // namespace
}  // namespace vorthane
