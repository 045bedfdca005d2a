/*
 * Carries out what worn items, enchants and runes do around a blow, from altering its damage to
 * rewards for a kill. `runEnchantAndOptionEffect` passes the damage through the enchants of the
 * item involved and gives back the changed amount, while the other hooks only cause side effects
 * such as buffs, healing, energy or dropped arrows. Those hooks go through the worn items with one
 * option, test the conditions or roll, apply the effect and let the item glow. Ambush effects rely
 * on `targetWasUnaware` or on the flag passed to `onStrike`, so these must describe the blow being
 * handled.
 */
#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/random.h"

namespace vorthane {
namespace {

// In action points.
constexpr int stunTurns = 10;
constexpr int momentumTurns = 20;
// Serves both the hero's evasion and the victim's slowness.
constexpr int ambushTurns = 30;
constexpr int snaringSlowPercent = 50;
constexpr int afflictionTurns = 40;
constexpr int poisonTickInterval = 10;
constexpr int skillHasteRelief = 10;

constexpr int poisonValue = 3;
constexpr float energyOnHitShare = 0.03F;
constexpr float arrowRecoveryChance = 0.12F;

// Rune values are fractions, buffs take whole points: 0.25 becomes 25, and any remainder is cut
// off.
int hundredths(float fraction) {
    return static_cast<int>(fraction * 100);
}

// Kinds that strike with no worn item give `None`.
EquipmentSlot strikingSlot(HitKind hitKind) {
    switch (hitKind) {
        case HitKind::MainHand: return EquipmentSlot::MainHand;
        case HitKind::Shot: return EquipmentSlot::Missile;
        case HitKind::OffHand:
        case HitKind::Finishing: return EquipmentSlot::OffHand;
        default: return EquipmentSlot::None;
    }
}

}  // namespace

// Purely visual; callers use it once an item's effect has fired.
void Player::glow(WornItem source) const {
    if (source->isRune()) {
        sprite().addRuneEffect();
    } else {
        sprite().addEnchantEffect(source.slot, source->isShield());
    }
}

int Player::runEnchantAndOptionEffect(HitKind hitKind, int damage, Actor* other) {
    if (decoy) return damage;
    // Cleared before the enchants run, and even without an attacker, so a rate from an earlier
    // blow cannot reach `tryMirrorImage`.
    if (hitKind == HitKind::Received) mirrorImageRate = 0;
    if (!other) return damage;

    // The enchants get the plain amount and learn of the critical separately, so that they never
    // calculate with the marker.
    const bool critical = isCritical(damage);
    damage = withoutCriticalMarker(damage);
    if (hitKind == HitKind::Received) {
        damage = runArmourEnchants(damage, *other, critical);
    } else if (const EquipmentSlot slot = strikingSlot(hitKind); equipment[slot]) {
        damage = equipment[slot]->runEnchantAndOptionAction(slot, false, *this, *other, damage, nullptr, critical);
    }
    // An enchant may return a marked amount itself; adding a second marker would ruin the number.
    return critical && !isCritical(damage) ? damage + criticalMarker : damage;
}

/// The armour only gets its turn when the shield's enchants stayed quiet.
int Player::runArmourEnchants(int damage, Actor& attacker, bool critical) {
    // Raised by the enchants through the pointer. The armour starts from the damage that the
    // shield left.
    bool fired = false;
    if (Item* shield = getShield()) {
        damage =
            shield->runEnchantAndOptionAction(EquipmentSlot::OffHand, true, *this, attacker, damage, &fired, critical);
    }
    if (Item* armour = getArmour(); armour && !fired) {
        damage =
            armour->runEnchantAndOptionAction(EquipmentSlot::Armour, false, *this, attacker, damage, &fired, critical);
    }
    return damage;
}

void Player::onStrike(DamageSource source, Actor& victim, bool victimWasUnaware) {
    for (WornItem rune : equipment.withOption(ItemBuff::RunePinningShot)) {
        // The source is tested first, so a melee blow does not even roll.
        if (source != DamageSource::Ranged || !rune.rollsRune(1)) continue;
        victim.addBuff(BuffType::Root, rune.wholeRuneValue(0));
        glow(rune);
    }
    // What follows rewards ambushes alone; pinning above works on wary victims too.
    if (!victimWasUnaware) return;
    for (WornItem rune : equipment.withOption(ItemBuff::RuneEnergyOnAmbush)) {
        gainEnergyShare(rune->getRuneEffectValue());
        glow(rune);
    }
}

void Player::afterApplyAttackDamage(DamageSource source, int damage, Actor& victim) {
    if (source == DamageSource::Ranged) afterShotLands(damage, victim);

    for (WornItem worn : equipment.withOption(ItemBuff::StunOnHit)) {
        if (source != DamageSource::Melee || !worn.rolls(2, 2.0F / 3)) continue;
        victim.addBuff(BuffType::Stun, stunTurns);
        glow(worn);
    }
    for (WornItem worn : equipment.withOption(ItemBuff::EvasionAfterAmbush)) {
        if (!targetWasUnaware) continue;
        addBuff(BuffType::Evasion, ambushTurns, worn.wholeGrown(36, 12));
        glow(worn);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RunePoison)) {
        // The rune holds two chances, and an ambush uses the second.
        if (!rune.rollsRune(targetWasUnaware ? 1 : 0)) continue;
        victim.addBuff(BuffType::Poison, afflictionTurns, poisonValue, poisonTickInterval);
        glow(rune);
    }
}

