/*
 * Measures the hero's combat rules, some by averaging thousands of seeded rolls and some by a
 * single call with an exact result. The fixture puts a rat next to the hero, and its helpers
 * reseed the generator and restore durability so that neither chance nor wear disturbs a
 * comparison. A test sets attributes, gear or runes, calls a hero method directly, then reads the
 * returned number, a buff or the recorded reaction. Buffs, equipment and the last reaction stay on
 * the hero between calls, so loops over rolls or cases clear what an earlier pass could leave
 * behind.
 */
#include <functional>
#include <set>
#include <vector>

#include "fixtures/hero_test.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ItemType;

// The rat's initialiser runs after HeroTest is built but before the constructor body, so the floor
// must already accept monsters by then. The rat stands beside the hero's starting cell, {5, 5}.
class HeroCombat : public HeroTest {
protected:
    /// Too unlucky for critical blows.
    HeroCombat() { hero().luck = 1; }

    /// Repeats the same draws, so that two averages differ only by what was changed between them.
    static double average(auto roll) {
        // A roll that returns a bool adds 0 or 1, so the mean is the share of successes: 360 true
        // results in 2000 give 0.18. At this count a rate near one half has a standard deviation
        // of about 0.011, so a much lower count would need wider tolerances in the tests.
        constexpr int rolls = 2000;
        rng::seed(1);
        double sum = 0;
        for (int done = 0; done < rolls; ++done) sum += roll();
        return sum / rolls;
    }

    // Restores the gear before the attack and not after it, so the wear caused by the last blow
    // can still be read once this returns. There is no victim; a test that needs one calls
    // getAttackDamage itself.
    static int blow(HitKind kind = HitKind::MainHand, Item* item = nullptr, SkillId skill = SkillId::None) {
        for (WornItem gear : hero().equipment.gear()) gear->resetDurability();
        return hero().getAttackDamage(nullptr, kind, item, skill);
    }

    // The defence value is dropped: getDefense is called because it leaves its outcome in
    // defenceReaction, which is then compared. Gear is restored on each roll so that a shield or
    // weapon cannot wear out within the 2000 defences.
    static double reactionRate(DefenceReaction reaction, DamageSource source = DamageSource::Melee) {
        return average([=] {
            for (WornItem gear : hero().equipment.gear()) gear->resetDurability();
            hero().getDefense(source);
            return hero().defenceReaction == reaction;
        });
    }

    Actor& rat = addMonster({4, 5});
};

TEST_F(HeroCombat, OverloadRuinsAccuracyFasterAndFaster) {
    Item& armour = wear(ClothTunic);
    // Each further point of overload squares the divisor: 1.5, then 2.25, then 5.0625, so an
    // overload of three leaves a mean of about 1.09 from 5.5. At 40 the expected accuracy is
    // practically zero, and the extra 1e-6 keeps the tolerance from shrinking to nothing with it.
    for (const auto& [overload, divisor] : {std::pair{0, 1.0}, {1, 1.5}, {2, 2.25}, {3, 5.0625}, {40, 1e30}}) {
        armour.requiredStrength = hero().getStrength() + overload;
        EXPECT_NEAR(average([] { return hero().getAccuracy(nullptr, false); }), 5.5 / divisor, 0.2 / divisor + 1e-6);
    }
}

TEST_F(HeroCombat, LuckDodgesOutright) {
    hero().luck = 30;
    // An outright dodge shows up as a dodge value above a million, far beyond an ordinary one, so
    // counting such values gives its rate: about 200 of 2000 rolls at a luck of 30.
    EXPECT_NEAR(average([] { return hero().getDodge() > 1e6F; }), 0.1, 0.02);
}

TEST_F(HeroCombat, BareHandsDealOneAndRetaliationIsUsedUp) {
    EXPECT_EQ(blow(), 1);
    // Might of 300 turns the bare-handed 1 into 4, as the last blow shows. The skill then makes 10
    // of it, 2.5 times as much, and the boost makes 6, 1.5 times as much.
    hero().addBuff(BuffType::Might, 100, 300);
    EXPECT_EQ(blow(HitKind::MainHand, nullptr, SkillId::VitalStrike), 10);
    hero().nextAttackBoost = true;
    EXPECT_EQ(blow(), 6);
    // The flag is not set again here, so falling back from 6 to 4 proves that the previous blow
    // consumed it.
    EXPECT_EQ(blow(), 4);
}

