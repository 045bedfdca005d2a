/*
 * Lands blows, skill strikes, shots, counters and parries, then compares the outcome each resolver
 * returns with the state it leaves on both creatures. A melee hit is queued on its attacker first,
 * because the resolver takes the kind and the point cost from the head of that queue. Rats with
 * fixed damage or 4000 life let the life lost be matched exactly against the reported damage code.
 */
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/combat/blow_resolution.h"
#include "runtime/display/actor_view.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ActorKind;

/// Blows, skills and shots landed straight through the rules: no sprite takes part, so what they answer is all that
/// a sprite would have to show.
class BlowResolution : public HeroTest {
protected:
    // A fixed seed keeps the rolls the same from run to run; a test that compares two rolls seeds
    // again just before each.
    BlowResolution() { rng::seed(7); }

    /// A rat that always deals `damage`, never critically.
    static Actor& steadyRat(Cell cell, int damage) {
        Actor& rat = addMonster(cell);
        // Equal bounds leave nothing to roll, and without criticals the damage code is the plain
        // number, so tests can compare it directly.
        rat.stats.attackMin = rat.stats.attackMax = damage;
        rat.stats.criticalRate = 0;
        return rat;
    }

    /// A rat with no defence and life to spare.
    static Actor& sturdyRat(Cell cell) {
        Actor& rat = addMonster(cell);
        rat.stats.defence = 0;
        // Tests subtract from this 4000 by number, so a change here has to be made in them too.
        rat.stats.hp = rat.stats.hpMax = 4000;
        return rat;
    }

    // Replaces the whole queue, so hits left over from an earlier blow cannot be resolved by
    // mistake.
    static void queue(Actor& attacker, const AttackHit& hit) {
        attacker.attackHitQueue = {};
        attacker.attackHitQueue.hits[0] = hit;
        attacker.hitCount = 1;
    }

    /// How much life a damage code took.
    static int dealt(int damageCode) { return withoutCriticalMarker(damageCode); }
};

TEST_F(BlowResolution, APlainBlowDealsItsDamageSpendsItsPointsAndNamesWhoReacts) {
    Actor& striker = steadyRat({4, 4}, 3);
    Actor& victim = sturdyRat({4, 5});
    struct Case {
        const char* what;
        HitKind kind;
        Actor* aimedAt;
        // Whether the outcome names a victim. A swing at itself does hurt the striker, yet names
        // nobody.
        bool shown;
        int damageCode;
    };
    for (const Case& c : {Case{"a hit", HitKind::MainHand, &victim, true, 3},
                          Case{"a miss", HitKind::Miss, &victim, true, DamageCode::miss},
                          Case{"a hit on nobody", HitKind::MainHand, nullptr, false, 0},
                          Case{"a swing at itself", HitKind::MainHand, &striker, false, 3}}) {
        SCOPED_TRACE(c.what);
        // The victim is shared by all the cases, so the mark left by the miss must be cleared
        // before the next one.
        victim.dodgedLastBlow = false;
        striker.actionPoints = 20;
        queue(striker, {.hitKind = c.kind, .actionPoints = 7});
        // A second hit waits behind the first. Resolving one blow must bring it to the head
        // without charging its point: 20 - 7 = 13, not 12.
        striker.attackHitQueue.hits[1] = {.hitKind = HitKind::OffHand, .actionPoints = 1};
        // Read anew for each case, since damage from earlier cases is not healed.
        const int life = c.aimedAt ? c.aimedAt->stats.hp : 0;

        const BlowOutcome blow = resolveBlow(striker, c.aimedAt);
        EXPECT_EQ(blow.victim, c.shown ? c.aimedAt : nullptr);
        EXPECT_EQ(blow.damageCode, c.damageCode);
        EXPECT_EQ(blow.reaction, c.kind);
        EXPECT_EQ(blow.hit, c.kind != HitKind::Miss && c.aimedAt);
        EXPECT_EQ(blow.pointsSpent, 7);
        EXPECT_EQ(striker.actionPoints, 13);
        // Stays 7 in every case though the test never resets it, so it holds the cost of this blow
        // and not a running sum.
        EXPECT_EQ(striker.spentThisAct, 7);
        EXPECT_EQ(striker.attackHitQueue.head().hitKind, HitKind::OffHand);
        if (c.aimedAt) {
            EXPECT_EQ(c.aimedAt->stats.hp, life - (blow.hit ? 3 : 0));
        }
        EXPECT_EQ(victim.dodgedLastBlow, c.kind == HitKind::Miss);
    }
}

TEST_F(BlowResolution, ABlowAtTheDeadStrikesNothingButIsStillPaidFor) {
    Actor& striker = steadyRat({4, 4}, 3);
    Actor& victim = sturdyRat({4, 5});
    victim.stats.hp = 0;
    striker.actionPoints = 20;
    queue(striker, {.actionPoints = 7});

    const BlowOutcome blow = resolveBlow(striker, &victim);
    EXPECT_FALSE(blow.hit);
    EXPECT_EQ(blow.victim, nullptr);
    // The 7 points are gone from the 20 even though there was nobody left to strike.
    EXPECT_EQ(striker.actionPoints, 13);
    EXPECT_EQ(victim.stats.hp, 0);
}

