// The landing of blows, skill strikes, shots and counter-attacks. The order of the steps in each is part of the
// game: it fixes the order in which the random source is drawn.

#include "rules/combat/blow_resolution.h"

#include "rules/creature/actor.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

constexpr std::string_view meleeWoundEffect = "effect_DMGMelee_body.csb";
constexpr float woundEffectScale = 0.5F;
/// What an enchant turns a blow into when it is to kill outright.
constexpr int doomingDamage = 999'999;
/// The hero's knock-back gear: the chance is base + per level x upgrade level, in hundredths.
constexpr int knockBackChanceBase = 9;
// At upgrade level 2 the chance is 9 + 3 x 2 = 15 in a hundred.
constexpr int knockBackChancePerLevel = 3;

void playSound(TextId sound) {
    if (sound != TextId::None) hud().playSound(sound);
}

void runOperationFrom(Actor& user, OperationId operation, Cell cell, Item* item) {
    GameRuntime::getInstance().runItemOperation(operation,
                                                {.user = &user, .cell = cell, .item = item, .targeted = true});
}

void showWound(Actor& victim) {
    victim.sprite().addEffect(meleeWoundEffect, woundEffectScale, EffectAnchor::Body);
}

/// A follow-up blow of the off hand has its own row.
SkillId skillOfBlow(SkillId active, HitKind hitKind) {
    // The kind of blow is asked before the active skill, so a bash queued during Sweep uses the
    // bash's own operation and radius.
    if (hitKind == HitKind::ShieldBash) return SkillId::ShieldBash;
    return hitKind == HitKind::Finishing ? SkillId::FinishingBlow : active;
}

/// Deals a plain blow's damage through the enchants of both sides, and answers the damage code.
int strike(Actor& attacker, Actor& victim, const AttackHit& hit) {
    showWound(victim);
    const int plain = attacker.getAttackDamage(&victim, hit.hitKind, nullptr, SkillId::None);
    const int enchanted = attacker.runEnchantAndOptionEffect(hit.hitKind, plain, &victim);

    // A critical cannot be mistaken for doom: 60 with its marker is 100060, far below this
    // threshold.
    const bool dooms = enchanted >= doomingDamage;
    // The attacker's enchants run before the victim's. On doom the victim's side is given the
    // plain figure, not the huge one, and `getDoomDamage` then sets the amount.
    const int received = victim.runEnchantAndOptionEffect(HitKind::Received, dooms ? plain : enchanted, &attacker);
    return victim.applyDamage(DamageSource::Melee, received, dooms ? DamageType::Doom : hit.damageType, &attacker);
}

/// The skills whose victims are those that their operation has just thrown back.
bool throwsBack(SkillId skill) {
    return isOneOf(skill, SkillId::IceStorm, SkillId::Sweep);
}

// Decides both the damage source and the reaction shown. As ranged strikes these do not trigger
// `onNearAttackSuccess`.
bool strikesFromAfar(SkillId skill) {
    return isOneOf(skill, SkillId::IceStorm, SkillId::FrostRing);
}

/// The enemies in a skill's square, row by row, chosen before any is struck.
std::vector<Actor*> skillVictims(const Actor& attacker, const Actor& aimedAt, SkillId skill) {
    const SkillRow& row = skillRow(skill);
    const bool thrownOnly = throwsBack(skill);
    std::vector<Actor*> victims;
    // Thrown creatures are sought around the attacker, not the target, so a radius of 1 searches 2
    // cells out.
    for (const Cell cell :
         thrownOnly ? cellsAround(attacker.cell, row.radius + 1) : cellsAround(aimedAt.cell, row.radius)) {
        Actor* creature = GameRuntime::getInstance().getActor(cell);
        if (!creature || creature == &attacker || !attacker.isEnemy(*creature) || !creature->hasSprite()) continue;
        // `knockbackFrom` is set by the skill's operation, which must therefore have run already.
        // The sprite test above has to come first, because this reads the sprite.
        if (!thrownOnly || creature->sprite().knockbackFrom != noCell) victims.push_back(creature);
    }
    return victims;
}

int strikeWithSkill(Actor& attacker, Actor& victim, SkillId skill, const AttackHit& hit) {
    const DamageSource source = strikesFromAfar(skill) ? DamageSource::Ranged : DamageSource::Melee;
    // The skill is passed on so that its factor applies, such as Sweep's doubling. Unlike
    // `strike`, this does not run the victim's own enchants.
    const int plain = attacker.getAttackDamage(&victim, hit.hitKind, nullptr, skill);
    const int enchanted = attacker.runEnchantAndOptionEffect(hit.hitKind, plain, &victim);
    showWound(victim);
    return enchanted >= doomingDamage ? victim.applyDamage(source, plain, DamageType::Doom, &attacker)
                                      : victim.applyDamage(source, enchanted, hit.damageType, &attacker);
}

/// Rolls every piece of gear that can drive the victim of a shot back.
bool rollsKnockBack(const Player& archer) {
    bool any = false;
    for (const WornItem worn : archer.equipment.withOption(ItemBuff::RangedKnockBack)) {
        // No early exit: each piece rolls and shows its own rune, even after one has succeeded,
        // and each roll draws on the random source.
        if (!worn.rolls(knockBackChanceBase, knockBackChancePerLevel)) continue;
        archer.sprite().addRuneEffect();
        any = true;
    }
    return any;
}

void runShotOperation(Actor& archer, Actor& victim, Item& missile) {
    OperationId operation = missile.row().hitOperation;
    // The missile's own operation comes first, and the gear is rolled only when there is none. The
    // hero test must precede the roll, because it is what makes the cast to `Player` valid.
    if (operation == OperationId::None && archer.isHero() && archer.activeSkill == SkillId::None &&
        rollsKnockBack(static_cast<const Player&>(archer))) {
        operation = OperationId::CastTelekinesis;
    }
    runOperationFrom(archer, operation, victim.cell, &missile);
}

