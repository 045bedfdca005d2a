/*
 * Runs the rules for releasing a spell and for landing it as two separate calls on a hero whose
 * energy and hit points the cases set by hand. The constructor teaches the hero a spell and works
 * out its cost, and cases give energy relative to that cost, so they do not depend on which spell
 * was learned. The flag that tells whether the spell has worked belongs to the caller and is
 * carried from one missile to the next.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "runtime/spell_casting.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Spells released and landed straight through the rules, with no sprite to cast them.
class SpellCastingTest : public HeroTest {
protected:
    SpellCastingTest() {
        // Seeding comes before the spell is learned, so the draw repeats from run to run.
        rng::seed(6);
        hero().intelligence = 20;
        spell = &*hero().spellBag->isInBag(hero().learnRandomMagic());
        cost = hero().getRequiredEnergyToSpell(spell->getMagicGroup(), spell->type);
    }

    SpellFailure land(Item& item, bool isLast, bool& hasWorked) {
        return resolveSpellLanding(hero(), item, {9, 9}, isLast, hasWorked);
    }

    Item* spell = nullptr;
    int cost = 0;
};

TEST_F(SpellCastingTest, ALearnedSpellIsPaidForByItsLastMissileAndWorksOnce) {
    hero().energy = cost + 5;
    hero().hitCount = 3;
    bool hasWorked = false;
    EXPECT_EQ(land(*spell, false, hasWorked), SpellFailure::None);
    EXPECT_TRUE(hasWorked);
    EXPECT_EQ(hero().hitCount, 0) << "the first missile works the spell";
    EXPECT_EQ(hero().energy, cost + 5) << "but does not pay for it";

    hero().hitCount = 3;
    EXPECT_EQ(land(*spell, true, hasWorked), SpellFailure::None);
    EXPECT_EQ(hero().hitCount, 3) << "the spell has already worked";
    EXPECT_EQ(hero().energy, 5);
}

TEST_F(SpellCastingTest, HitPointsMakeUpAShortfallOfEnergyAsFarAsTheyGo) {
    struct Case {
        int shortfall;
        int hp;
        SpellFailure failure;
        int hpAfter;
    };
    // A shortfall of 3 takes 20 hit points to 17 and 4 to 1, while 21 is more than 20 can cover,
    // so nothing is taken.
    for (const Case& c : {Case{3, 20, SpellFailure::None, 17}, Case{3, 4, SpellFailure::None, 1},
                          Case{21, 20, SpellFailure::NoEnergy, 20}}) {
        SCOPED_TRACE(c.shortfall);
        hero().energy = cost - c.shortfall;
        hero().stats.hp = c.hp;
        // Release checks the price without taking it. If it took the 3 hit points as landing does,
        // the first row would end at 14 and not 17.
        EXPECT_EQ(resolveSpellRelease(hero(), *spell), c.failure);
        bool hasWorked = false;
        EXPECT_EQ(land(*spell, true, hasWorked), c.failure);
        EXPECT_EQ(hasWorked, c.failure == SpellFailure::None);
        EXPECT_EQ(hero().stats.hp, c.hpAfter);
    }
}

TEST_F(SpellCastingTest, AScrollIsFreeAndItsBlessingOrCurseTells) {
    Item& scroll = give(spell->type);
    hero().energy = 0;
    scroll.blessState = BlessState::Blessed;
    EXPECT_EQ(resolveSpellRelease(hero(), scroll), SpellFailure::None);
    EXPECT_EQ(hero().energy, 30) << "a blessed spell gives back a share of the greatest energy";

    scroll.blessState = BlessState::Cursed;
    int fizzled = 0;
    constexpr int tries = 400;
    for (int attempt = 0; attempt < tries; ++attempt) {
        fizzled += static_cast<int>(resolveSpellRelease(hero(), scroll) == SpellFailure::Cursed);
    }
    // Half of 400 tries is 200, and the margin of 40 accepts 160 to 240.
    EXPECT_NEAR(fizzled, tries / 2.0, tries / 10.0);
    EXPECT_EQ(hero().energy, 30);
}

TEST_F(SpellCastingTest, OnlyReadingAnElderScrollGivesEnergy) {
    ItemType elder = ItemType::None;
    for (int type = 1; type < itemTypeCount && elder == ItemType::None; ++type) {
        if (Item::isElderScrollByItemType(static_cast<ItemType>(type))) elder = static_cast<ItemType>(type);
    }
    ASSERT_NE(elder, ItemType::None);
    Item& scroll = give(elder);
    hero().energy = 0;
    // Starting as already worked leaves the spell's own effect out, as with the second missile
    // above, so the energy comes from the reading alone.
    bool hasWorked = true;
    EXPECT_EQ(land(scroll, true, hasWorked), SpellFailure::None);
    EXPECT_EQ(hero().energy, 120);
}

}  // namespace
}  // namespace vorthane
