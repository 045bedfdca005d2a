#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/hero/hero_class.h"
#include "state/game_mode.h"

namespace vorthane::bot {

/// What one new account is to play. The same orders always give the same game.
struct Orders {
    std::uint64_t seed = 1;
    int runs = 1;
    /// Runs played first and not reported unless they fail: what they earn levels the account's runes and recipes.
    int warmUpRuns = 0;
    HeroClassId heroClass = HeroClassId::Warrior;
    GameMode mode = GameMode::Normal;
    /// A run is left once the hero has put this many floors behind it.
    std::optional<int> floors;
    bool sturdy = false;
    /// When above 0, the account plays until these are spent, however many runs that takes.
    int monkeyTouches = 0;
    /// Empty for none.
    std::string screenshotFolder;
    /// Prints every decision.
    bool verbose = false;
    /// When not empty, the account plays in this folder and stops, its run saved as closing the window saves it, on
    /// the first turn after the lessons when an aware enemy stands beside the hero: a fight ready for the real window.
    std::string leaveRunIn;
};

}  // namespace vorthane::bot