TEST_F(HeroCombat, ArrowsScaleAndWearTheBowButDartsUseNeither) {
    Item& bow = wear(WarBow, ItemBuff::None, 5);
    const ItemPtr plain = Item::createItem(WoodenArrow);
    const ItemPtr starIron = Item::createItem(StarIronArrow);
    const double plainDamage = average([&] { return blow(HitKind::Shot, plain.get()); });
    EXPECT_NEAR(average([&] { return blow(HitKind::Shot, starIron.get()); }) / plainDamage, 1.5, 0.05);
    // Calls getAttackDamage directly because blow() would restore the bow before each shot and
    // hide the wear that the next check looks for.
    for (int shot = 0; shot < 10; ++shot) hero().getAttackDamage(nullptr, HitKind::Shot, plain.get(), SkillId::None);
    EXPECT_LT(bow.durability, bow.maxDurability);

    const ItemPtr dart = Item::createItem(Dart);
    EXPECT_LT(average([&] { return blow(HitKind::Shot, dart.get()); }), plainDamage / 2);
    // The last dart went through blow(), which restored the bow first, so full durability here
    // means that throwing the dart took nothing from it.
    EXPECT_EQ(bow.durability, bow.maxDurability);
}

// A matching rune must raise the average by 1.4, while a rune for another kind of weapon must
// leave it at 1. Each rune is tried on both a weapon it names and one it does not.
TEST_F(HeroCombat, WeaponRunesRaiseOnlyTheWeaponsTheyName) {
    struct Case {
        ItemType weapon;
        RuneType rune;
        double factor;
    };
    for (const auto& [weapon, rune, factor] : {Case{KnightsSword, RuneType::Swordsman, 1.4},
                                               {MorningStar, RuneType::Swordsman, 1},
                                               {Executioner, RuneType::TwoHanded, 1.4},
                                               {KnightsSword, RuneType::TwoHanded, 1}}) {
        // Empties every slot so that the rune and weapon of the previous case cannot add to this
        // one.
        hero().equipment = {};
        wear(weapon, ItemBuff::None, 5);
        // Has to be measured before the rune is set. Both averages start from the same seed, so
        // their ratio shows the rune's effect and little of the luck of the draw.
        const double before = average([] { return blow(); });
        setRune(rune, 56);
        EXPECT_NEAR(average([] { return blow(); }) / before, factor, 0.04) << toInt(weapon);
    }
}

// hero().target is left unset on purpose: the ambush has to be recognised from targetWasUnaware
// alone. The constructor's luck of 1 is raised to 7, for which a rate of 0.7 is expected.
TEST_F(HeroCombat, AnAmbushOnAFrozenVictimIsOftenCriticalEvenAfterTheTargetIsForgotten) {
    hero().luck = 7;
    hero().targetWasUnaware = true;
    rat.addBuff(BuffType::Frozen, 100);
    const auto critical = [&] {
        // A critical blow is reported inside the damage number itself, by adding criticalMarker,
        // so the result has to be tested with isCritical and not compared as plain damage.
        return isCritical(hero().getAttackDamage(&rat, HitKind::MainHand, nullptr, SkillId::None));
    };
    EXPECT_NEAR(average(critical), 0.7, 0.04);
}

