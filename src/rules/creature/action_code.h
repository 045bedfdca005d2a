#pragma once

#include <cstdint>

namespace vorthane {

/// What a creature is doing, and the animation its sprite plays for it.
enum class ActionCode : std::int32_t {
    None = -1,
    Idle = 0,
    Move = 1,
    Attack = 2,  ///< A blow, a shot, a skill or a spell.
    Dying = 3,
    FallenRising = 4,  ///< A monster that will get up again, or the hero waiting for resurrection.
    FallenExploding = 5,
    Resurrection = 6,
    Pickup = 7,
    Plant = 8,
    Eat = 9,
    Throw = 10,
    Drop = 11,
    UseStructure = 12,
    Walk = 13,
    Hurt = 14,
    Dodge = 15,
    DodgeCounter = 16,
    ShieldDefence = 17,
    ShieldCounter = 18,
    Parry = 19,
    ParryCounter = 20,
    StrongParry = 21,
    Take = 22,
    IdleVariant = 23,
    Burn = 24,
    Wait = 25,
    Dead = 27,  ///< Gone from sight; the turn loop deletes the creature.
};

constexpr bool isDyingOrDead(ActionCode code) {
    return code == ActionCode::Dying || code == ActionCode::Dead;
}

constexpr bool isFallen(ActionCode code) {
    return code == ActionCode::FallenRising || code == ActionCode::FallenExploding;
}

/// Out of the fight, for good or for now.
constexpr bool isDown(ActionCode code) {
    return isDyingOrDead(code) || isFallen(code);
}

/// Where a creature stands in the current turn cycle.
enum class ActionState : std::int32_t {
    Ready = 0,   ///< May still act.
    Acting = 1,  ///< Chosen in this pass, or waiting for an animation or a stun to end.
    Done = 2,
};

/// What an act asks of the turn loop.
enum class ActResult : std::int32_t {
    Acted = 0,     ///< The pass goes on.
    Animated = 1,  ///< An animation has started, which the pass must wait for.
    StopPass = 2,
};

}  // namespace vorthane
