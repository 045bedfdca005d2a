#pragma once

namespace vorthane {

/// Every floor is a square of this many cells a side.
inline constexpr int gridSize = 50;
inline constexpr int gridCellCount = gridSize * gridSize;

/// A place on a floor, or the step between two places.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Cell operator*(Cell step, int times) { return {step.x * times, step.y * times}; }
};

/// Nowhere. Saved as two bytes of 255.
inline constexpr Cell noCell{-1, -1};

constexpr bool isOnGrid(Cell cell) {
    return cell.x >= 0 && cell.x < gridSize && cell.y >= 0 && cell.y < gridSize;
}

/// The place of a cell of the grid in an array laid out row by row.
constexpr int cellIndex(Cell cell) {
    return cell.y * gridSize + cell.x;
}

constexpr Cell cellAtIndex(int index) {
    return {index % gridSize, index / gridSize};
}

constexpr int distanceSquared(Cell a, Cell b) {
    const Cell step = a - b;
    return step.x * step.x + step.y * step.y;
}

/// The number of steps between two cells when a diagonal counts as one.
constexpr int stepDistance(Cell a, Cell b) {
    const int across = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int down = a.y > b.y ? a.y - b.y : b.y - a.y;
    return across > down ? across : down;
}

}  // namespace vorthane
