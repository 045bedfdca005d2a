#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/text_id.h"

namespace vorthane {

/// What an achievement asks for. The achievements of one condition form a chain, in table order.
enum class AchievementCondition : std::int32_t {
    FloorReached = 0,
    BossBeaten = 1,
    RecipesOwned = 2,
    FirstCraft = 3,
    ItemsCrafted = 4,
    RunesOwned = 5,
    MonstersKilled = 6,
    AllPotions = 7,
    FirstScrollGroup = 8,  ///< One condition for each magic group.
    LastScrollGroup = 13,
    AllScrolls = 14,
    FirstElderScrollGroup = 15,
    LastElderScrollGroup = 19,
    AllElderScrolls = 20,
    AllBags = 21,
    BossBeatenByAllClasses = 22,
    PotionsMade = 23,
};

enum class AchievementState : std::int8_t {
    Open = 0,
    Reached = 1,     ///< Its reward can be claimed.
    Superseded = 2,  ///< Claimed, and the next of its chain has opened.
    Finished = 3,    ///< Claimed, and the last of its chain.
    Hidden = 4,      ///< An earlier one of its chain is unclaimed.
};

struct AchievementRow {
    AchievementCondition condition = {};
    int threshold = -1;
    int reward = 0;  ///< In medals.
    TextId title = TextId::None;
    TextId conditionText = TextId::None;
    TextId serviceId = TextId::None;  ///< What the host's game service calls it.
};

inline constexpr int achievementCount = 85;

/// The one achievement that is reached by a deed rather than by a count.
inline constexpr int firstCraftAchievement = 36;

using AchievementStates = std::array<AchievementState, achievementCount>;

std::span<const AchievementRow, achievementCount> achievementTable();

/// The first achievement of each chain open, the others hidden.
AchievementStates initialAchievementStates();

}  // namespace vorthane
