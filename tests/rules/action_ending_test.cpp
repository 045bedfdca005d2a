/*
 * Tests what happens to an actor when an action has run its course. The fixture passes an actor,
 * an action and perhaps a used item to `concludeAction`, and the tests read both the answer, a set
 * of flags for the display, and the changes left on the actor, the ground and the account. Some
 * tests go on to `markRemoved`, which takes a dying actor to its final state.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/creature/action_ending.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Actions concluded straight through the rules: no sprite takes part, so what they answer is all that a sprite
/// would have to show.
class ActionEnding : public HeroTest {
protected:
    // A fixed seed makes the dice fall the same way in each run, so the counted finds below do not
    // vary from run to run.
    ActionEnding() { rng::seed(11); }

    static constexpr Cell landing{3, 3};

    // The result type has the same name as this fixture, so it must be written with its namespace;
    // the bare name would mean the fixture here.
    static vorthane::ActionEnding conclude(Actor& actor, ActionCode action, ItemInUse& usedItem) {
        return concludeAction(actor, action, usedItem, landing);
    }

    // For actions that use no item: an empty holder stands in for it.
    static vorthane::ActionEnding conclude(Actor& actor, ActionCode action) {
        ItemInUse none;
        return concludeAction(actor, action, none, landing);
    }
};

TEST_F(ActionEnding, ASpentArrowOrDartIsSometimesFoundWhereItLandedAndAScrollNever) {
    struct Case {
        ItemType missile;
        int fewest;
        int most;
    };
    // With 400 shots, three in ten gives about 120 arrows and four in ten about 160 darts. The
    // bounds lie 30 to either side, roughly three standard deviations. A change to the odds or to
    // this number means working out the bounds again.
    constexpr int loosed = 400;
    // Three in ten arrows and four in ten darts are found again; the bounds leave room for the dice.
    for (const Case& c :
         {Case{ItemType::WoodenArrow, 90, 150}, Case{ItemType::Dart, 130, 190}, Case{ItemType::MindsEyeScroll, 0, 0}}) {
        SCOPED_TRACE(toInt(c.missile));
        // The finds of the earlier cases stay on the cell, so only the difference belongs to this
        // one.
        const int before = runtime().getItemNum(landing);
        for (int shot = 0; shot < loosed; ++shot) {
            ItemInUse missile(Item::createItem(c.missile));
            conclude(hero(), ActionCode::Attack, missile);
            // The holder must end up empty whether or not the missile is found again.
            EXPECT_FALSE(missile);
        }
        const int found = runtime().getItemNum(landing) - before;
        EXPECT_GE(found, c.fewest);
        EXPECT_LE(found, c.most);
        // The scroll leaves nothing, so the top item would still be one from an earlier case.
        if (found > 0) {
            EXPECT_EQ(runtime().getTopItemType(landing), c.missile);
        }
    }
}

TEST_F(ActionEnding, AReadScrollRenewsTheSpellDiscountOfTheGearAndOtherDoingsLoseIt) {
    wear(ItemType::ScribesStaff, ItemBuff::DiscountAfterSpell, 2);
    struct Case {
        const char* what;
        ActionCode action;
        ItemType used;
        bool discounted;
    };
    // The order of the cases matters, as the hero carries the discount from one to the next: the
    // step has one to lose, the second scroll must bring it back, and the pickup loses it again.
    // With gear at level 2 the discount is 0.06 + 2 × 0.02 = 0.1.
    for (const Case& c : {Case{"a scroll read", ActionCode::Attack, ItemType::MindsEyeScroll, true},
                          Case{"a plain blow", ActionCode::Attack, ItemType::None, true},
                          Case{"a step", ActionCode::Move, ItemType::None, false},
                          Case{"a scroll read after", ActionCode::Attack, ItemType::MindsEyeScroll, true},
                          Case{"a pickup", ActionCode::Pickup, ItemType::None, false}}) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, so that the zero expected after a scroll shows the bonus being
        // used up.
        hero().spellLevelBonus = 1;
        ItemInUse used = c.used == ItemType::None ? ItemInUse() : ItemInUse(Item::createItem(c.used));
        conclude(hero(), c.action, used);
        if (c.discounted) {
            // Base six hundredths, and two more for each upgrade level.
            EXPECT_FLOAT_EQ(hero().spellEnergyDiscount, 0.1F);
        } else {
            EXPECT_EQ(hero().spellEnergyDiscount, 0);
        }
        if (c.used != ItemType::None) {
            EXPECT_EQ(hero().spellLevelBonus, 0);
        }
    }
}

TEST_F(ActionEnding, AnAttackForgetsADownedTargetAndItsSkill) {
    Actor& standing = addMonster({5, 6});
    Actor& downed = addMonster({6, 6});
    downed.actionCode = ActionCode::Dying;
    // Both targets lose the skill, but only the one already dying is dropped as target.
    for (Actor* target : {&standing, &downed}) {
        hero().target = target;
        hero().activeSkill = SkillId::GroundSlam;
        const vorthane::ActionEnding ending = conclude(hero(), ActionCode::Attack);
        EXPECT_TRUE(ending.goesIdle);
        EXPECT_EQ(hero().target, target == &standing ? target : nullptr);
        EXPECT_EQ(hero().activeSkill, SkillId::None);
    }
}

TEST_F(ActionEnding, AMonstersDeathIsRecordedOnceItHasPlayedOut) {
    ProgressInfo& account = ProgressInfo::getInstance();
    // The account is shared, so the bits are cleared for an exact comparison while the kill
    // counters are compared with their earlier values. The bits are not cleared between the cases,
    // so the rat, which must leave none, has to come first.
    account.bossClassBits = {};
    struct Case {
        ActorKind kind;
        std::int32_t bossBits;
    };
    for (const Case& c : {Case{ActorKind::CellarRat, 0}, Case{ActorKind::OldSump, 1 << toInt(HeroClassId::Warrior)}}) {
        SCOPED_TRACE(toInt(c.kind));
        Actor& victim = addMonster({7, 7}, c.kind);
        victim.addBuff(BuffType::Poison, 40, 3, 10);
        victim.addBuff(BuffType::GuardStance, 30);
        const int killed = account.monstersKilled;
        const int runKills = GameData::getInstance()->runKills;

        const vorthane::ActionEnding ending = conclude(victim, ActionCode::Dying);
        EXPECT_TRUE(ending.fadesAway);
        EXPECT_FALSE(ending.offersToRise);
        EXPECT_EQ(victim.actionCode, ActionCode::Dying);
        EXPECT_TRUE(victim.buffs.activeTypes().empty());
        EXPECT_EQ(account.monstersKilled, killed + 1);
        EXPECT_EQ(GameData::getInstance()->runKills, runKills + 1);
        EXPECT_EQ(account.bossClassBits[0], c.bossBits);

        // Concluding the death leaves the victim in `Dying`; only this second step makes it
        // `Dead`.
        markRemoved(victim);
        EXPECT_EQ(victim.actionCode, ActionCode::Dead);
        victim.stats.hp = 0;
    }
}

TEST_F(ActionEnding, TheHerosDeathCountsNoKillAndOffersToRise) {
    const int killed = ProgressInfo::getInstance().monstersKilled;
    hero().addBuff(BuffType::GuardStance, 30);
    const vorthane::ActionEnding ending = conclude(hero(), ActionCode::Dying);
    EXPECT_TRUE(ending.offersToRise);
    EXPECT_FALSE(ending.fadesAway);
    EXPECT_EQ(ProgressInfo::getInstance().monstersKilled, killed);

    // The same call that makes a monster `Dead` leaves the hero in `FallenRising`.
    markRemoved(hero());
    EXPECT_EQ(hero().actionCode, ActionCode::FallenRising);
}

TEST_F(ActionEnding, TheFallenLieWithOneLifeAndNoPoints) {
    for (const ActionCode fallen : {ActionCode::FallenRising, ActionCode::FallenExploding}) {
        // The remainder keeps the second coordinate between 2 and 6, whatever the number of the
        // action.
        Actor& creature = addMonster({2, 2 + toInt(fallen) % 5}, ActorKind::CellarRat);
        creature.stats.hp = 0;
        creature.actionPoints = 12;
        const vorthane::ActionEnding ending = conclude(creature, fallen);
        EXPECT_TRUE(ending.fadesBar);
        EXPECT_EQ(creature.actionCode, fallen);
        EXPECT_EQ(creature.actionPoints, 0);
        EXPECT_EQ(creature.stats.hp, 1);
    }
}

TEST_F(ActionEnding, WhatHoldsItsLastPoseAndWhatGoesIdle) {
    struct Case {
        ActionCode action;
        bool goesIdle;
        bool retints;
    };
    using enum ActionCode;
    // In these rows a cell is retinted only by actions that also go idle, and none of them may
    // raise the flags for death or rising.
    for (const Case& c : {Case{Move, false, false}, Case{Burn, false, false}, Case{StrongParry, false, false},
                          Case{Take, false, false}, Case{Plant, false, false}, Case{Pickup, true, true},
                          Case{Drop, true, true}, Case{Eat, true, false}, Case{Hurt, true, false}}) {
        SCOPED_TRACE(toInt(c.action));
        const vorthane::ActionEnding ending = conclude(hero(), c.action);
        EXPECT_EQ(ending.goesIdle, c.goesIdle);
        EXPECT_EQ(ending.retintsCell, c.retints);
        EXPECT_FALSE(ending.fadesAway || ending.offersToRise || ending.fadesBar);
    }
}

TEST_F(ActionEnding, ARisenCreatureStandsIdle) {
    Actor& risen = addMonster({7, 3});
    // The creature still carries the fallen code while the concluded action is `Resurrection`, so
    // `Idle` can only come from the conclusion.
    risen.actionCode = ActionCode::FallenRising;
    conclude(risen, ActionCode::Resurrection);
    EXPECT_EQ(risen.actionCode, ActionCode::Idle);
}

}  // namespace
}  // namespace vorthane
