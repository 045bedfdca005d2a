#pragma once

#include <algorithm>

#include "support/cell.h"

namespace vorthane {

/// The cells of a rectangle, both corners included, row by row.
struct CellRange {
    Cell first;
    Cell last;

    struct Iterator {
        Cell cell;
        int left;
        int right;

        constexpr Cell operator*() const { return cell; }
        constexpr bool operator==(const Iterator& other) const { return cell == other.cell; }
        constexpr Iterator& operator++() {
            cell = cell.x < right ? Cell{cell.x + 1, cell.y} : Cell{left, cell.y + 1};
            return *this;
        }
    };

    constexpr bool empty() const { return first.x > last.x || first.y > last.y; }
    constexpr Iterator begin() const { return empty() ? end() : Iterator{first, first.x, last.x}; }
    constexpr Iterator end() const { return {{first.x, last.y + 1}, first.x, last.x}; }
};

inline constexpr CellRange gridCells{{0, 0}, {gridSize - 1, gridSize - 1}};

/// The square of cells within `radius` steps of `center`, as far as it lies on the grid.
constexpr CellRange cellsAround(Cell center, int radius) {
    return {{std::max(center.x - radius, 0), std::max(center.y - radius, 0)},
            {std::min(center.x + radius, gridSize - 1), std::min(center.y + radius, gridSize - 1)}};
}

}  // namespace vorthane