// A dexterity of 100 gives a parry in half of the blows without a shield. With the buckler on,
// blocks take over at 0.75 and parries must vanish altogether.
TEST_F(HeroCombat, AShieldBlocksAtMostThreeBlowsInFourAndNeverParries) {
    hero().dexterity = 100;
    EXPECT_NEAR(reactionRate(DefenceReaction::Parry), 0.5, 0.04);

    wear(Buckler);
    EXPECT_NEAR(reactionRate(DefenceReaction::ShieldBlock), 0.75, 0.04);
    EXPECT_EQ(reactionRate(DefenceReaction::Parry), 0);

    worn(EquipmentSlot::OffHand)->setItemBuff(ItemBuff::CounterOnBlock);
    // The option changes what a block turns into, not how often it happens, so the rate stays at
    // 0.75. A ranged blow leaves nobody in reach to counter, and the exact zero lets not one of
    // the 2000 rolls slip through.
    EXPECT_NEAR(reactionRate(DefenceReaction::ShieldCounter), 0.75, 0.04);
    EXPECT_EQ(reactionRate(DefenceReaction::ShieldCounter, DamageSource::Ranged), 0);
}

TEST_F(HeroCombat, ABlockRefillsWhatTheShieldsOptionsPromise) {
    struct Case {
        ItemBuff option;
        // Null stands for hit points. They live inside stats, and a pointer to a member of Player
        // cannot name a member of a nested object.
        int Player::*gauge;
        int gain;
    };
    hero().dexterity = 100;
    hero().intelligence = 50;
    // Leaves room above the starting 100 points, which would otherwise exceed the hero's ordinary
    // maximum of 30.
    hero().stats.hpMax = 500;
    // At this level the options fire on every block.
    constexpr int sureLevel = 31;
    for (const auto& [option, gauge, gain] :
         {Case{ItemBuff::HealOnBlock, nullptr, 10}, {ItemBuff::EnergyOnBlock, &Player::energy, 30}}) {
        hero().equipment = {};
        wear(Buckler, option, sureLevel);
        const auto level = [&gauge] { return gauge ? hero().*gauge : hero().stats.hp; };
        hero().stats.hp = 100;
        hero().energy = 100;
        // Defends until the first block and then stops, so the gain is counted once: 100 energy
        // becomes 130, not 160. The body runs before the flag is read because shieldBlocked may
        // still be true from the previous case.
        do {
            worn(EquipmentSlot::OffHand)->resetDurability();
            hero().getDefense(DamageSource::Ranged);
        } while (!hero().shieldBlocked);
        EXPECT_EQ(level(), 100 + gain) << toInt(option);
    }
}

// A dexterity of 200 makes the parry certain, so one defence is enough. The blow is ranged to show
// that the rune does not depend on the attacker being close.
TEST_F(HeroCombat, AParryFlurryQuickensTheHandsAfterAnyParry) {
    hero().dexterity = 200;
    setRune(RuneType::ParryFlurry, 2);
    hero().getDefense(DamageSource::Ranged);
    ASSERT_EQ(hero().defenceReaction, DefenceReaction::Parry);
    for (const auto& [type, turns] :
         {std::pair{BuffType::DoubleStrike, 41}, {BuffType::OffHandStrike, 20}, {BuffType::KeenEdge, 41}}) {
        const BuffInfo* buff = hero().buffs.find(type);
        // Stops the test when the buff is missing, since the next lines read through the pointer.
        ASSERT_NE(buff, nullptr) << toInt(type);
        EXPECT_EQ(buff->turns, turns) << toInt(type);
        EXPECT_EQ(buff->value, 30) << toInt(type);
    }
}

// The hook is called on its own, without rolling an attack, so the outcome depends on the rune and
// not on whether a blow would have landed.
TEST_F(HeroCombat, MomentumFollowsEveryBlowThatLands) {
    setRune(RuneType::Momentum, 6);
    hero().onSuccessfulAttack();
    const BuffInfo* doubleStrike = hero().buffs.find(BuffType::DoubleStrike);
    ASSERT_NE(doubleStrike, nullptr);
    EXPECT_EQ(doubleStrike->turns, 20);
    EXPECT_EQ(doubleStrike->value, 14);
}

