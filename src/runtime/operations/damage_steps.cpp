/*
 * Works out how much harm a row does, deals it and shows it. damageCreature picks a helper by row
 * type; most build a Harm and pass it to strike, which applies it and lets showHit play the
 * reaction. Lightning from spells, depth damage and the like goes through conduct, which spreads
 * it over water. showHit is also used by steps that deal no damage.
 */
#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/operations/step.h"

namespace vorthane::operations {
namespace {

/// How far lightning runs through water.
constexpr int conductionRadius = 2;

// A row that names no source leaves it as the environment, as share and blast damage do.
struct Harm {
    int amount = 0;
    DamageType type = DamageType::Physical;
    DamageSource source = DamageSource::Environment;
};

/// The harm of a row that keeps its type in p2 and its source in p3.
Harm sourced(const Step& step, int amount) {
    return {amount, DamageType{step.row.p2}, DamageSource{step.row.p3}};
}

// The result is not always an amount: it can be one of the DamageCode values, which enchantDamage
// has to tell apart.
int inflict(Actor& victim, const Harm& harm, Actor* attacker) {
    return victim.applyDamage(harm.source, harm.amount, harm.type, attacker);
}

// The splash starts on the step's cell and hits whoever stands there too, which is why
// strikeOrConduct returns without a strike of its own.
void conduct(const Step& step, const Harm& harm, Actor* attacker) {
    step.runtime.applyDamageWaterSplash(step.context.cell, harm.amount, DamageType::Lightning, harm.source,
                                        conductionRadius, attacker);
}

/// The user hurts the victim, who reacts.
void strike(const Step& step, Actor& victim, const Harm& harm) {
    showHit(step, victim, inflict(victim, harm, step.context.user));
}

void strikeOrConduct(const Step& step, Actor& victim, const Harm& harm) {
    if (harm.type == DamageType::Lightning) return conduct(step, harm, step.context.user);
    strike(step, victim, harm);
}

/// The sprite that plays a hit on the victim: the user's, or the victim's own when there is no user.
ActorView& strikerSprite(const Step& step, const Actor& victim) {
    return (step.context.user ? *step.context.user : victim).sprite();
}

int rollSpellDamage(const Step& step, const Actor& caster, int percent) {
    return percentOf(caster.getBasicMagicDamage(step.level(), MagicRoll::Random), percent);
}

void spellDamage(const Step& step, Actor& victim) {
    Actor* caster = step.context.user;
    if (!caster) return;

    // The percentage is taken first and the critical applied to the result.
    const Harm harm = sourced(step, caster->applyMagicCritical(rollSpellDamage(step, *caster, step.row.p1)));
    // A caster caught in their own spell just loses the health, since striking would have them
    // play an attack on themselves. Area spells and lightning do not take this path.
    if (step.row.type == ItemOperationType::SpellDamage && &victim == caster && harm.type != DamageType::Lightning) {
        return victim.sprite().setDecHP(inflict(victim, harm, caster));
    }
    strikeOrConduct(step, victim, harm);
}

// The percentage is in p2 here, and the type and source are fixed instead of being read from the
// row.
void decayDamage(const Step& step, Actor& victim) {
    if (!step.context.user) return;
    strike(step, victim,
           {rollSpellDamage(step, *step.context.user, step.row.p2), DamageType::Poison, DamageSource::Spell});
}

void randomDamage(const Step& step, Actor& victim) {
    const Player* hero = Player::getInstance();
    // The hero's level raises the bound of the roll; without a hero it is p1 alone.
    const int amount = Actor::getRandomDamage(step.row.p1 + (hero ? hero->getLevel() : 0));
    victim.sprite().setDecHP(inflict(victim, {amount, DamageType{step.row.p2}}, nullptr));
}

/// Nobody is to blame for a trap, so the victim gains no target by it.
void depthDamage(const Step& step, Actor& victim) {
    const bool halved = step.row.type == ItemOperationType::HalfDepthDamage;
    const Player* hero = Player::getInstance();
    // With a creature level of 7 and p1 = 4 the full harm is 11, and the halved one 5, rounded
    // down.
    const int full = (hero ? hero->creatureLevel : 0) + step.row.p1;
    const Harm harm = sourced(step, halved ? full / 2 : full);
    // The victim stands in as the attacker, so its own sprite plays the hits on those the water
    // reaches.
    if (harm.type == DamageType::Lightning) return conduct(step, harm, &victim);

    const int dealt = inflict(victim, harm, nullptr);
    // Health is read after the damage is dealt, to choose between a hit and a death.
    if (victim.stats.hp > 0) {
        strikerSprite(step, victim).setAttacked(victim.sprite(), dealt, victim.getActionDuration(), HitKind::MainHand);
    } else {
        (halved ? victim.sprite() : strikerSprite(step, victim))
            .setKilled(victim.sprite(), dealt, victim.getActionDuration());
    }
}

/// Nothing is shown for it: the blow that set the enchant off is about to be.
void enchantDamage(const Step& step, Actor& victim) {
    const Item* item = step.context.item;
    if (!item) return;

    // The tier is divided in whole numbers, so p2 must not be zero. Tier 5, p2 = 2, p1 = 3 and
    // upgrade level 2 give (2 + 3) * 2 = 10.
    const int most = (item->tier / step.row.p2 + step.row.p1) * item->getUpgradeLevel();
    Harm harm{Actor::getRandomIntFromMax(most) + 1, DamageType{step.row.p3}, DamageSource{step.row.p4}};
    const bool shocks = step.row.type == ItemOperationType::EnchantShock;
    // A shock must leave the victim one point of health: a roll of 9 against 6 health becomes 5,
    // and against 1 health becomes 0.
    if (shocks) harm.amount = std::max(0, std::min(harm.amount, victim.stats.hp - 1));

    // The roll is replaced by what was really dealt, and that is what runs on through the water.
    // The transforming code is no amount, so it is not passed on.
    harm.amount = inflict(victim, harm, step.context.user);
    if (shocks && harm.amount != DamageCode::transforming) conduct(step, harm, step.context.user);
}

// Grows with the square of half the floor number, in whole numbers: index 0 gives 20, and index 9
// is floor 10 and gives 25 - 2 + 20 = 43.
int blastDamage(int floorIndex) {
    const int floor = floorIndex + 1;
    return (floor / 2) * (floor / 2) - floor / 5 + 20;
}

void weaponDamage(const Step& step, Actor& victim) {
    Actor* user = step.context.user;
    if (!user) return;
    strike(step, victim, sourced(step, user->getAttackDamage(&victim, HitKind::MainHand, nullptr, user->activeSkill)));
}

}  // namespace

// A victim already animating is not interrupted: a real amount is just shown as lost health, and a
// bare flinch is dropped.
void showHit(const Step& step, Actor& victim, int damageCode) {
    if (!victim.isAnimating()) {
        strikerSprite(step, victim)
            .setAttacked(victim.sprite(), damageCode, victim.getActionDuration(), HitKind::MainHand);
    } else if (damageCode != DamageCode::hurt) {
        victim.sprite().setDecHP(damageCode);
    }
}

void damageCreature(const Step& step) {
    Actor* victim = step.creature();
    if (!victim) return;

    using enum ItemOperationType;
    const ItemOperation& row = step.row;
    switch (row.type) {
        case RandomDamage: return randomDamage(step, *victim);
        // The share is of the victim's full health, not of what is left, so repeated hits do not
        // weaken.
        case ShareDamage: return strike(step, *victim, {percentOf(victim->stats.hpMax, row.p1), DamageType{row.p2}});
        case SourcedShareDamage:
            return strikeOrConduct(step, *victim, sourced(step, percentOf(victim->stats.hpMax, row.p1)));
        case SpellDamage:
        case AreaSpellDamage: return spellDamage(step, *victim);
        case DecayCloud: return decayDamage(step, *victim);
        case DepthDamage:
        case HalfDepthDamage: return depthDamage(step, *victim);
        case EnchantDamage:
        case EnchantShock: return enchantDamage(step, *victim);
        case BlastDamage: return strike(step, *victim, {blastDamage(step.runtime.floorIndex), DamageType{row.p2}});
        case WeaponDamage: return weaponDamage(step, *victim);
        default: return;
    }
}

}  // namespace vorthane::operations
