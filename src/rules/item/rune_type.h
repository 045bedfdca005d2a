#pragma once

#include <cstdint>

namespace vorthane {

/// The runes that an account can collect. Each is one item type and carries the option of the same name.
enum class RuneType : std::int32_t {
    None = -1,
    HealingMeal = 0,
    TwoHanded = 1,
    Retaliation = 2,
    Momentum = 3,
    HeavyArmor = 4,
    MightOnKill = 5,
    Hardening = 6,
    LightStep = 7,
    DoubleAttack = 8,
    Swordsman = 9,
    CounterOnDodge = 10,
    Ambush = 11,
    CriticalDamage = 12,
    ParryFlurry = 13,
    EnergyRecovery = 14,
    FreeSpell = 15,
    EnergyOnHit = 16,
    Brewer = 17,
    KeenAfterSpell = 18,
    MagicCritical = 19,
    SpellChain = 20,
    SeedEater = 21,
    Archer = 22,
    MightOnGrass = 23,
    RangedAmbush = 24,
    SeedShield = 25,
    Skirmisher = 26,
    PinningShot = 27,
    MultiShot = 28,
    CriticalRate = 29,
    Vitality = 30,
    Damage = 31,
    LightArmor = 32,
    HeartyMeal = 33,
    Repair = 34,
    Appraisal = 35,
    ParryRate = 36,
    BlockRate = 37,
    Stun = 38,
    SkillHaste = 39,
    Poison = 40,
    EnergyMeal = 41,
    EnergyOnAmbush = 42,
    Tireless = 43,
    PlayDead = 44,
};

constexpr int runeTypeCount = 45;

}  // namespace vorthane