TEST_F(HeroCombat, ReactionsGrantTheirBuffsForTheirTurns) {
    struct Grant {
        BuffType buff;
        int turns;
        int value;
    };
    // Each case runs prepare and then trigger on a cleared hero. onVictim picks whose buffs are
    // examined, and an empty grants list means that this bearer must end up with no buff at all.
    struct Case {
        const char* reaction;
        std::function<void()> prepare;
        std::function<void()> trigger;
        bool onVictim;
        std::vector<Grant> grants;
    };
    hero().dexterity = 200;
    // getDefense is told the source of a blow but not who struck it. The target is what ties the
    // parry case to the rat, which has to receive the weakness.
    hero().target = &rat;
    const Case cases[]{
        {"a spell read in gear that guards after it",
         [] { wear(ClothTunic, ItemBuff::GuardAfterSpell, 2); },
         [] { hero().afterSpell(); },
         false,
         {{BuffType::Evasion, 30, 10}, {BuffType::Block, 30, 9}}},
        {"a spell read with the keen rune",
         [] { setRune(RuneType::KeenAfterSpell); },
         [] { hero().onUseMagic(); },
         false,
         {{BuffType::KeenEdge, 60, 18}}},
        {"a close blow after a shot, with the skirmisher's rune",
         [] { setRune(RuneType::Skirmisher); },
         [this] { hero().onNearAttackSuccess(true, rat); },
         false,
         {{BuffType::Evasion, 20, 9}, {BuffType::DoubleStrike, 20, 9}}},
        {"a close blow with no shot before it",
         [] { setRune(RuneType::Skirmisher); },
         [this] { hero().onNearAttackSuccess(false, rat); },
         false,
         {}},
        {"a parried blow in gear that weakens",
         [] { wear(ClothTunic, ItemBuff::WeakenOnParry, 2); },
         [] { hero().getDefense(DamageSource::Melee); },
         true,
         {{BuffType::Weakness2, 30, 66}}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.reaction);
        hero().equipment = {};
        hero().removeAllDebuff();
        // Removing debuffs leaves the helpful buffs in place, so whatever is still active is taken
        // off one by one. Otherwise a buff from an earlier case would spoil the count below.
        for (const BuffType type : hero().buffs.activeTypes()) hero().removeBuff(type);
        rat.removeAllDebuff();
        expected.prepare();
        expected.trigger();
        const Actor& bearer = expected.onVictim ? rat : static_cast<const Actor&>(hero());
        // The loop below finds only missing or wrong buffs; comparing the counts also catches an
        // extra one.
        EXPECT_EQ(bearer.buffs.activeTypes().size(), expected.grants.size());
        for (const auto& [type, turns, value] : expected.grants) {
            const BuffInfo* buff = bearer.buffs.find(type);
            ASSERT_NE(buff, nullptr) << toInt(type);
            EXPECT_EQ(buff->turns, turns) << toInt(type);
            EXPECT_EQ(buff->value, value) << toInt(type);
        }
    }
}

TEST_F(HeroCombat, AStrongParryOnlyAnswersBlowsWithinReach) {
    hero().dexterity = 200;
    wear(ClothTunic, ItemBuff::StrongParry, 2);
    EXPECT_EQ(reactionRate(DefenceReaction::StrongParry), 1);
    // At this point the last melee roll has left StrongParry as the reaction. 50 points come back
    // as 62, a quarter more with the half cut off.
    EXPECT_EQ(hero().getDefenseAttackDamage(50), 62);
    // A ranged blow is still parried each time, but with the plain reaction, because the stronger
    // one would have to reach the attacker.
    EXPECT_EQ(reactionRate(DefenceReaction::Parry, DamageSource::Ranged), 1);
}

