#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/hero/hero_class.h"
#include "state/game_mode.h"

namespace vorthane {

/// The first run of a seed, whose floors the catalog keeps.
struct FloorCatalogRun {
    std::uint64_t seed = 0;
    HeroClassId heroClass = HeroClassId::Warrior;
};

inline constexpr std::array floorCatalogRuns{
    FloorCatalogRun{.seed = 1, .heroClass = HeroClassId::Warrior},
    FloorCatalogRun{.seed = 2, .heroClass = HeroClassId::Thief},
    FloorCatalogRun{.seed = 3, .heroClass = HeroClassId::Mage},
    FloorCatalogRun{.seed = 4, .heroClass = HeroClassId::Hunter},
};

inline constexpr std::array floorCatalogModes{GameMode::Normal, GameMode::Hard};
inline constexpr int floorsInRun = 30;

/// Starts each run in normal and in hard mode and enters its floors one after another, from the top down, through
/// the real floor entry. One line per floor, with a digest each of its terrain, furniture, creatures and items, and
/// "not generated" for a floor whose entry was given up. Needs a save folder and nothing else of the game.
std::vector<std::string> describeCatalogFloors();

}  // namespace vorthane
