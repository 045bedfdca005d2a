/*
 * Puts buffs on creatures, heals them, strips buffs and curses from them and drains life. The
 * numbers come from the operation row, and for many buffs they grow with the spell's level:
 * setBuff asks getBuffStat, which adds what growthOf allows. Steps that work on a creature do
 * nothing when the cell has none.
 */
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/operations/step.h"

namespace vorthane::operations {
namespace {

/// What each level of its spell adds to a buff.
struct BuffGrowth {
    int turns = 0;
    int value = 0;
};

// A buff not named here gains nothing from levels and keeps the row's own numbers.
constexpr BuffGrowth growthOf(const ItemOperation& row) {
    using enum BuffType;
    switch (BuffType{row.p1}) {
        case Firefly: return {.turns = 20, .value = 1};
        case Might2:
        case Weakness:
        case ElementWard2: return {.value = 6};
        case Clairvoyance2:
        case FarSight: return {.turns = 10, .value = 1};
        case Focus: return {.turns = 10, .value = 2};
        case Perception:
        case TimeStop: return {.turns = 10};
        case WindWalk: return {.turns = 7, .value = 5};
        case Evasion2: return {.turns = 7, .value = 2};
        // For this buff p4 is the growth per level, and setBuff also hands the same p4 to addBuff.
        case Armour2: return {.value = row.p4};
        case AttackHaste2: return {.value = 3};
        case Sleep2:
        case Invulnerability2: return {.turns = 4};
        case Invisibility2: return {.turns = 7};
        case Madness2: return {.turns = 5, .value = -3};  // The value is its chance of ending early.
        case Silence: return {.turns = 5};
        case ShieldedWard: return {.turns = 20, .value = 6};
        case Block2: return {.turns = 20, .value = 5};
        default: return {};
    }
}

// The strength is the hero's, whoever the user is, so nothing is healed while there is no hero.
void spellHeal(const Step& step, Actor& creature) {
    if (const Player* hero = Player::getInstance()) {
        creature.heal(percentOf(hero->getBasicMagicHeal(step.level()), step.row.p1));
    }
}

}  // namespace

// Damaging buffs and shields take their value from the user's magic and their turns straight from
// the row. Without a user they fall through to the growth table, which has no entry for them, and
// so keep p2 and p3.
BuffStat getBuffStat(const Actor* user, const ItemOperation& row, const Item* item, MagicRoll roll) {
    using enum BuffType;
    const BuffType type{row.p1};
    const int level = spellLevel(user, item);
    if (user && isOneOf(type, ThornRoot, Poison2, Burning2)) {
        return {row.p2, percentOf(user->getBasicMagicDamage(level, roll), row.p3)};
    }
    // Here p3 is a plain multiplier, not a percentage.
    if (user && type == Shield2) return {row.p2, row.p3 * user->getBasicMagicHeal(level)};

    const BuffGrowth growth = growthOf(row);
    // Wind walk with p2 = 10 and p3 = 5 at level 2 lasts 10 + 7 * 2 = 24 turns with a value of 5 +
    // 5 * 2 = 15.
    return {row.p2 + growth.turns * level, row.p3 + growth.value * level};
}

void setBuff(const Step& step) {
    Actor* creature = step.creature();
    if (!creature) return;
    const BuffStat stat = getBuffStat(step.context.user, step.row, step.context.item, MagicRoll::Random);
    creature->addBuff(BuffType{step.row.p1}, stat.turns, stat.value, step.row.p4);
}

void buffAndFlinch(const Step& step) {
    setBuff(step);
    // No damage is dealt; the code just asks for the reaction, which showHit drops if the creature
    // is already animating.
    if (Actor* creature = step.creature()) showHit(step, *creature, DamageCode::hurt);
}

void changeCreature(const Step& step) {
    Actor* creature = step.creature();
    // The dying keep their cell until the turn ends, and must not be healed out of their death.
    if (!creature || creature->isDown()) return;

    using enum ItemOperationType;
    switch (step.row.type) {
        case Heal: return healWithEffect(*creature, percentOf(creature->stats.hpMax, step.row.p1));
        case SpellHeal: return spellHeal(step, *creature);
        case CureAll: return creature->removeAllDebuff();
        case CureOne: return creature->removeRandomDebuff();
        case Dispel: return creature->removeAllBuff();
        case UncurseAll: return creature->removeAllCurse();
        // Dew without an item counts as upgrade level 1.
        case Dew: return creature->onEatDew(step.context.item ? step.context.item->upgradeLevel : 1);
        default: return;
    }
}

void drainLife(const Step& step) {
    const OperationContext& blow = step.context;
    if (!blow.user || !blow.item || !blow.target) return;

    // Starts at 15 per cent and gains half a point per upgrade level: level 10 gives 0.20.
    const float resistChance = (static_cast<float>(blow.item->getUpgradeLevel()) * 0.5F + 15) * 0.01F;
    if (!blow.target->isVampiricable(resistChance)) return;
    blow.user->heal(blow.item->getDrainedLife(blow.damage));
}

void healWithEffect(Actor& creature, int amount) {
    creature.heal(amount);
    creature.sprite().addEffect("effect_Heal_ground.csb", 0.5F, EffectAnchor::Ground);
}

}  // namespace vorthane::operations