TEST_F(HeroCombat, ChanceReactionsFireAtTheirRate) {
    struct Case {
        const char* reaction;
        std::function<void()> prepare;
        std::function<bool()> fires;
        double rate;
    };
    const Case cases[]{
        {"a spell freed by the rune", [] { setRune(RuneType::FreeSpell); },
         [] {
             // Without this reset the first success would stay set and count for all the rolls
             // after it, pushing the rate towards 1.
             hero().freeSpell = false;
             hero().onUseMagic();
             return hero().freeSpell;
         },
         0.18},
        {"a volley from one arrow", [] { setRune(RuneType::MultiShot, 5); },
         [] {
             const int shots = hero().getRangeAttackCount(3);
             // Checked inside the roll, so each of the 2000 counts must lie between one and three.
             // The rate alone would not notice a count of zero or four.
             EXPECT_TRUE(shots == 1 || shots == 2 || shots == 3) << shots;
             return shots > 1;
         },
         0.30},
        {"a shot that pins", [] { setRune(RuneType::PinningShot); },
         [this] {
             // A root from an earlier roll would still be found after a strike that did not pin,
             // so the rat is freed first.
             rat.removeAllDebuff();
             hero().onStrike(DamageSource::Ranged, rat, false);
             const BuffInfo* root = rat.buffs.find(BuffType::Root);
             // A root of another length counts as a miss, so this rate covers both the chance and
             // the duration.
             return root && root->turns == 20;
         },
         0.15},
        {"a blow that pins nothing", [] { setRune(RuneType::PinningShot); },
         [this] {
             rat.removeAllDebuff();
             hero().onStrike(DamageSource::Melee, rat, false);
             return rat.buffs.has(BuffType::Root);
         },
         0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.reaction);
        hero().equipment = {};
        expected.prepare();
        EXPECT_NEAR(average(expected.fires), expected.rate, 0.025);
    }
}

TEST_F(HeroCombat, BeingHitRaisesTheSpellLevelUpToTheGearsLimit) {
    Item& tunic = wear(ClothTunic, ItemBuff::SpellLevelWhenHit, 7);
    // Enough hit points to outlast the 2500 hits of this test, even if each of them takes a few.
    hero().stats.hpMax = hero().stats.hp = 30000;
    const auto hit = [&] {
        tunic.resetDurability();
        hero().applyDamage(DamageSource::Melee, 0, DamageType::Physical, &rat);
    };
    EXPECT_NEAR(average([&] {
                    // Clearing the bonus on each roll makes the average count single raises and
                    // keeps the limit from blocking later ones.
                    hero().spellLevelBonus = 0;
                    hit();
                    return hero().spellLevelBonus > 0;
                }),
                0.10, 0.02);
    // Nothing is cleared any more, so the raises pile up. At one in ten, 500 hits bring about 50
    // of them, plenty to reach the limit of 5.5 and to show that it holds.
    for (int blow = 0; blow < 500; ++blow) hit();
    EXPECT_FLOAT_EQ(hero().spellLevelBonus, 5.5F);
}

TEST_F(HeroCombat, TheWaspRuneMakesTheHeroHarderToHitByAShareOfTheDodge) {
    const float plain = hero().getStatDodge();
    // The dodge must be well above 1 for the two readings to differ. With a dodge of 20 and a
    // share of 0.1, a share gives 22 while added points would give 20.1.
    ASSERT_GT(plain, 10);
    setRune(RuneType::DoubleAttack, 5);
    const float share = hero().equipment.runeValue(ItemBuff::RuneDoubleAttack, 1);
    ASSERT_GT(share, 0);
    ASSERT_LT(share, 1);

    // The rune's small figure is a share of the dodge: added as points it would change nothing that can be felt.
    EXPECT_FLOAT_EQ(hero().getStatDodge(), plain * (1 + share));
    EXPECT_GT(hero().getStatDodge() - plain, 10 * share);
}

TEST_F(HeroCombat, LightFeetAndPlayingDeadHideTheHeroBetter) {
    const float plain = hero().getHidePoint();
    setRune(RuneType::PlayDead, 1);
    // The rune starts to work at exactly 30 hit points: 31 adds nothing and 30 adds the full 30
    // points.
    hero().stats.hp = 31;
    EXPECT_FLOAT_EQ(hero().getHidePoint(), plain);
    hero().stats.hp = 30;
    EXPECT_FLOAT_EQ(hero().getHidePoint(), plain + 30);

    setRune(RuneType::LightStep);
    EXPECT_FLOAT_EQ(hero().getHidePoint(), plain + 30 + 12);
    // Only the 12 points of LightStep are lost in plate; the 30 from PlayDead remain because hit
    // points are still at 30.
    wear(PlateArmor);
    EXPECT_FLOAT_EQ(hero().getHidePoint(), plain + 30) << "not in heavy armour";
}

