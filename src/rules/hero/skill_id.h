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
    Miasma = 12,
    VenomBite = 13,
    Ensnare = 14,
    Sweep = 15,
    Lunge = 16,
    GroundSlam = 17,
    WarCry = 18,
    Gore = 19,
    Harden = 20,
    Frenzy = 21,
    CallServants = 22,
    Vanish = 23,
    Cleave = 24,
    FoulBurst = 25,
    Maul = 26,
    Riposte = 27,
    Thrust = 28,
    FireNova = 29,
    CallGuards = 30,
    Rake = 31,
    CallFlame = 32,
    Blink = 33,
    CallThralls = 34,
    Cataclysm = 35,
    Trample = 36,
    Gnash = 37,
    FrostBurst = 38,
    CallFamiliar = 39,
};

inline constexpr int skillCount = 40;

enum class SkillGroup : std::int32_t { Weapon = 0, Class = 1, Monster = 2, FollowUp = 3 };

}  // namespace vorthane