void Player::afterShotLands(int damage, Actor& victim) {
    for (WornItem worn : equipment.withOption(ItemBuff::RangedLifeSteal)) {
        // The victim makes the decision from the chance it is given; the healing then depends on
        // the damage dealt.
        if (!victim.isVampiricable(percent(worn.grown(3, 1)))) continue;
        heal(worn->getDrainedLife(damage));
        glow(worn);
    }
    for (WornItem worn : equipment.withOption(ItemBuff::RangedAmbushSlow)) {
        if (!targetWasUnaware) continue;
        victim.addBuff(BuffType::Slow, ambushTurns, snaringSlowPercent);
        glow(worn);
    }
    for (WornItem worn : equipment.withOption(ItemBuff::RangedHex)) {
        if (!worn.rolls(6, 2)) continue;
        victim.addBuff(BuffType::Shaken, afflictionTurns);
        glow(worn);
    }
}

// Skirmisher runes reward a melee hit that follows a shot, hence the flag for the hit before.
void Player::onNearAttackSuccess(bool lastHitWasRanged, Actor& /*victim*/) {
    for (WornItem worn : equipment.withOption(ItemBuff::EnergyOnHit)) {
        if (!worn.rolls(6, 2)) continue;
        gainEnergyShare(energyOnHitShare);
        glow(worn);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RuneEnergyOnHit)) {
        // Here the first rune value is the chance and the second the share of energy.
        if (!rune.rollsRune(0)) continue;
        gainEnergyShare(rune->getRuneEffectValue(1));
        glow(rune);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RuneSkirmisher)) {
        // The chance is the rune's third value; the first two set the evasion and double-strike
        // buffs.
        if (!lastHitWasRanged || !rune.rollsRune(2)) continue;
        addBuff(BuffType::Evasion, momentumTurns, hundredths(rune->getRuneEffectValue(0)));
        addBuff(BuffType::DoubleStrike, momentumTurns, hundredths(rune->getRuneEffectValue(1)));
        glow(rune);
    }
}

// Needs no roll: a momentum rune renews its buff on each call.
void Player::onSuccessfulAttack() {
    for (WornItem rune : equipment.withOption(ItemBuff::RuneMomentum)) {
        addBuff(BuffType::DoubleStrike, momentumTurns, hundredths(rune->getRuneEffectValue()));
        glow(rune);
    }
}

// Runs for misses as well, since `hit` only matters to the base class. Each rune rolls for itself,
// so two can shorten the cooldowns twice.
void Player::afterAttack(bool hit, bool byItem, Actor* victim) {
    SummonedActor::afterAttack(hit, byItem, victim);
    for (WornItem rune : equipment.withOption(ItemBuff::RuneSkillHaste)) {
        if (!rune.rollsRune()) continue;
        shortenCooldowns(skillHasteRelief);
        showCooldowns();
        glow(rune);
    }
}

void Player::onKillTarget(HitKind /*reaction*/, Actor& victim) {
    checkVisibleEnemy();
    gainMightFrom(ItemBuff::RuneMightOnKill);
    for (WornItem rune : equipment.withOption(ItemBuff::RuneArcher)) {
        // Volley kills return no arrows. The kind of hit is not looked at, so a melee kill can
        // yield one too.
        if (activeSkill == SkillId::Volley || !rng::chance(arrowRecoveryChance)) continue;
        // A wooden arrow falls where the victim stood, whatever was shot.
        GameRuntime::getInstance().dropItem(victim.cell, Item::createItem(ItemType::WoodenArrow), DropStyle::Dropped);
        glow(rune);
    }
}

void Player::onGrass() {
    gainMightFrom(ItemBuff::RuneMightOnGrass);
}

void Player::gainMightFrom(ItemBuff runeOption) {
    for (WornItem rune : equipment.withOption(runeOption)) {
        // The second rune value is the duration and the first the strength of the buff.
        addBuff(BuffType::Might, rune.wholeRuneValue(1), rune.wholeRuneValue(0));
        glow(rune);
    }
}

}  // namespace vorthane