TEST_F(HeroCombat, AnAmbushRefillsEnergyWithTheRune) {
    hero().intelligence = 50;
    hero().energy = 100;
    setRune(RuneType::EnergyOnAmbush);
    hero().onStrike(DamageSource::Melee, rat, false);
    EXPECT_EQ(hero().energy, 100);
    // The last argument marks the strike as an ambush. It is the sole difference from the strike
    // above, so the 15 points of energy come from the ambush.
    hero().onStrike(DamageSource::Melee, rat, true);
    EXPECT_EQ(hero().energy, 115);
}

TEST_F(HeroCombat, ATwoHandedWeaponParriesStronglyAndReturnsAFifth) {
    hero().dexterity = 200;
    wear(WoodsmansAxe);
    EXPECT_EQ(reactionRate(DefenceReaction::StrongParry), 1);
    EXPECT_EQ(hero().getDefenseAttackDamage(50), 10);
    // The marker has to be set aside before the fifth is taken and put back afterwards: 50 becomes
    // 10 and the blow stays critical. Dividing the whole sum would shrink the marker too.
    EXPECT_EQ(hero().getDefenseAttackDamage(criticalMarker + 50), criticalMarker + 10);
    EXPECT_EQ(reactionRate(DefenceReaction::Parry, DamageSource::Ranged), 1);
}

TEST_F(HeroCombat, AnArmourRuneRaisesTheRealDefenceAsWellAsTheShownOne) {
    // Parries grow with dexterity, being half of the blows at 100 and certain at 200, so zero
    // keeps them out of the measured defence.
    hero().dexterity = 0;
    Item& armour = wear(PlateArmor, ItemBuff::None, 5);
    const auto defence = [&] {
        armour.resetDurability();
        return hero().getDefense(DamageSource::Melee);
    };
    const int shown = hero().getStatDefense();
    const double real = average(defence);

    // The wrong rune comes first to show that plate ignores it. The shown value must match exactly
    // here, while the raised one below may be off by 1 through rounding.
    setRune(RuneType::LightArmor, 26);
    EXPECT_EQ(hero().getStatDefense(), shown);
    setRune(RuneType::HeavyArmor, 26);
    EXPECT_NEAR(hero().getStatDefense(), shown * 1.5, 1);
    EXPECT_NEAR(average(defence) / real, 1.5, 0.1);
}

TEST_F(HeroCombat, TheOffHandBlowIsCappedButTheFinishingBlowIsNot) {
    hero().dexterity = 120;
    wear(ShortSword);
    // With nothing in the off hand there is no second blow, hence the zero before the knife is
    // added.
    EXPECT_EQ(hero().getLeftAttackRate(), 0);
    wear(Knife);
    EXPECT_FLOAT_EQ(hero().getLeftAttackRate(), 0.75F);
    EXPECT_FLOAT_EQ(hero().getFinishAttackRate(), 1.11F);
}

TEST_F(HeroCombat, RingShieldsAbsorbInOrderAfterTheBuff) {
    wear(BarrierRing).shieldPoints = 5;
    wear(BarrierRing).shieldPoints = 20;
    // The first ring gives its 5 points and is empty, the second pays the remaining 7 and keeps
    // 13, and 0 damage gets through.
    EXPECT_EQ(hero().applyShield(12), 0);
    EXPECT_EQ(worn(EquipmentSlot::Ring1)->shieldPoints, 0);
    EXPECT_EQ(worn(EquipmentSlot::Ring2)->shieldPoints, 13);

    hero().addBuff(BuffType::Shield, 100, 50);
    // The buff takes the whole blow, so the ring keeps its 13. The remainder may fall below zero
    // here, which is why this is not compared for equality.
    EXPECT_LE(hero().applyShield(12), 0);
    EXPECT_EQ(worn(EquipmentSlot::Ring2)->shieldPoints, 13);
}

