// The moment when a blow, a skill or a counter-attack lands.

#include <vector>

#include "rules/creature/actor.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/display.h"
#include "runtime/display/map_view.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "view/creature/actor_sprite.h"
#include "view/effect/effects.h"

namespace vorthane {
namespace {

constexpr std::string_view meleeHitEffect = "effect_DMGMelee_body.csb";
/// What an enchant turns a blow into when it is to kill outright.
constexpr int doomingDamage = 999'999;

/// A follow-up blow of the off hand has its own row.
SkillId skillOfBlow(SkillId active, HitKind hitKind) {
    if (hitKind == HitKind::ShieldBash) return SkillId::ShieldBash;
    return hitKind == HitKind::Finishing ? SkillId::FinishingBlow : active;
}

}  // namespace

bool ActorSprite::canBeStruck() const {
    return actor_.stats.hp > 0 && !actor_.isDyingOrDead();
}

void ActorSprite::landBlow() {
    const AttackHit hit = actor_.attackHitQueue.pop();
    if (actor_.activeSkill != SkillId::None) return landSkill(hit);

    ActorSprite* victim = target();
    std::optional<int> damageCode;
    if (hit.hitKind == HitKind::Miss) {
        damageCode = DamageCode::miss;
        if (victim) victim->actor_.dodgedLastBlow = true;
    } else {
        playSound(hit.effectSound);
        if (victim && victim->canBeStruck()) damageCode = strike(*victim, hit);
    }

    actor_.spentThisAct = actor_.spendActionPoint(hit.actionPoints);
    actor_.afterAct();
    if (victim && victim != this && damageCode) setAttacked(*victim, *damageCode, actionSeconds_, hit.hitKind);
}

int ActorSprite::strike(ActorSprite& victim, const AttackHit& hit) {
    Actor& struck = victim.actor_;
    victim.addEffect(meleeHitEffect, creatureEffectScale, EffectAnchor::Body);
    const int plain = actor_.getAttackDamage(&struck, hit.hitKind, nullptr, SkillId::None);
    const int enchanted = actor_.runEnchantAndOptionEffect(hit.hitKind, plain, &struck);

    const bool dooms = enchanted >= doomingDamage;
    const int received = struck.runEnchantAndOptionEffect(HitKind::Received, dooms ? plain : enchanted, &actor_);
    return struck.applyDamage(DamageSource::Melee, received, dooms ? DamageType::Doom : hit.damageType, &actor_);
}

void ActorSprite::landSkill(const AttackHit& hit) {
    const SkillRow& active = skillRow(actor_.activeSkill);
    playSound(hit.effectSound);
    playSound(active.sound);
    if (active.shakesMap) mapView().wag();
    if (!active.areaEffect.empty()) {
        const Cell cell = active.effectAtTarget && target() ? target()->actor_.cell : actor_.cell;
        active.effectEndsAction ? waitForAreaEffect(active.areaEffect, cell) : addAreaEffect(active.areaEffect, cell);
    }

    const SkillId skill = skillOfBlow(active.id, hit.hitKind);
    if (!skillRow(skill).magical || !actor_.getNoMagicBuff()) strikeWithSkill(skill, hit);
}

void ActorSprite::strikeWithSkill(SkillId skill, const AttackHit& hit) {
    const SkillRow& row = skillRow(skill);
    const Actor& aimedAt = target() ? target()->actor_ : actor_;
    runOperation(row.operation, aimedAt.cell, nullptr);
    if (skill == SkillId::Vanish) return;

    // These two hurt only those whom they have thrown back, who now stand one cell farther out.
    const bool throwsBack = isOneOf(skill, SkillId::IceStorm, SkillId::Sweep);
    std::vector<ActorSprite*> victims;
    for (const Cell cell :
         throwsBack ? cellsAround(actor_.cell, row.radius + 1) : cellsAround(aimedAt.cell, row.radius)) {
        const Actor* creature = GameRuntime::getInstance().getActor(cell);
        ActorSprite* sprite = creature && creature != &actor_ && actor_.isEnemy(*creature) ? of(*creature) : nullptr;
        if (sprite && (!throwsBack || sprite->knockbackFrom != noCell)) victims.push_back(sprite);
    }

    const bool isRanged = isOneOf(skill, SkillId::IceStorm, SkillId::FrostRing);
    const DamageSource source = isRanged ? DamageSource::Ranged : DamageSource::Melee;
    for (ActorSprite* victim : victims) {
        if (!victim->canBeStruck()) continue;
        Actor& struck = victim->actor_;
        const int plain = actor_.getAttackDamage(&struck, hit.hitKind, nullptr, skill);
        const int enchanted = actor_.runEnchantAndOptionEffect(hit.hitKind, plain, &struck);
        victim->addEffect(meleeHitEffect, creatureEffectScale, EffectAnchor::Body);

        const int dealt = enchanted >= doomingDamage ? struck.applyDamage(source, plain, DamageType::Doom, &actor_)
                                                     : struck.applyDamage(source, enchanted, hit.damageType, &actor_);
        setAttacked(*victim, dealt, actionSeconds_, isRanged ? HitKind::Shot : HitKind::MainHand);
    }
}

void ActorSprite::landCounter() {
    Actor* attacker = GameRuntime::getInstance().getActor(performing().toward);
    ActorSprite* victim = attacker ? of(*attacker) : nullptr;
    if (!victim || victim == this || !victim->canBeStruck()) return;

    if (isPerforming(ActionCode::DodgeCounter)) setRaidMark();
    const int dealt =
        attacker->applyDamage(DamageSource::Environment, actor_.counterDamage, DamageType::Physical, &actor_);
    if (attacker->isAnimating()) {
        victim->setDecHP(dealt);
    } else {
        setAttacked(*victim, dealt, actionSeconds_, HitKind::MainHand);
    }
}

}  // namespace vorthane
