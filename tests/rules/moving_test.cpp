/*
 * Calls resolveFall and resolveStepOnto directly and checks what they do to the hero's hit points
 * and to the grass underfoot. The random generator is seeded for each test, so the rolled damage
 * repeats from run to run.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/creature/moving.h"
#include "rules/gas/gas.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Steps and falls carried out straight through the rules, with no sprite to walk or drop.
class MovingTest : public HeroTest {
protected:
    MovingTest() { rng::seed(4); }
};

TEST_F(MovingTest, AFallTakesBetweenATwentiethAndAQuarterOfTheGreatestHitPoints) {
    // With 400 hit points a twentieth is 20 and a quarter is 100. Over 200 falls the extremes must
    // stay inside those limits and also come within ten of them, which a narrower roll would fail.
    hero().stats.hpMax = 400;
    int least = hero().stats.hpMax;
    int most = 0;
    for (int fall = 0; fall < 200; ++fall) {
        // Restored each time so that one fall is measured alone and the hero never runs out of
        // life.
        hero().stats.hp = hero().stats.hpMax;
        const int damage = resolveFall(hero());
        EXPECT_EQ(hero().stats.hp, hero().stats.hpMax - damage);
        least = std::min(least, damage);
        most = std::max(most, damage);
    }
    EXPECT_GE(least, 20);
    EXPECT_LT(least, 30);
    EXPECT_LE(most, 100);
    EXPECT_GT(most, 90);
}

TEST_F(MovingTest, TrodGrassIsSetOffOrSetAlightByABurningWalker) {
    for (const bool burning : {false, true}) {
        SCOPED_TRACE(burning);
        // Each pass has its own cell, and the plain walker goes first because the hero keeps
        // burning afterwards. The burning walker leaves fire and grass that is still Fresh, the
        // plain one the reverse.
        const Cell grass{burning ? 7 : 3, 3};
        addStructure(grass, StructureKind::Grass);
        if (burning) hero().addBuff(BuffType::Burning, 20);

        resolveStepOnto(hero(), grass);
        EXPECT_EQ(runtime().getGas(grass, GasType::Fire) != nullptr, burning);
        EXPECT_EQ(runtime().getStructure(grass)->state == StructureState::Fresh, burning);
    }
}

}  // namespace
}  // namespace vorthane