TEST_F(HeroCombat, ReflectionHurtsTheAttackerButNeverTheHeroItself) {
    wear(SpiteRing, ItemBuff::None, 7);
    hero().applyDamage(DamageSource::Direct, 5, DamageType::Physical, &rat);
    EXPECT_EQ(rat.stats.hpMax - rat.stats.hp, 8);

    hero().applyDamage(DamageSource::Direct, 5, DamageType::Physical, &hero());
    // Two blows of 5 bring 30 hit points down to 20. Had the ring turned the second one back on
    // its wearer, more would be missing.
    EXPECT_EQ(hero().stats.hp, 20);
}

TEST_F(HeroCombat, AMirrorImageTakesTheBlowWhileTheHeroStepsAwayWithEverything) {
    const Item& sword = wear(ShortSword);
    give(Ration, 3);
    hero().updateEXP(25);
    hero().addBuff(BuffType::Might, 100, 10);
    // Must be bound before the blow. Afterwards hero() returns a new object, while this reference
    // still names the old one, which has become the image.
    Player& decoy = hero();
    decoy.mirrorImageRate = 1;
    decoy.applyDamage(DamageSource::Direct, 3, DamageType::Physical, &rat);

    ASSERT_NE(&hero(), &decoy);
    EXPECT_EQ(hero().cell, (Cell{8, 3}));
    // 25 points of experience pay the 20 for the second level and leave 5, and that level raises
    // hit points from 30 to 36. The new hero must carry all of it over.
    EXPECT_EQ(hero().stats.hp, 36);
    EXPECT_EQ(hero().experience, 5);
    // Comparing addresses shows that the sword itself changed hands and was not copied.
    EXPECT_EQ(hero().getMainHand(), &sword);
    EXPECT_TRUE(hero().buffs.has(BuffType::Might));

    EXPECT_EQ(decoy.kind, ActorKind::MirrorImage);
    EXPECT_EQ(decoy.stats.hp, 8 - 3);
    EXPECT_EQ(decoy.haveItemNum(Ration), 0);
    EXPECT_FALSE(decoy.buffs.has(BuffType::Might));
    EXPECT_FALSE(decoy.isNewCommandAcceptable());

    reload();
    EXPECT_EQ(hero().haveItemNum(Ration), 3);
    // After reloading, the image and the rat are looked up by cell, because the references taken
    // earlier belong to the floor before it.
    ASSERT_EQ(runtime().getActor({5, 5})->kind, ActorKind::MirrorImage);
    // A rate of 1 would make another image certain, so losing 3 of the 36 points proves that the
    // existing one prevents it.
    hero().mirrorImageRate = 1;
    hero().applyDamage(DamageSource::Direct, 3, DamageType::Physical, runtime().getActor({4, 5}));
    EXPECT_EQ(hero().stats.hp, 33) << "there is never a second image";
}

TEST_F(HeroCombat, EveryCounterOnADodgeHasToBeEarned) {
    setRune(RuneType::CounterOnDodge);
    const auto counterRate = [](HitKind dodged) {
        return average([=] {
            hero().onDodge(dodged);
            return hero().defenceReaction == DefenceReaction::DodgeCounter;
        });
    };
    EXPECT_NEAR(counterRate(HitKind::Miss), worn(EquipmentSlot::Rune1)->getRuneEffectValue(1), 0.03);

    // Plants the reaction before the shots. Dodging a shot has to clear it, or the leftover value
    // would be counted as a counter on each roll.
    hero().defenceReaction = DefenceReaction::DodgeCounter;
    EXPECT_EQ(counterRate(HitKind::Shot), 0);
}