BlowOutcome landShot(Actor& archer, Actor& victim, Item& missile) {
    // Runs before the hit test, so a missile that misses still has its operation.
    runShotOperation(archer, victim, missile);

    BlowOutcome outcome{.damageCode = DamageCode::miss, .reaction = HitKind::Shot};
    // An arrow is aimed with the bow, while a thrown weapon is its own weapon.
    Item* weapon = missile.isArrow() ? archer.getBow() : &missile;
    if (archer.isSuccessfulAttack(victim, EquipmentSlot::None, weapon, true)) {
        playSound(Text::ArrowHitSound);
        const int damage = archer.getAttackDamage(&victim, HitKind::Shot, &missile, SkillId::None);
        outcome.damageCode = victim.applyDamage(DamageSource::Ranged, damage, DamageType::Physical, &archer);
        outcome.hit = true;
        archer.afterAttack(true, true, &victim);
    } else {
        victim.dodgedLastBlow = true;
    }
    // A shot that lands on the archer keeps its damage code but names nobody to react.
    if (&victim != &archer) outcome.victim = &victim;
    return outcome;
}

}  // namespace

// Both tests are needed: `updateHP` can bring hit points to 0 before the dying action has started.
bool canBeStruck(const Actor& creature) {
    return creature.stats.hp > 0 && !creature.isDyingOrDead();
}

BlowOutcome resolveBlow(Actor& attacker, Actor* victim) {
    // Taken as a copy before anything else, so the rest of the blow does not depend on what later
    // happens to the queue.
    const AttackHit hit = attacker.attackHitQueue.pop();
    BlowOutcome outcome{.reaction = hit.hitKind};
    // Stays false when the victim is gone, so the view is given nobody to show. A miss does set
    // it, since the dodge must be shown.
    bool shown = false;
    if (hit.hitKind == HitKind::Miss) {
        outcome.damageCode = DamageCode::miss;
        shown = true;
        if (victim) victim->dodgedLastBlow = true;
    } else {
        playSound(hit.effectSound);
        if (victim && canBeStruck(*victim)) {
            outcome.damageCode = strike(attacker, *victim, hit);
            outcome.hit = true;
            shown = true;
        }
    }

    // Paid on a hit, a miss and an empty swing alike, and recorded before `afterAct` runs.
    outcome.pointsSpent = attacker.spendActionPoint(hit.actionPoints);
    attacker.spentThisAct = outcome.pointsSpent;
    attacker.afterAct();
    if (shown && victim != &attacker) outcome.victim = victim;
    return outcome;
}

SkillStrikeOutcome resolveSkillStrike(Actor& attacker, Actor* aimedAt,
                                      const std::function<void(const SkillVictim&)>& showStruck) {
    // Taken off before the silence check, so a skill that fizzles still uses up its blow.
    const AttackHit hit = attacker.attackHitQueue.pop();
    SkillStrikeOutcome outcome{.skill = skillOfBlow(attacker.activeSkill, hit.hitKind)};
    const SkillRow& row = skillRow(outcome.skill);
    if (row.magical && attacker.getNoMagicBuff()) return outcome;

    outcome.struck = true;
    // A reference, not a copied cell: if the operation moves the target, the victims are sought
    // around its new place.
    const Actor& center = aimedAt ? *aimedAt : attacker;
    runOperationFrom(attacker, row.operation, center.cell, nullptr);
    // Counts as struck, but with no victims.
    if (outcome.skill == SkillId::Vanish) return outcome;

    const HitKind reaction = strikesFromAfar(outcome.skill) ? HitKind::Shot : HitKind::MainHand;
    for (Actor* victim : skillVictims(attacker, center, outcome.skill)) {
        // Asked again for each one, because an earlier strike or the reaction shown for it may
        // have finished this creature.
        if (!canBeStruck(*victim)) continue;
        const SkillVictim& struck = outcome.victims.emplace_back(
            SkillVictim{victim, strikeWithSkill(attacker, *victim, outcome.skill, hit), reaction});
        // The reference is good only during this call, since adding the next victim can move the
        // vector's storage.
        showStruck(struck);
    }
    return outcome;
}

BlowOutcome resolveShot(Actor& archer, Actor* victim, Item& missile) {
    BlowOutcome outcome;
    // The shot resolves while its entry is still at the head; `resolveBlow` pops first instead. If
    // the victim is gone, the entry and the hit count are used up all the same.
    if (victim && canBeStruck(*victim)) outcome = landShot(archer, *victim, missile);
    archer.attackHitQueue.pop();
    --archer.hitCount;
    return outcome;
}

std::optional<int> resolveCounter(Actor& counterer, Actor* provoker) {
    if (!provoker || provoker == &counterer || !provoker->hasSprite() || !canBeStruck(*provoker)) return {};
    // `counterDamage` was stored by the riposte in `getDefense`. As environment damage it meets
    // neither shield nor defence, so a counter cannot set off another riposte.
    return provoker->applyDamage(DamageSource::Environment, counterer.counterDamage, DamageType::Physical, &counterer);
}

int resolveStrongParry(Actor& parrier, Actor& attacker) {
    const int returned =
        parrier.getDefenseAttackDamage(parrier.getAttackDamage(&attacker, HitKind::MainHand, nullptr, SkillId::None));
    // No attacker is named, so the one parried does not take the parrier as its target and no
    // strike callbacks run on the parrier.
    attacker.applyDamage(DamageSource::Melee, returned, DamageType::Physical, nullptr);
    return returned;
}

}  // namespace vorthane
