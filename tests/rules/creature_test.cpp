/*
 * Checks the numbers behind creatures: stats scaled by level and mode, the text tables, the saved
 * record, buffs, damage, dodging and summoned allies. Stats come from a kind's row and pass
 * through the level curves before a creature uses them. Buffs are added to a creature, counted
 * down by progressBuff and read back through totals or the active list. Many expected values are
 * exact, so a change to a table or a formula shows up here first.
 */
#include <set>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/creature/buff_set.h"
#include "rules/creature/monster.h"
#include "rules/item/bag.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/buff_type_table.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/skill_table.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "support/bytes.h"

namespace vorthane {
namespace {

using enum ActorKind;

// Resolves a kind's row without building a creature. The mode is passed twice, once to pick the
// row's stats and once to scale them, and the two must agree.
ActorStats statsAt(ActorKind kind, int level, GameMode mode) {
    return resolveLevelScaledStats(actorKindRow(kind).stats(mode), level, mode);
}

// Gives the exact bytes onSave writes, so two creatures can be compared by their whole saved
// state.
Bytes recordOf(Actor& actor) {
    ByteWriter out;
    actor.onSave(out);
    return out.take();
}

TEST(CreatureStats, LevelCodesFollowTheirCurves) {
    EXPECT_EQ(statsAt(CisternPike, 9, GameMode::Normal).hpMax, 70);
    EXPECT_EQ(statsAt(CisternPike, 9, GameMode::Hard).hp, 114);
    // Even at level 0 the lower attack bound comes out as 1, not 0.
    EXPECT_EQ(statsAt(CisternPike, 0, GameMode::Hard).attackMin, 1);
    EXPECT_EQ(statsAt(CisternPike, 9, GameMode::Normal).attackMax, 35);
    EXPECT_EQ(statsAt(GraveWisp, 1, GameMode::Normal).dodge, 120);
    EXPECT_EQ(statsAt(LivingEmber, 27, GameMode::Hard).accuracy, 35);
    EXPECT_EQ(statsAt(EmberKing, 29, GameMode::Hard),
              (ActorStats{2594, 2594, 6, 0, 32, 53, 38, 0.1F, 25, 8, 10, 10, 10}));
    EXPECT_EQ(statsAt(OldSump, 4, GameMode::Hard), (ActorStats{177, 177, 6, 0, 4, 9, 18, 0.1F, 8, 2, 10, 10, 10}));
}

TEST(CreatureTable, EveryKindCanFightAndHasItsOwnWords) {
    TestFloor floor;
    // Names and descriptions share one set, so a name may not repeat another kind's description
    // either.
    std::set<std::string> texts;
    for (int index = 0; index < actorKindCount; ++index) {
        const ActorKindRow& row = actorKindRow(ActorKind{index});
        SCOPED_TRACE(index);
        EXPECT_TRUE(texts.emplace(getText(row.name)).second);
        EXPECT_TRUE(texts.emplace(getText(row.description)).second);
        // Kinds that are not monsters need words but no fighting stats.
        if (!isMonster(row.kind)) continue;

        std::array<int, gameModeCount> hp{};
        for (const GameMode mode : {GameMode::Hard, GameMode::Normal}) {
            SCOPED_TRACE(toInt(mode));
            // Must come before the monster is built, because its constructor is given no mode and
            // its stats depend on the current one. Normal comes last in the list, so that is the
            // mode the loop leaves behind.
            ProgressInfo::getInstance().gameMode = mode;
            Monster monster(12, {1, 1}, row.kind);
            monster.createDropItem();
            const ActorStats& stats = monster.stats;
            // Taking the smallest of the five checks them all at once: one zero among them fails
            // the test.
            EXPECT_GT(std::min({stats.hp, stats.attackMin, stats.attackMax, stats.accuracy, stats.apAttack}), 0);
            EXPECT_GE(std::min(stats.dodge, stats.defence), 0);
            // A range of 0 passes as it is. Any other range needs something in the spell bag to
            // shoot.
            EXPECT_TRUE(stats.attackRange == 0 || monster.spellBag->getFirstItem()) << "it has nothing to shoot with";
            hp[toIndex(mode)] = stats.hpMax;
        }
        EXPECT_GE(hp[toIndex(GameMode::Hard)], hp[toIndex(GameMode::Normal)]) << "hard mode is never kinder";
    }
}

TEST(WordTables, EverySkillBuffAndClassReadsDifferently) {
    TestFloor floor;
    std::set<std::string> texts;
    // Empty text fails before it reaches the set. After that, emplace reports false for a
    // duplicate, and the shared set catches repeats across skills, buffs and classes.
    const auto isNew = [&](TextId text) { return !getText(text).empty() && texts.emplace(getText(text)).second; };
    for (int skill = 0; skill < skillCount; ++skill) {
        SCOPED_TRACE(skill);
        EXPECT_TRUE(isNew(skillRow(SkillId{skill}).name));
        EXPECT_TRUE(isNew(skillRow(SkillId{skill}).description));
    }
    for (int buff = 0; buff < buffTypeCount; ++buff) {
        SCOPED_TRACE(buff);
        const BuffTypeRow& row = buffTypeRow(BuffType{buff});
        // A buff may go without a name, and the test for None comes first so that such rows never
        // reach the set.
        EXPECT_TRUE(row.name == TextId::None || isNew(row.name));
    }
    for (const HeroClassId heroClass : heroClasses) {
        EXPECT_TRUE(isNew(heroClassRow(heroClass).name));
        EXPECT_TRUE(isNew(heroClassRow(heroClass).description));
    }
}

TEST(CreatureRecord, KeepsItsLayoutAndSurvivesARestart) {
    TestFloor floor;
    auto& ogre = static_cast<Monster&>(floor.addMonster({2, 3}, TombOgre));
    ogre.storeOrDrop(Item::createItem(ItemType::Ration));
    ogre.addBuff(BuffType::Poison, 40, 3, 10);
    ogre.phase = 7;

    const Bytes record = recordOf(ogre);
    // Stops the test on a wrong size, since the fixed offsets below could otherwise read past the
    // end.
    ASSERT_EQ(record.size(), 412U);
    // The cell {2, 3} sits in bytes 5 and 6.
    EXPECT_EQ((Bytes{record.begin(), record.begin() + 7}), (Bytes{27, 0, 0, 0, 0, 2, 3}));
    // Read as 16-bit numbers with the low byte first, these are 10, 40, 3 and 10. The last three
    // are the turns, value and interval given to addBuff above.
    EXPECT_EQ((Bytes{record.begin() + 67, record.begin() + 75}), (Bytes{10, 0, 40, 0, 3, 0, 10, 0}));
    EXPECT_EQ(record[87], 0xFF);
    EXPECT_EQ(record[408], 7);

    // Reloading rebuilds the floor, so the creature is looked up again by its cell and the old
    // reference is not used after this.
    floor.reload();
    Actor* loaded = floor.runtime().getActor({2, 3});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(recordOf(*loaded), record);
    EXPECT_TRUE(loaded->isPoisoned());
    EXPECT_TRUE(loaded->haveItem(ItemType::Ration));
}

TEST(CreatureRecord, HoldsFifteenBuffsAndRefusesNonsense) {
    TestFloor floor;
    Monster rat(0, {1, 1}, CellarRat);
    // Types 12 to 27 make sixteen buffs, one more than the record keeps.
    for (int type = 12; type < 28; ++type) rat.addBuff(BuffType{type}, 50, 1);
    const Bytes record = recordOf(rat);

    // The default argument builds a fresh monster for each call, so nothing carries over between
    // loads. The result is the number of buffs read, or -1 for a refused record, which keeps a
    // refusal apart from an empty list.
    const auto loads = [](const Bytes& bytes, Monster&& into = {}) {
        ByteReader in(bytes);
        return into.onLoad(in) ? static_cast<int>(into.buffs.activeTypes().size()) : -1;
    };
    EXPECT_EQ(loads(record), 15);
    // Each case spoils one byte of a good record. At offset 0, actorKindCount is one past the last
    // valid kind and has to fit in a byte to survive the cast. Offset 5 holds the first coordinate
    // of the cell.
    for (const auto& [offset, value] : {std::pair{0, actorKindCount}, {0, 0}, {5, 50}, {19, 0}}) {
        Bytes damaged = record;
        damaged[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
        EXPECT_EQ(loads(damaged), -1) << offset;
    }
}

TEST(Buffs, AStunWithNothingLeftEndsTheTurnRatherThanWaitingForever) {
    TestFloor floor;
    Actor& rat = floor.addMonster({2, 3}, CellarRat);
    // A stun of zero turns is still stored and still counts as a stun, so act has to clear it and
    // finish the turn although no time is left to run down.
    rat.addBuff(BuffType::Stun, 0);
    ASSERT_TRUE(rat.isStuned());
    rat.actionPoints = 10;
    rat.actionCode = ActionCode::Idle;

    rat.act(ActResult::Acted);
    EXPECT_EQ(rat.actionState, ActionState::Done);
    EXPECT_FALSE(rat.isStuned());
}

TEST(Buffs, AStanceAndASunderingShowInTheTotals) {
    struct Case {
        BuffType type;
        int value;
        int moveSpeed;
        int defence;
    };
    for (const auto& [type, value, moveSpeed, defence] :
         {Case{BuffType::GuardStance, -1, -30, 30}, {BuffType::Sunder, 12, 0, -12}}) {
        BuffSet buffs;
        // The cast is required, because brace initialization does not allow a narrowing from int
        // to a 16-bit field.
        ASSERT_TRUE(buffs.add({.type = type, .turns = 10, .value = static_cast<std::int16_t>(value)}));
        EXPECT_EQ(buffs.totals().moveSpeed, moveSpeed) << toInt(type);
        EXPECT_EQ(buffs.totals().defence, defence) << toInt(type);
        buffs.remove(type);
        EXPECT_EQ(buffs.totals().defence, 0) << toInt(type);
    }
}

TEST(Buffs, RepeatsMergeByType) {
    TestFloor floor;
    Actor& hero = floor.hero();
    for (const BuffType type : {BuffType::Might, BuffType::Armour, BuffType::Fortune, BuffType::StatChange}) {
        hero.addBuff(type, 50, 20);
        hero.addBuff(type, 30, 2);
        // The longer time wins, so a repeat of 30 turns does not cut the 50 short.
        EXPECT_EQ(hero.buffs.find(type)->turns, 50);
    }
    const BuffTotals& totals = hero.buffs.totals();
    // Repeats of 20 and then 2 merge differently by type: Might keeps the larger, Armour ends with
    // the later, and StatChange adds them up to 22.
    EXPECT_EQ(totals.attackDamage, 20);
    EXPECT_EQ(totals.defence, 2);
    // The sum is taken over all five attributes, so the check does not depend on which of them
    // received the points.
    EXPECT_EQ(totals.strength + totals.dexterity + totals.intelligence + totals.luck + totals.stamina, 22 - 2);

    hero.removeAllBuff();
    // StatChange outlives a general clearing.
    EXPECT_EQ(hero.buffs.activeTypes(), std::vector{BuffType::StatChange});
}

TEST(Buffs, FireFrostAndWaterUndoEachOther) {
    TestFloor floor({"@.~"});
    Actor& dry = floor.addMonster({1, 0});
    Actor& wet = floor.addMonster({2, 0});

    // The '~' cell is water, where fire cannot take hold.
    wet.addBuff(BuffType::Burning, 50, 2, 10);
    EXPECT_FALSE(wet.isBurning());

    dry.addBuff(BuffType::Burning2, 50);
    dry.addBuff(BuffType::Frozen, 10);
    // Frost puts out fire kept in the second burning slot as well.
    EXPECT_EQ(dry.buffs.activeTypes(), std::vector{BuffType::Frozen});
    dry.progressBuff(10);
    EXPECT_EQ(dry.getRequiredActionPoint(ActionCode::Move), 15) << "thawing leaves it slowed";

    dry.addBuff(BuffType::Frozen, 10);
    // Fire in turn removes the ice and ends as the one active buff.
    dry.addBuff(BuffType::Burning, 50, 2, 10);
    EXPECT_EQ(dry.buffs.activeTypes(), std::vector{BuffType::Burning});
}

TEST(Buffs, WaterAndWardsShortenPoisonAndThinItsTicks) {
    TestFloor floor({"@.~"});
    Actor& dry = floor.addMonster({1, 0}, TombOgre);
    Actor& wet = floor.addMonster({2, 0}, TombOgre);
    wet.addBuff(BuffType::DebuffWard, permanentBuffTurns);
    for (Actor* ogre : {&dry, &wet}) {
        ogre->addBuff(BuffType::Poison, 200, 0, 10);
        ogre->progressBuff(60);
    }

    EXPECT_EQ(dry.buffs.find(BuffType::Poison)->turns, 140);
    // Sixty points use up 180 of the 200 turns here, three times the rate on dry ground.
    EXPECT_EQ(wet.buffs.find(BuffType::Poison)->turns, 20);
    // Permanent turns are a marker, not a count, and do not run down.
    EXPECT_EQ(wet.buffs.find(BuffType::DebuffWard)->turns, permanentBuffTurns);
    // Sixty points at an interval of 10 make six ticks. Even poison of value 0 costs at least one
    // hit point a tick on dry ground.
    EXPECT_GE(dry.stats.hpMax - dry.stats.hp, 6);
    EXPECT_LE(wet.stats.hpMax - wet.stats.hp, 4);
}

TEST(Buffs, ImmunityCoversBothSlotsOfAnEffect) {
    TestFloor floor;
    Actor& shambler = floor.addMonster({1, 1}, Shambler);
    // The second poison slot is used on purpose, since immunity must cover it like the first.
    shambler.addBuff(BuffType::Poison2, 50, 3, 10);
    EXPECT_FALSE(shambler.isPoisoned());
}

TEST(Buffs, ThornsHurtRegenerationHealsAndADelayedBlastGoesOffAsItEnds) {
    TestFloor floor;
    Actor& thorned = floor.addMonster({1, 1}, TombOgre);
    Actor& healing = floor.addMonster({3, 3}, TombOgre);
    Actor& primed = floor.addMonster({7, 7}, TombOgre);
    // Ample, equal hit points keep all three alive and make the healing below predictable.
    for (Actor* ogre : {&thorned, &healing, &primed}) ogre->stats.hp = ogre->stats.hpMax = 500;
    healing.stats.hp = 100;
    thorned.addBuff(BuffType::ThornRoot, 60, 7, 10);
    healing.addBuff(BuffType::Regeneration, 60, 10, 10);
    primed.addBuff(BuffType::DelayedBlast, 20);
    for (Actor* ogre : {&thorned, &healing, &primed}) ogre->progressBuff(30);

    EXPECT_LT(thorned.stats.hp, 500);
    // Three ticks raise 100 to 250, or 50 a tick, which matches 10 percent of the 500 maximum.
    EXPECT_EQ(healing.stats.hp, 250);
    // The blast had 20 turns and 30 pass, so it ends on the way, leaving a stun and a wound.
    EXPECT_FALSE(primed.buffs.has(BuffType::DelayedBlast));
    EXPECT_TRUE(primed.buffs.has(BuffType::Stun));
    EXPECT_LT(primed.stats.hp, 500);
}

TEST(Buffs, StoppedTimeIsPaidInEnergyAndThenInBlood) {
    TestFloor floor;
    Player& hero = floor.hero();
    hero.updateEnergy(3);
    hero.addBuff(BuffType::TimeStop, 100, 0, 10);
    hero.progressBuff(30);
    EXPECT_EQ(hero.energy, 0);
    // Energy stops at zero, and what the three payments still lack comes out of hit points.
    EXPECT_EQ(hero.stats.hpMax - hero.stats.hp, 3);
}

TEST(Combat, DamagePassesThroughKindShieldAndWards) {
    using enum DamageType;
    using Source = DamageSource;
    struct Case {
        const char* name;
        ActorKind kind;
        Source source;
        int damage;
        DamageType type;
        int dealt;
        // Cases that name no buff still receive this one, so their figures hold with Exposed
        // active.
        BuffType buff = BuffType::Exposed;
    };
    // Weakness turns 10 into 15, and resistance halves 11 to 5, rounding down. A shield of 50
    // leaves 10 of a 60-point blow, while a ward of 50 halves a 60-point tick to 30.
    const Case cases[] = {
        {"weakness", WrappedDead, Source::Melee, 10, Fire, 15},
        {"resistance", SlagDrudge, Source::Melee, 11, Fire, 5},
        {"immunity", MagmaTick, Source::Melee, 10, Fire, 0},
        {"water conducts", TombOgre, Source::Spell, 10, Lightning, 30},
        {"a critical ignores defence", EmberKing, Source::Melee, 100'012, Physical, 100'012, BuffType::Armour},
        {"doom of a boss", EmberKing, Source::Melee, 1, Doom, 272},
        {"doom of the rest", TombOgre, Source::Melee, 1, Doom, 156},
        {"wrap-around", EmberKing, Source::Direct, 5003, Physical, 3},
        {"a shield stops a blow", TombOgre, Source::Ranged, 60, Drain, 10, BuffType::Shield},
        {"but not a tick", TombOgre, Source::Environment, 60, Physical, 60, BuffType::Shield},
        {"a ward softens a tick", TombOgre, Source::Environment, 60, Fire, 30, BuffType::ElementWard},
        {"but not upkeep", TombOgre, Source::Upkeep, 60, Magic, 60, BuffType::ElementWard},
        {"invulnerability", TombOgre, Source::Direct, 60, Physical, 0, BuffType::Invulnerability},
    };

    // The victim's cell {1, 0} is water, which the lightning case depends on.
    TestFloor floor({"@~"});
    for (const Case& test : cases) {
        // A new victim for each case keeps wounds and buffs from one out of the next.
        Monster victim(0, {1, 0}, test.kind);
        victim.addBuff(test.buff, 100, 50);
        EXPECT_EQ(victim.applyDamage(test.source, test.damage, test.type, nullptr), test.dealt) << test.name;
        // The returned figure may carry the critical marker, which has to come off before it can
        // match the hit points lost.
        EXPECT_EQ(victim.stats.hpMax - victim.stats.hp, withoutCriticalMarker(test.dealt)) << test.name;
    }
}

TEST(Combat, OnlyAnAwareCreatureDodges) {
    TestFloor floor;
    Actor& rat = floor.addMonster({2, 2});
    Actor& wisp = floor.addMonster({3, 3}, GraveWisp);
    const auto hitsInAHundred = [&] {
        int hits = 0;
        for (int blow = 0; blow < 100; ++blow)
            hits += rat.isSuccessfulAttack(wisp, EquipmentSlot::None, nullptr, false);
        return hits;
    };

    EXPECT_EQ(hitsInAHundred(), 100);
    // Zero damage costs nothing but names the rat as its source, which is enough to make the wisp
    // aware. Before that it never dodged.
    wisp.applyDamage(DamageSource::Direct, 0, DamageType::Physical, &rat);
    EXPECT_LT(hitsInAHundred(), 20);
    // A stunned creature cannot dodge even though it is aware.
    wisp.addBuff(BuffType::Stun, 10);
    EXPECT_EQ(hitsInAHundred(), 100);
}

TEST(Combat, BreakingIceByHandChillsTheAttacker) {
    TestFloor floor;
    Actor& rat = floor.addMonster({5, 4});
    rat.addBuff(BuffType::Frozen, 100);

    // The two calls differ only in the second flag. With it set, the ice holds and the hero is not
    // chilled.
    floor.hero().afterAttack(true, true, &rat);
    EXPECT_TRUE(rat.isFrozen());
    EXPECT_FALSE(floor.hero().isSlow());
    floor.hero().afterAttack(true, false, &rat);
    EXPECT_FALSE(rat.isFrozen());
    EXPECT_TRUE(floor.hero().isSlow());
}

TEST(Allies, CostBloodAndFollowTheHeroUntilMadnessTurnsThem) {
    TestFloor floor;
    // The cast is unchecked, so the kind must be one that addActor builds as a SummonedActor.
    auto& golem = static_cast<SummonedActor&>(*floor.runtime().addActor({2, 5}, BloodGolem));
    golem.setSummonTime(100);
    golem.setDecHPInfo(20, 3);
    golem.actionPoints = 45;
    golem.act(ActResult::Acted);
    // Three hit points fall due per 20 points spent. Of the 45, two full twenties cost 6, the
    // remaining 5 wait in the accumulator, and the summon time drops from 100 to 55.
    EXPECT_EQ(floor.hero().stats.hpMax - floor.hero().stats.hp, 6);
    EXPECT_EQ(golem.upkeepAccumulator, 5);
    EXPECT_EQ(golem.summonTime, 55);

    golem.ai();
    EXPECT_TRUE(golem.path.isArrive(floor.hero().cell));

    const Actor& rat = floor.addMonster({1, 1});
    EXPECT_TRUE(golem.isEnemy(rat) && !golem.isEnemy(floor.hero()));
    golem.addBuff(BuffType::Madness, 50);
    // Madness swaps the sides: the rat is no longer an enemy and the hero becomes one.
    EXPECT_TRUE(!golem.isEnemy(rat) && golem.isEnemy(floor.hero()));

    // Its time runs out at the first decision after the last point is spent, and its madness goes with it.
    golem.spendActionPoint(54);
    golem.ai();
    EXPECT_TRUE(golem.buffs.has(BuffType::Madness));
    // The earlier 54 left one point of the 55, which kept the madness in place. This takes the
    // last.
    golem.spendActionPoint(1);
    EXPECT_TRUE(golem.ai());
    EXPECT_FALSE(golem.buffs.has(BuffType::Madness));
}

}  // namespace
}  // namespace vorthane
