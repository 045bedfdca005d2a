#pragma once

#include <cstdint>
#include <vector>

#include "support/cell.h"

namespace vorthane {

enum class PathStatus : std::int32_t { Arrived = 0, Following = 1, NoPath = 2 };

/// A creature's way to a cell, and how far along it is.
struct MapPath {
    /// From the cell after the start to the target.
    std::vector<Cell> points;
    /// The step being walked toward, counted from 1; 0 right after a search.
    int currentStep = 1;
    /// The owner sets this from the search's answer.
    PathStatus status = PathStatus::NoPath;
    /// The cell being walked toward.
    Cell current{0, 0};

    int count() const { return static_cast<int>(points.size()); }
    /// The cell of a step counted from 1; `noCell` for a step the path does not have.
    Cell readStep(int step) const;
    /// Whether the path ends on `cell`.
    bool isArrive(Cell cell) const { return !points.empty() && points.back() == cell; }
    /// Moves `current` on once the walker has reached it, and notes the arrival.
    void readPath(Cell walker);
};

}  // namespace vorthane