TEST_F(BlowResolution, TheHerosBlowIsDealtWithTheWeaponInHand) {
    Item& sword = wear(ItemType::ShortSword);
    const int fresh = sword.getDurability();
    Actor& rat = sturdyRat({4, 5});
    hero().actionPoints = 30;
    queue(hero(), {.actionPoints = 10});

    const BlowOutcome blow = resolveBlow(hero(), &rat);
    EXPECT_TRUE(blow.hit);
    EXPECT_EQ(blow.victim, &rat);
    EXPECT_GT(dealt(blow.damageCode), 0);
    // A critical blow marks its code, so the marker is stripped before the code is compared with
    // the life lost.
    EXPECT_EQ(rat.stats.hp, 4000 - dealt(blow.damageCode));
    EXPECT_LT(sword.getDurability(), fresh);
    EXPECT_EQ(hero().actionPoints, 20);
}

TEST_F(BlowResolution, ASkillStrikesEveryEnemyInItsSquareAndShowsEachBeforeTheNext) {
    Actor& near = sturdyRat({4, 4});
    Actor& beside = sturdyRat({6, 5});
    Actor& far = sturdyRat({5, 7});
    // The skill is read from the hero and not from the queued hit, which is left at its defaults.
    hero().activeSkill = SkillId::GroundSlam;
    queue(hero(), {});

    std::vector<std::pair<Actor*, int>> shown;
    const SkillStrikeOutcome strike = resolveSkillStrike(hero(), nullptr, [&](const SkillVictim& struck) {
        // The victim has taken the blow by the time it is shown, and the next one has not yet.
        EXPECT_EQ(struck.victim->stats.hp, 4000 - dealt(struck.damageCode));
        if (shown.empty()) {
            EXPECT_EQ(beside.stats.hp, 4000);
        }
        shown.emplace_back(struck.victim, struck.damageCode);
    });

    EXPECT_TRUE(strike.struck);
    EXPECT_EQ(strike.skill, SkillId::GroundSlam);
    // The rat at {5, 7} lies outside the square, so only two of the three are struck.
    ASSERT_EQ(strike.victims.size(), 2U);
    EXPECT_EQ(strike.victims[0].victim, &near);
    EXPECT_EQ(strike.victims[1].victim, &beside);
    ASSERT_EQ(shown.size(), 2U);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, strike.victims[i].victim);
        // The callback and the returned list must tell the same story in the same order, as a
        // caller may use either.
        EXPECT_EQ(shown[i].second, strike.victims[i].damageCode);
        // The hit was queued without a kind, so this is what AttackHit defaults to.
        EXPECT_EQ(strike.victims[i].reaction, HitKind::MainHand);
        EXPECT_GT(dealt(strike.victims[i].damageCode), 0);
    }
    EXPECT_EQ(far.stats.hp, 4000);
}

TEST_F(BlowResolution, ASweepStrikesOnlyThoseItHasThrownBack) {
    Actor& pushed = sturdyRat({5, 4});
    Actor& outOfReach = sturdyRat({7, 5});
    hero().activeSkill = SkillId::Sweep;
    queue(hero(), {});

    const SkillStrikeOutcome strike = resolveSkillStrike(hero(), &pushed, [](const SkillVictim&) {});
    ASSERT_EQ(strike.victims.size(), 1U);
    EXPECT_EQ(strike.victims[0].victim, &pushed);
    // The throw really changes the rat's cell; the sprite keeps where it came from, so the move
    // can be shown later.
    EXPECT_NE(pushed.cell, (Cell{5, 4}));
    EXPECT_NE(pushed.sprite().knockbackFrom, noCell);
    EXPECT_LT(pushed.stats.hp, 4000);
    EXPECT_EQ(outOfReach.stats.hp, 4000);
}

TEST_F(BlowResolution, AMagicalSkillFizzlesUnderSilenceAndAShieldBashUsesItsOwnRow) {
    Actor& rat = sturdyRat({4, 5});
    hero().activeSkill = SkillId::FireNova;
    hero().addBuff(BuffType::Silence, 100);
    // Makes sure silence does block magic here; otherwise the fizzle below would have some other
    // cause.
    ASSERT_TRUE(hero().getNoMagicBuff());

    queue(hero(), {});
    // Any victim shown by a fizzled skill fails the test at once.
    const SkillStrikeOutcome fizzled = resolveSkillStrike(hero(), &rat, [](const SkillVictim&) { ADD_FAILURE(); });
    EXPECT_FALSE(fizzled.struck);
    EXPECT_TRUE(fizzled.victims.empty());
    EXPECT_EQ(rat.stats.hp, 4000);

    // The bash that follows the same skill is no spell, and lands.
    queue(hero(), {.hitKind = HitKind::ShieldBash});
    const SkillStrikeOutcome bash = resolveSkillStrike(hero(), &rat, [](const SkillVictim&) {});
    // FireNova is still the active skill and silence still holds, so it is the kind of the queued
    // hit that selects the bash.
    EXPECT_EQ(bash.skill, SkillId::ShieldBash);
    EXPECT_TRUE(bash.struck);
}

