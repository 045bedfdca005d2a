#pragma once

#include <cstdint>

namespace vorthane {

enum class DamageType : std::int32_t {
    None = -1,
    Physical = 0,
    Magic = 1,
    Fire = 2,
    Ice = 3,
    Poison = 4,
    Holy = 5,
    Drain = 6,      ///< Ignores defence and every reduction. A creature immune to it has no life to steal.
    Lightning = 7,  ///< Tripled in water, then treated as physical.
    Doom = 8,       ///< Kills outright, or takes a fifth of a boss.
};

/// The types that elemental wards reduce.
constexpr bool isElemental(DamageType type) {
    return type >= DamageType::Magic && type <= DamageType::Holy;
}

/// How damage arrives, which decides what may soften it.
enum class DamageSource : std::int32_t {
    Melee = 0,
    Ranged = 1,
    Spell = 2,
    Thrown = 3,
    Trap = 4,
    Direct = 5,       ///< Nothing softens it.
    Sacrifice = 6,    ///< Nothing softens it.
    Environment = 7,  ///< Ticks, gases, reflections and counters: only elemental wards soften it.
    Upkeep = 8,       ///< What an ally costs its summoner. Nothing softens it.
};

/// The sources that shields and defence work against.
constexpr bool isBlow(DamageSource source) {
    return source >= DamageSource::Melee && source <= DamageSource::Trap;
}

enum class HitKind : std::int32_t {
    MainHand = 0,
    Shot = 1,
    OffHand = 2,
    ShieldBash = 3,
    Finishing = 4,
    Miss = 5,
    Received = 6,  ///< The defender's side of a blow, when enchants and options are run.
};

/// How a creature met the last blow against it.
enum class DefenceReaction : std::int32_t {
    None = 0,
    ShieldBlock = 1,
    ShieldCounter = 2,
    Parry = 3,
    StrongParry = 4,
    Riposte = 5,
    DodgeCounter = 6,
};

/// Which point of a spell's damage range is wanted.
enum class MagicRoll : std::int32_t { Minimum = -1, Random = 0, Maximum = 1 };

/// Added to a damage value to flag it as critical.
inline constexpr int criticalMarker = 100000;

/// Damage is applied and shown modulo this.
inline constexpr int damageModulus = 5000;

constexpr bool isCritical(int damage) {
    return damage >= criticalMarker;
}

constexpr int withoutCriticalMarker(int damage) {
    return isCritical(damage) ? damage - criticalMarker : damage;
}

/// What a sprite is handed to show a blow: the damage dealt, or one of these.
namespace DamageCode {
inline constexpr int transforming = 999'999;  ///< The victim lay fallen and took nothing.
inline constexpr int miss = -10'000'000;
inline constexpr int death = -20'000'000;
inline constexpr int hurt = -30'000'000;  ///< A flinch without a number.
}  // namespace DamageCode

}  // namespace vorthane
