#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/gas/gas_type.h"

namespace vorthane {

class Actor;
class Gas;
class Item;
class Structure;

/// Everything on one cell of the floor in play, its terrain and explored mark aside: those are in the floor record.
struct MapCell {
    MapCell();
    MapCell(MapCell&&) noexcept;
    MapCell& operator=(MapCell&&) noexcept;
    ~MapCell();

    Actor* actor = nullptr;
    Structure* structure = nullptr;
    /// While above 0 the cell is seen from anywhere.
    int lightCountdown = 0;
    /// In the hero's sight now.
    bool visible = false;
    /// May be chosen in the current targeting.
    bool selectable = false;
    /// Bottom item first.
    std::vector<std::unique_ptr<Item>> pile;
    /// Indexed by `GasType`.
    std::array<std::unique_ptr<Gas>, gasTypeCount> gas;
};

}  // namespace vorthane
