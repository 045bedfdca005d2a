/*
 * Checks resolveReaction, which turns a blow that has already been rolled into what the struck
 * creature shows, what is heard and whether anything goes back to the attacker. A test prepares
 * the struck creature's hit points, defence and action, makes one call, then reads both the
 * returned Reaction and the fields changed on the two actors.
 */
#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "rules/combat/reaction.h"
#include "support/enums.h"
#include "support/random.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

/// A struck creature's answer settled straight through the rules, with no sprite to show it.
class StruckReaction : public HeroTest {
protected:
    StruckReaction() { rng::seed(5); }

    /// A cell of the room's last two rows, away from the hero and the attackers.
    static Cell spareCell(int index) { return {1 + index % 9, 8 + index / 9}; }
};

// The damage argument is either one of the DamageCode values or a plain amount, here 5. In this
// table only the plain amounts show damage, and every defence other than None slows.
TEST_F(StruckReaction, WhatAStruckCreatureShowsForEachDamageCode) {
    Actor& attacker = addMonster({4, 4});
    struct Case {
        const char* what;
        int damageCode;
        DefenceReaction defence;
        ActionCode shows;
        TextId sound;
        bool slows;
        bool showsDamage;
    };
    using enum ActionCode;
    using D = DefenceReaction;
    int next = 0;
    for (const Case& c : {
             Case{"a flinch", DamageCode::hurt, D::None, Hurt, TextId::None, false, false},
             Case{"a death told outright", DamageCode::death, D::None, Dying, TextId::None, false, false},
             Case{"a dodge", DamageCode::miss, D::None, Dodge, TextId::None, false, false},
             Case{"a dodge that counters", DamageCode::miss, D::DodgeCounter, DodgeCounter, TextId::None, true, false},
             Case{"a plain hit", 5, D::None, Hurt, TextId::None, false, true},
             Case{"a shield block", 5, D::ShieldBlock, ShieldDefence, Text::ShieldBlockSound, true, true},
             Case{"a shield counter", 5, D::ShieldCounter, ShieldCounter, Text::ShieldBlockSound, true, true},
             Case{"a parry", 5, D::Parry, Parry, Text::ParrySound, true, true},
             Case{"a riposte", 5, D::Riposte, ParryCounter, Text::ParrySound, true, true},
             Case{"a dodge that counters a hit", 5, D::DodgeCounter, DodgeCounter, Text::DodgeSound, true, true},
         }) {
        SCOPED_TRACE(c.what);
        // Struck creatures stay on the floor, so each case needs a new one on a cell of its own.
        Actor& struck = addMonster(spareCell(next++));
        struck.defenceReaction = c.defence;
        // Set to a real cell so that the check below can tell that the blow cleared it.
        struck.pickupCell = {1, 1};

        const Reaction answer = resolveReaction(attacker, struck, c.damageCode, HitKind::MainHand, false);
        EXPECT_EQ(answer.action, c.shows);
        EXPECT_EQ(answer.sound, c.sound);
        EXPECT_EQ(answer.slows, c.slows);
        EXPECT_EQ(answer.showsDamage, c.showsDamage);
        EXPECT_FALSE(answer.slain);
        EXPECT_FALSE(answer.returned);
        // Whatever the blow came to, the struck creature knows it is in a fight.
        EXPECT_TRUE(struck.inBattle);
        EXPECT_EQ(struck.pickupCell, noCell);
    }
}

// The returned amount must be positive and must be exactly what the attacker lost, so
// resolveReaction deals the damage itself and does not only report it.
TEST_F(StruckReaction, AStrongParryReturnsTheBlowToTheAttacker) {
    Actor& attacker = addMonster({5, 6});
    // Plenty of life, so that the loss cannot be cut short at zero and differ from the reported
    // amount.
    attacker.stats.hp = attacker.stats.hpMax = 500;
    hero().defenceReaction = DefenceReaction::StrongParry;
    wear(ItemType::ShortSword);

    const Reaction answer = resolveReaction(attacker, hero(), 4, HitKind::MainHand, false);
    EXPECT_EQ(answer.action, ActionCode::StrongParry);
    ASSERT_TRUE(answer.returned);
    EXPECT_GT(*answer.returned, 0);
    EXPECT_EQ(attacker.stats.hp, 500 - *answer.returned);
}

// The prepared parry is neither shown nor kept: a miss gives Dodge and resets the defence to None.
// The dodging monster in the table above makes no sound, while the hero does.
TEST_F(StruckReaction, TheHerosDodgeSpendsItsDefenceAndIsHeard) {
    Actor& attacker = addMonster({5, 6});
    hero().defenceReaction = DefenceReaction::Parry;
    const Reaction answer = resolveReaction(attacker, hero(), DamageCode::miss, HitKind::MainHand, false);
    EXPECT_EQ(answer.action, ActionCode::Dodge);
    EXPECT_EQ(answer.sound, Text::DodgeSound);
    EXPECT_EQ(hero().defenceReaction, DefenceReaction::None);
}

// Either sign of an earlier fall is enough to silence the answer: the last argument of
// resolveReaction or an action code of Dying. Without both, a creature at zero hit points is slain
// by this blow.
TEST_F(StruckReaction, AHitThatTookTheLastLifeSlaysAndOneOnTheFallingDoesNothing) {
    Actor& attacker = addMonster({4, 4});
    struct Case {
        const char* what;
        bool alreadyDown;
        ActionCode code;
        ActionCode shows;
        bool slain;
    };
    int next = 0;
    for (const Case& c : {Case{"the last life", false, ActionCode::Idle, ActionCode::Dying, true},
                          Case{"one shown falling", true, ActionCode::Idle, ActionCode::None, false},
                          Case{"one already dying", false, ActionCode::Dying, ActionCode::None, false}}) {
        SCOPED_TRACE(c.what);
        Actor& struck = addMonster(spareCell(next++));
        // The life is taken before the call, because resolveReaction judges by what is left after
        // the blow.
        struck.stats.hp = 0;
        struck.actionCode = c.code;
        // A strong parry would normally send damage back, so an unchanged attacker shows that
        // nobody parries with their last life gone.
        struck.defenceReaction = DefenceReaction::StrongParry;
        const int attackersLife = attacker.stats.hp;

        const Reaction answer = resolveReaction(attacker, struck, 5, HitKind::MainHand, c.alreadyDown);
        EXPECT_EQ(answer.action, c.shows);
        EXPECT_EQ(answer.slain, c.slain);
        EXPECT_FALSE(answer.returned);
        EXPECT_EQ(attacker.stats.hp, attackersLife);
    }
}

}  // namespace
}  // namespace vorthane