TEST_F(BlowResolution, AShotHitsAnUnawareVictimAndEveryShotLeavesTheQueue) {
    wear(ItemType::ShortBow);
    Item& arrows = give(ItemType::WoodenArrow, 5);
    Actor& rat = sturdyRat({5, 2});
    // Without a target the rat is unaware of the hero, and the test counts on it not dodging.
    rat.target = nullptr;
    hero().attackHitQueue = {};
    // The queue itself is empty; the two shots exist only as a count, which each resolveShot
    // lowers: 2, 1, 0.
    hero().hitCount = 2;

    const BlowOutcome shot = resolveShot(hero(), &rat, arrows);
    EXPECT_TRUE(shot.hit);
    EXPECT_EQ(shot.victim, &rat);
    EXPECT_EQ(shot.reaction, HitKind::Shot);
    EXPECT_EQ(rat.stats.hp, 4000 - dealt(shot.damageCode));
    EXPECT_FALSE(rat.dodgedLastBlow);
    EXPECT_EQ(hero().hitCount, 1);

    // A shot whose victim has gone still takes its place in the queue.
    const BlowOutcome wasted = resolveShot(hero(), nullptr, arrows);
    EXPECT_FALSE(wasted.hit);
    EXPECT_EQ(wasted.victim, nullptr);
    EXPECT_EQ(hero().hitCount, 0);
}

TEST_F(BlowResolution, AShotThatIsDodgedMarksTheDodge) {
    Actor& archer = steadyRat({5, 2}, 3);
    Item& dart = give(ItemType::Dart, 3);
    // Both sides are weighted towards a dodge, no accuracy here and great luck in the hero below,
    // so the result does not hang on a roll.
    archer.stats.accuracy = 0;
    hero().inBattle = true;
    hero().luck = 1000;  // The hero dodges whatever comes.
    archer.hitCount = 1;

    const BlowOutcome shot = resolveShot(archer, &hero(), dart);
    EXPECT_FALSE(shot.hit);
    // A dodged shot still names its victim, unlike one with no victim at all, so the miss can be
    // shown on somebody.
    EXPECT_EQ(shot.victim, &hero());
    EXPECT_EQ(shot.damageCode, DamageCode::miss);
    EXPECT_TRUE(hero().dodgedLastBlow);
    EXPECT_EQ(hero().stats.hp, hero().stats.hpMax);
}

TEST_F(BlowResolution, ACounterHurtsOnlyAnotherCreatureThatCanStillBeStruck) {
    Actor& counterer = addMonster({4, 4});
    counterer.counterDamage = 5;
    Actor& provoker = sturdyRat({4, 5});

    EXPECT_EQ(resolveCounter(counterer, &provoker), 5);
    EXPECT_EQ(provoker.stats.hp, 3995);
    // An empty answer, not a damage of 0, says that no counter landed: on itself, on nobody or on
    // the dead.
    EXPECT_EQ(resolveCounter(counterer, &counterer), std::nullopt);
    EXPECT_EQ(resolveCounter(counterer, nullptr), std::nullopt);
    provoker.stats.hp = 0;
    EXPECT_EQ(resolveCounter(counterer, &provoker), std::nullopt);
}

TEST_F(BlowResolution, AStrongParryReturnsAFifthOfATwoHandedBlowToTheAttacker) {
    hero().luck = 1;  // Too unlucky for critical blows.
    wear(ItemType::WoodsmansAxe);
    // A two-handed weapon is the same item in both hand slots, and this parry depends on that.
    ASSERT_EQ(worn(EquipmentSlot::MainHand), worn(EquipmentSlot::OffHand));
    Actor& rat = sturdyRat({4, 5});
    hero().defenceReaction = DefenceReaction::StrongParry;

    rng::seed(3);
    const int blow = hero().getAttackDamage(&rat, HitKind::MainHand, nullptr, SkillId::None);
    // The same seed as before the direct roll, so the parry starts from the same blow. The fifth
    // is rounded down: a blow of 17 would return 3.
    rng::seed(3);
    const int returned = resolveStrongParry(hero(), rat);
    EXPECT_GT(returned, 0);
    EXPECT_EQ(returned, blow / 5);
    // Only the returned part is missing from the rat, so getAttackDamage above works out a number
    // without dealing it.
    EXPECT_EQ(rat.stats.hp, 4000 - returned);
}

}  // namespace
}  // namespace vorthane
