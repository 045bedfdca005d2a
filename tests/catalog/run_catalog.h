#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/hero/hero_class.h"

namespace vorthane {

/// A new account whose first run in normal mode, with this class, the bot plays to its end.
struct RunCatalogGame {
    HeroClassId heroClass = HeroClassId::Warrior;
    std::uint64_t seed = 0;
};

inline constexpr std::array runCatalogGames{
    RunCatalogGame{.heroClass = HeroClassId::Warrior, .seed = 5},
    RunCatalogGame{.heroClass = HeroClassId::Thief, .seed = 6},
    RunCatalogGame{.heroClass = HeroClassId::Mage, .seed = 7},
    RunCatalogGame{.heroClass = HeroClassId::Hunter, .seed = 4},
};

struct RunCatalog {
    /// One line for each game, in the order of `runCatalogGames`.
    std::vector<std::string> lines;
    /// The games that went wrong, stuck or with an error of the game, as their lines say.
    std::vector<std::string> failures;
};

/// Plays the games, `jobs` at a time, each in a process of its own. The caller must have started no thread.
RunCatalog describeCatalogRuns(int jobs);

}  // namespace vorthane
