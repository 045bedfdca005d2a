#pragma once

#include <vector>

#include "rules/path/map_path.h"
#include "rules/path/walk_cost.h"

namespace vorthane {

/// An A* search over a grid with eight-way steps. It allocates once, and clears nothing between searches.
class PathFinder {
public:
    PathFinder(int width, int height, const PathFinderWalkableReader& reader);

    /// Fills `path` and answers `Following`, or answers `NoPath`. A search for the walker's own cell changes nothing,
    /// and succeeds unless the path's last search failed.
    PathStatus findPath(MapPath& path, Cell start, Cell target);

private:
    struct Node {
        /// Equal to `openMark_` or `closedMark_` when the cell is on that list in this search.
        int mark = 0;
        int costSoFar = 0;
        /// The cost so far plus the guess at the rest, by which the open list is ordered.
        int score = 0;
        Cell parent;
    };

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }
    Node& node(Cell cell) {
        return nodes_[static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(cell.x)];
    }
    int scoreAt(std::size_t position) { return node(heap_[position]).score; }

    void startSearch(Cell start);
    Cell closeBest();
    void consider(Cell cell, Cell from, Cell target);
    void siftUp(std::size_t position, bool passEquals);
    void tracePath(MapPath& path, Cell start, Cell target);

    int width_;
    int height_;
    const PathFinderWalkableReader& reader_;
    std::vector<Node> nodes_;
    /// The open list as a binary heap whose top is at position 1. It is written by hand because the way it breaks
    /// ties decides which of two equal paths a creature walks.
    std::vector<Cell> heap_;
    int openMark_;
    int closedMark_;
};

}  // namespace vorthane
