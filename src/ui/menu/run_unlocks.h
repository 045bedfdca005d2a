#pragma once

#include <optional>
#include <vector>

#include "rules/hero/hero_class.h"
#include "rules/item/item_type.h"

namespace vorthane {

/// What one page of a run's results shows.
struct FloorUnlocks {
    HeroClassId heroClass = HeroClassId::None;
    std::vector<ItemType> runes;
    std::vector<ItemType> recipes;
};

/// What first reaching a floor index in normal mode unlocks.
FloorUnlocks unlocksOfFloor(int floor);

/// Unlocks the rune or recipe that the present hard run holds for a floor, once, and saves the account.
FloorUnlocks grantHardModeBonus(int floor);

/// Steps through the floors of the present run that are worth a page of its results.
class ResultPages {
public:
    /// The next such floor index; empty when there are no more.
    std::optional<int> next();

private:
    std::optional<int> floor_;
};

}  // namespace vorthane
