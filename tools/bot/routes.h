#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "support/cell.h"

namespace vorthane::bot {

/// The cheapest ways from the hero to every cell that it knows how to reach, worked out once for a decision. They go
/// round traps, clouds, plants and creatures where that is not too far.
class Routes {
public:
    /// What an ordinary step costs.
    static constexpr int stepCost = 10;

    Routes();

    /// Cells at which a way can only end, such as stairs and locked doors, are among those reached.
    std::optional<Cell> nearest(const std::function<bool(Cell)>& isWanted) const;
    bool reaches(Cell cell) const { return cost_[cellIndex(cell)] >= 0; }
    int costOf(Cell cell) const { return cost_[cellIndex(cell)]; }
    /// The cell to tap in order to get one step nearer, or past the furniture that is in the way.
    Cell nextTap(Cell goal) const;

    /// Whether the hero could stand there and go on.
    static bool isThoroughfare(Cell cell);
    /// Whether a tap there would use something rather than walk onto it.
    static bool holdsFurniture(Cell cell);

private:
    std::array<int, gridCellCount> cost_;
    std::array<Cell, gridCellCount> from_;
    /// Nearest first.
    std::vector<Cell> reached_;
};

}  // namespace vorthane::bot
