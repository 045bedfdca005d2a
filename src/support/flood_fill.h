#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "support/cell.h"

namespace vorthane {

/// East, west, south, north.
inline constexpr std::array<Cell, 4> orthogonalSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// A depth-first walk over the grid that tries `steps` in order. `enter` hears of each cell once and answers whether
/// to go on from it.
void floodFill(Cell start, auto enter, const std::array<Cell, 4>& steps = orthogonalSteps) {
    std::bitset<gridCellCount> visited;
    std::vector<Cell> pending{start};
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        if (!isOnGrid(cell) || visited[cellIndex(cell)]) continue;
        visited.set(cellIndex(cell));
        if (!enter(cell)) continue;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) pending.push_back(cell + *step);
    }
}

}  // namespace vorthane
