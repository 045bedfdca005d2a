#pragma once

#include "runtime/operations/table/vocabulary.h"

namespace vorthane::effects {

constexpr void defineMissiles(Table& table) {
    table.define(Id::BarbHit, chance(30, bleed(40)));
    table.define(Id::JavelinHit, knockBack());
    table.define(Id::HarpoonHit, chance(35, buff(BuffType::Root, 30)));
}

/// Up to `base` plus half the item's tier for each of its upgrade levels.
constexpr Effect enchantDamage(Type kind, int base, DamageType type) {
    return Effect(kind, base, 2, type, DamageSource::Environment);
}

/// The target of a weapon's enchant is the victim; that of an armour's is the attacker.
constexpr void defineEnchants(Table& table) {
    table.define(Id::FireEnchant, inOrder(enchantDamage(Type::EnchantDamage, 1, DamageType::Fire), burn(30)));
    table.define(Id::VenomEnchant, poison(50));
    table.define(Id::FrostEnchant, inOrder(enchantDamage(Type::EnchantDamage, 1, DamageType::Ice), slow(30)));
    table.define(Id::LightningEnchant, enchantDamage(Type::EnchantShock, 2, DamageType::Lightning));
    table.define(Id::StunningEnchant, stun(20));
    table.define(Id::DeathEnchant, Effect(Type::Doom));
    table.define(Id::VampiricEnchant, Effect(Type::DrainLife));
    table.define(Id::RepulsionEnchant, Effect(Type::SlideBack));
    table.define(Id::ThornsEnchant, bleed(50));
    table.define(Id::SiphonEnchant, Effect(Type::SiphonEnergy, 5, 15));
    table.define(Id::MirrorImageEnchant, Effect(Type::MirrorImage));
    table.define(Id::RootsEnchant, Effect(Type::BuffAndFlinch, BuffType::Root, 50));
    table.define(Id::ShockwaveEnchant, onWalkers(Effect(Type::Levitate, Id::HardLanding, 0)));
    table.define(Id::AbsorptionEnchant, Effect(Type::AbsorbBlow));
    table.define(Id::DazzlingEnchant, blind(40));
}

constexpr void defineHeroSkills(Table& table) {
    table.define(Id::BriefStun, stun(20));
    table.define(Id::CrushingBlow, chance(60, run(Id::BriefStun)));
    table.define(Id::Flurry, chance(25, buff(BuffType::Weakness2, 40, 30)));
    table.define(Id::ShieldBash, chance(30, run(Id::BriefStun)));
    table.define(Id::Earthshaker, area(1, onMonsters(stun(20))));
    table.define(Id::FlashBang, area(3, onMonsters(blind(50))));
    // Freezing comes first: once knocked back, the creature is no longer on the cell.
    table.define(Id::IceStorm, area(3, onMonsters(inOrder(freeze(30), knockBack()))));
    table.define(Id::FrostRing, area(2, onMonsters(slow(40))));
}

/// A monster repeats a readied skill for as long as the buff that says so lasts, so the skill must remove it.
constexpr Effect firstReadiedSkill(const auto&... steps) {
    return inOrder(removeUserBuff(BuffType::Skill1Ready), steps...);
}

constexpr Effect secondReadiedSkill(const auto&... steps) {
    return inOrder(removeUserBuff(BuffType::Skill2Ready), steps...);
}

constexpr void defineMonsterSkills(Table& table) {
    using enum BuffType;
    table.define(Id::Hex, buff(Weakness2, 60, 30));
    table.define(Id::VenomBite, poison(30));
    table.define(Id::FoulCloud, gas(Type::PoisonGas, 10));
    table.define(Id::Sweep, firstReadiedSkill(area(1, knockBack())));
    table.define(Id::GroundSlam, firstReadiedSkill(area(1, onHeroSide(stun(20)))));
    table.define(Id::Frenzy, secondReadiedSkill(userBuff(Frenzy, 40)));
    table.define(Id::Fury, userBuff(AttackHaste, 150, 30));
    table.define(Id::Rage, userBuff(Might, 150, 40));
    table.define(Id::CallShard, secondReadiedSkill(summon(1, ActorKind::RimeShard)));
    table.define(Id::Vanish, firstReadiedSkill(summon(1, ActorKind::SparkSentry),
                                               raiseInArena(StructureKind::ShockTrap), retreatInArena()));
    table.define(Id::BellToll, firstReadiedSkill(area(1, onHeroSide(slow(40)))));
    table.define(Id::Flourish, inOrder(userBuff(Evasion, 30, 60), userBuff(Might, 30, 30)));
    table.define(Id::FireNova, firstReadiedSkill(area(2, onHeroSide(burn(30)))));
    table.define(Id::CallShades, summon(2, ActorKind::TitheShade));
    table.define(Id::CallEmbers, summon(2, ActorKind::LivingEmber));
    table.define(Id::Blink, firstReadiedSkill(retreatInSight()));
    table.define(Id::CallMites, summon(1, ActorKind::CinderMite, 2));
    table.define(Id::Cataclysm, firstReadiedSkill(area(2, inOrder(onHeroSide(burn(30)), ignite()))));
    // Nothing resets a shard's charge, so it would burst on every turn if it outlived the first.
    table.define(Id::FrostBurst, inOrder(area(2, onHeroSide(slow(30))), Effect(Type::KillUser)));
    table.define(Id::CallFootman, summon(1, ActorKind::DrownedFootman));
}

constexpr void defineCombat(Table& table) {
    defineMissiles(table);
    defineEnchants(table);
    defineHeroSkills(table);
    defineMonsterSkills(table);
}

}  // namespace vorthane::effects
