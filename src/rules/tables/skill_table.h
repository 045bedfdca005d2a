#pragma once

#include <string_view>

#include "rules/hero/skill_id.h"
#include "runtime/operations/operation_id.h"
#include "state/text_id.h"

namespace vorthane {

struct SkillRow {
    SkillId id = SkillId::None;
    TextId name = TextId::None;
    TextId description = TextId::None;
    SkillGroup group = SkillGroup::Monster;
    OperationId operation = OperationId::None;  ///< Run on the target's cell at the strike.
    int radius = 0;                             ///< Of the square struck around the target.
    float speed = 1.0F;                         ///< Divides the hero's attack cost.
    float damageFactor = 1.0F;                  ///< Of each of the hero's blows.
    int blows = 1;
    TextId icon = TextId::None;  ///< Names the attachment shown on the skill button.
    int cooldown = 0;            ///< In action points.
    int energy = 0;
    bool shakesMap = false;
    std::string_view areaEffect = {};  ///< A layout file; empty for none.
    TextId sound = TextId::None;
    bool effectAtTarget = false;    ///< Otherwise the area effect shows at the attacker.
    bool effectEndsAction = false;  ///< The action lasts until the area effect is gone.
    bool magical = false;           ///< Fizzles under silence.
};

/// `skill` must not be `None`.
const SkillRow& skillRow(SkillId skill);

}  // namespace vorthane
