#pragma once

#include <array>

namespace vorthane {

/// The counters on the main menu, each of things that wait for the player.
enum class MainMenuBadge { Recipes, Runes, MemoryBoxes, Achievements, FreeReward };

inline constexpr std::array mainMenuBadges{MainMenuBadge::Recipes, MainMenuBadge::Runes, MainMenuBadge::MemoryBoxes,
                                           MainMenuBadge::Achievements, MainMenuBadge::FreeReward};

/// What the badge shows now. Counting the achievements first marks those that have been reached.
int countBadge(MainMenuBadge badge);

/// Whether the wait of any memory box is over.
bool hasFinishedBox();

}  // namespace vorthane
