#pragma once

#include <cstdint>

namespace vorthane {

/// A row of the skill table.
enum class SkillId : std::int32_t {
    None = -1,

    // Weapon skills, one per melee weapon class.
    VitalStrike = 0,
    TripleSlash = 1,
    CrushingBlow = 2,
    Flurry = 3,
    Whirlwind = 4,

    // Follow-up blows of the off hand.
    FinishingBlow = 5,
    ShieldBash = 6,

    // Class skills.
    Earthshaker = 7,
    FlashBang = 8,
    IceStorm = 9,
    FrostRing = 10,
    Volley = 11,

    // Monster skills.
    Hex = 12,
    VenomBite = 13,
    FoulCloud = 14,
    Sweep = 15,
    Lunge = 16,
    GroundSlam = 17,
    Frenzy = 18,
    Gore = 19,
    Fury = 20,
    Rage = 21,
    CallShard = 22,
    Vanish = 23,
    Cleave = 24,
    BellToll = 25,
    Maul = 26,
    Flourish = 27,
    Thrust = 28,
    FireNova = 29,
    CallShades = 30,
    Rake = 31,
    CallEmbers = 32,
    Blink = 33,
    CallMites = 34,
    Cataclysm = 35,
    Trample = 36,
    Gnash = 37,
    FrostBurst = 38,
    CallFootman = 39,
};

inline constexpr int skillCount = 40;

enum class SkillGroup : std::int32_t { Weapon = 0, Class = 1, Monster = 2, FollowUp = 3 };

}  // namespace vorthane