TEST_F(HeroCombat, OptionsAfflictTheVictimOfTheirKindOfBlowAtTheirRate) {
    struct Case {
        ItemBuff option;
        DamageSource source;
        BuffType buff;
        double rate;
    };
    // RangedAmbushSlow depends on this flag; the other options are expected at their rates with it
    // set as well.
    hero().targetWasUnaware = true;
    for (const Case& expected : {Case{ItemBuff::StunOnHit, DamageSource::Melee, BuffType::Stun, 0.08},
                                 {ItemBuff::StunOnHit, DamageSource::Ranged, BuffType::Stun, 0},
                                 {ItemBuff::RangedHex, DamageSource::Ranged, BuffType::Shaken, 0.24},
                                 {ItemBuff::RangedHex, DamageSource::Melee, BuffType::Shaken, 0},
                                 {ItemBuff::RangedAmbushSlow, DamageSource::Ranged, BuffType::Slow, 1}}) {
        wear(ClothTunic, expected.option, 9);
        const double rate = average([&] {
            rat.removeAllDebuff();
            // A blow of zero damage still brings the option into play and lets the rat live
            // through all the rolls.
            rat.applyDamage(expected.source, 0, DamageType::Physical, &hero());
            return rat.buffs.has(expected.buff);
        });
        EXPECT_NEAR(rate, expected.rate, 0.025) << toInt(expected.option);
    }
    // Relies on the slowing case being the last in the table, so that its final blow has left the
    // rat slowed.
    EXPECT_LT(rat.getMoveSpeedBuff(), 0);
}

TEST_F(HeroCombat, AMagicRollStopsShortOfItsMaximum) {
    hero().intelligence = 12;
    std::set<int> rolls;
    for (int roll = 0; roll < 500; ++roll) rolls.insert(hero().getBasicMagicDamage(0, MagicRoll::Random));
    // The set is sorted, so its first and last elements are the lowest and highest roll seen.
    // Random stays within 2 to 10, and 11 comes only when the maximum is asked for.
    EXPECT_EQ(*rolls.begin(), 2);
    EXPECT_EQ(*rolls.rbegin(), 10);
    EXPECT_EQ(hero().getBasicMagicDamage(0, MagicRoll::Maximum), 11);
}

TEST_F(HeroCombat, ASpellChainBuildsOverThreeSpellsAndThenBreaks) {
    setRune(RuneType::SpellChain);
    for (int spell = 0; spell < 3; ++spell) hero().onUseMagic();
    EXPECT_NEAR(hero().spellDamageBonus, 0.63, 1e-4);
    // The fourth spell ends the chain, so 100 damage must come back unchanged, without bonus or
    // critical.
    hero().onUseMagic();
    EXPECT_EQ(hero().applyMagicCritical(100), 100);
}

TEST_F(HeroCombat, AMagicCriticalKeepsItsHalfUntilTheRunesHaveMultipliedIt) {
    hero().spellCriticalBonus = 10;
    hero().dexterity = 0;
    setRune(RuneType::MagicCritical, 5);
    const float runes = 1 + hero().equipment.runeValue(ItemBuff::RuneMagicCritical);
    ASSERT_GT(runes, 1);

    // An odd damage leaves a half, which rounding down straight away would lose before the runes raise it.
    int differing = 0;
    // Only odd damage leaves a half: 3 becomes 4.5 before the runes multiply it, but would be 4 if
    // rounded first. Even values would give the same result in both orders.
    for (int damage = 1; damage < 40; damage += 2) {
        const int critical = hero().applyMagicCritical(damage);
        ASSERT_GE(critical, criticalMarker);
        EXPECT_EQ(critical - criticalMarker, static_cast<int>(static_cast<float>(damage) * 1.5F * runes)) << damage;
        // Counts the values for which the two orders disagree. If there were none, the comparison
        // above would pass with either order and prove nothing.
        differing += critical - criticalMarker != static_cast<int>(static_cast<float>(damage * 3 / 2) * runes);
    }
    EXPECT_GT(differing, 0) << "no damage shows the order";
}

TEST_F(HeroCombat, HardeningStacksUpToItsLimit) {
    setRune(RuneType::Hardening);
    // Each hit adds 56 until the limit: the third would make 168 but is held at 120.
    for (const int expected : {56, 112, 120}) {
        hero().applyDamage(DamageSource::Direct, 1, DamageType::Physical, &rat);
        EXPECT_EQ(hero().buffs.totals().defence, expected);
    }
}

}  // namespace
}  // namespace vorthane
