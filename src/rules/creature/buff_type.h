#pragma once

#include <cstdint>

namespace vorthane {

/// A timed state of a creature, which holds at most one of each type. A type ending in 2 has the effect of its
/// namesake but a slot of its own, so that two sources of the same effect can run side by side.
enum class BuffType : std::int32_t {
    None = -1,
    Stun = 0,
    Frozen = 1,
    Sleep = 2,
    Root = 3,
    Slow = 4,
    Madness = 5,
    Shaken = 6,
    ThornRoot = 7,
    Firefly = 8,
    Burning = 9,
    Poison = 10,
    Bleeding = 11,
    AttackHaste = 12,
    Swiftness = 13,
    Might = 14,
    ArcaneMight = 15,
    Blindness = 16,
    ElementWard = 17,
    DebuffWard = 18,
    Armour = 19,
    Evasion = 20,
    Shield = 21,
    Invulnerability = 22,
    Levitation = 23,
    Regeneration = 24,
    Invisibility = 25,
    Clairvoyance = 26,
    Fortune = 27,
    StatChange = 28,
    DelayedBlast = 29,
    Might2 = 30,
    Clairvoyance2 = 31,
    Focus = 32,
    Perception = 33,
    WindWalk = 34,
    Evasion2 = 35,
    Armour2 = 36,
    Weakness = 37,
    AttackHaste2 = 38,
    ElementWard2 = 39,
    Sleep2 = 40,
    FarSight = 41,
    Poison2 = 42,
    Shield2 = 43,
    Burning2 = 44,
    Invisibility2 = 45,
    TimeStop = 46,
    Madness2 = 47,
    Fear = 48,
    Invulnerability2 = 49,
    Silence = 50,
    Torch = 51,
    Injury = 52,
    Root2 = 53,
    GuardStance = 54,
    CriticalGuard = 55,
    Weakness2 = 56,
    Block = 57,
    Sunder = 58,
    KeenEdge = 59,
    Exposed = 60,
    Skill1Charging = 61,
    Skill1Ready = 62,
    Riposte = 63,
    Skill2Charging = 64,
    Skill2Ready = 65,
    Frenzy = 66,
    DoubleStrike = 67,
    OffHandStrike = 68,
    ShieldedWard = 69,
    Block2 = 70,
};

inline constexpr int buffTypeCount = 71;

/// A buff given for this many action points or more never runs down.
inline constexpr int permanentBuffTurns = 30000;

constexpr bool isValid(BuffType type) {
    return type >= BuffType::Stun && static_cast<int>(type) < buffTypeCount;
}

}  // namespace vorthane
