#pragma once

#include <string_view>

#include "rules/creature/action_code.h"

// Which of a skeleton's animations a creature plays for what.
namespace vorthane {

class Actor;
enum class StructureKind : std::int32_t;

namespace Animation {
inline constexpr std::string_view idle = "ani_idle";
inline constexpr std::string_view readyToFight = "ani_idle_onbattle";
inline constexpr std::string_view walk = "ani_walk";
inline constexpr std::string_view hover = "ani_float";
inline constexpr std::string_view fall = "ani_fall";
inline constexpr std::string_view sitDown = "ani_rest_sit";
inline constexpr std::string_view thrustCast = "ani_atk_magic_1";
inline constexpr std::string_view raisedCast = "ani_atk_magic_2";
inline constexpr std::string_view bow = "ani_atk_bow";
inline constexpr std::string_view dart = "ani_atk_dart";
}  // namespace Animation

/// One of the animations that the rules choose among by `AttackHit::animationIndex`.
struct AttackAnimation {
    std::string_view name;
    /// When the next blow of a chain cuts in; 0 lets it play to its end.
    float nextBlowAt = 0;
    bool melee = true;
};

/// An index outside the table answers the idle animation.
AttackAnimation attackAnimation(const Actor& attacker, int index);

/// The animation of any action but an attack. For a counter-attack it is the defence that comes first.
std::string_view actionAnimation(const Actor& actor, ActionCode action);
/// The blow that follows that defence.
std::string_view counterAnimation(const Actor& actor, ActionCode counter);
std::string_view structureUseAnimation(const Actor& user, StructureKind kind);

}  // namespace vorthane
