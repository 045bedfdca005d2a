/*
 * Describes hunger and tiredness in one table, so that the display can loop over `needs` and treat
 * both alike.
 */
#pragma once

#include <array>
#include <string_view>

#include "rules/hero/player.h"
#include "text/hud.h"

namespace vorthane {

enum class NeedStage { Met, Pressing, Dire };

/// Hunger or tiredness, as the heads-up display shows it.
struct Need {
    // Points to the member of Player that holds the level, so stageOf can read either need from
    // any hero.
    int Player::*level;
    std::string_view iconName;
    std::string_view layoutFile;
    TextId pressingText;
    TextId direText;

    NeedStage stageOf(const Player& hero) const {
        // Dire is tested first, so a level that has reached both bounds counts as Dire.
        if (hero.*level >= Player::needMax) return NeedStage::Dire;
        return hero.*level >= Player::needWarning ? NeedStage::Pressing : NeedStage::Met;
    }
    static std::string_view arrivalAnimation(NeedStage stage) {
        return stage == NeedStage::Dire ? "animation_2_0" : "animation_1_0";
    }
    // Met would get the Pressing animation, so callers sort it out beforehand, as needRows does.
    static std::string_view loopAnimation(NeedStage stage) {
        return stage == NeedStage::Dire ? "animation_2_1" : "animation_1_1";
    }
};

inline constexpr std::array needs{
    Need{&Player::hunger, "FileNode_1", "info_hungry.csb", Text::HudHungry, Text::HudStarving},
    Need{&Player::tiredness, "FileNode_2", "info_tired.csb", Text::HudTired, Text::HudExhausted},
};

}  // namespace vorthane
