/*
 * Calls resolveDeath directly on creatures and the hero and checks what a death leaves behind. The
 * returned action code tells how the creature goes on, by dying, rising again or exploding, while
 * loot, experience, buffs and the active skill are settled inside the call. Chance decides who
 * rises, so that test counts results over many deaths.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/creature/dying.h"
#include "rules/item/bag.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Deaths begun straight through the rules, with no sprite to show them.
class Dying : public HeroTest {
protected:
    // Fixes the dice before each test, so the counts of the risen repeat from run to run.
    Dying() { rng::seed(3); }
};

TEST_F(Dying, AMonsterLeavesItsLootAndExperienceAndStopsWhatItWasDoing) {
    Actor& rat = addMonster({6, 6});
    ItemPtr loot = Item::createItem(ItemType::Cudgel);
    rat.bags[0]->insertBag(loot);
    rat.addBuff(BuffType::Poison, 40, 3, 10);
    rat.addBuff(BuffType::GuardStance, 30);
    rat.activeSkill = SkillId::GroundSlam;
    const int experience = hero().experience;
    // The cell's own count is the baseline, so the check does not assume bare ground.
    const int onTheGround = runtime().getItemNum(rat.cell);

    EXPECT_EQ(resolveDeath(rat), ActionCode::Dying);
    EXPECT_GT(hero().experience, experience);
    EXPECT_EQ(runtime().getItemNum(rat.cell), onTheGround + 1);
    EXPECT_EQ(runtime().getTopItemType(rat.cell), ItemType::Cudgel);
    EXPECT_EQ(rat.actionState, ActionState::Done);
    EXPECT_EQ(rat.activeSkill, SkillId::None);
    // Harmful and helpful buffs go alike.
    EXPECT_TRUE(rat.buffs.activeTypes().empty());
}

TEST_F(Dying, TheHeroGainsNothingFromItsOwnFall) {
    hero().addBuff(BuffType::GuardStance, 30);
    const int experience = hero().experience;
    EXPECT_EQ(resolveDeath(hero()), ActionCode::Dying);
    EXPECT_EQ(hero().experience, experience);
    EXPECT_EQ(hero().actionState, ActionState::Done);
    EXPECT_TRUE(hero().buffs.activeTypes().empty());
}

TEST_F(Dying, SomeOfTheDeadRiseAgainAndAMagmaTickBursts) {
    struct Case {
        ActorKind kind;
        int fewestRisen;
        int mostRisen;
        ActionCode otherwise;
    };
    // Of 300 deaths, one in five is 60 and two in five is 120, the middle of the bounds 40 to 80
    // and 95 to 145.
    constexpr int deaths = 300;
    int next = 0;
    // One shambler in five rises, two wrapped dead in five; the bounds leave room for the dice.
    for (const Case& c :
         {Case{ActorKind::Shambler, 40, 80, ActionCode::Dying},
          Case{ActorKind::WrappedDead, 95, 145, ActionCode::Dying}, Case{ActorKind::CellarRat, 0, 0, ActionCode::Dying},
          Case{ActorKind::MagmaTick, 0, 0, ActionCode::FallenExploding}}) {
        SCOPED_TRACE(toInt(c.kind));
        // Advancing x puts the four creatures on separate cells, from {2, 2} to {5, 2}.
        Actor& creature = addMonster({2 + next++, 2}, c.kind);
        int risen = 0;
        for (int death = 0; death < deaths; ++death) {
            // The same creature dies 300 times with no reset between, so resolveDeath must give a
            // fresh answer when called again on it.
            const ActionCode way = resolveDeath(creature);
            if (way == ActionCode::FallenRising) {
                ++risen;
            } else {
                EXPECT_EQ(way, c.otherwise);
            }
        }
        EXPECT_GE(risen, c.fewestRisen);
        EXPECT_LE(risen, c.mostRisen);
    }
}

}  // namespace
}  // namespace vorthane
