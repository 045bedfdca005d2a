/*
 * Finds a way between two cells of a grid and writes it into a `MapPath`. `findPath` closes the
 * best open cell again and again and offers its neighbours to `consider`, until the target is
 * opened or the open list runs dry; `tracePath` then follows the parents back. Nodes and heap are
 * shared by all searches of one finder, so searches cannot overlap.
 */
#include "rules/path/path_finder.h"

#include <algorithm>
#include <cstdlib>

namespace vorthane {
namespace {

constexpr int straightStepCost = 10;
constexpr int diagonalStepCost = 14;
// Fresh nodes carry mark 0, so marks start above it and a fresh node is on neither list.
constexpr int firstMark = 10;
constexpr int lastMark = 1'000'000;

int guessCost(Cell from, Cell to) {
    // Counts straight steps alone: 3 across and 2 down give 50, though two diagonals and a
    // straight step cost 38.
    return straightStepCost * (std::abs(from.x - to.x) + std::abs(from.y - to.y));
}

}  // namespace

PathFinder::PathFinder(int width, int height, const PathFinderWalkableReader& reader)
    : width_(width),
      height_(height),
      reader_(reader),
      nodes_(static_cast<std::size_t>(width * height)),
      openMark_(firstMark - 1),
      closedMark_(firstMark) {
    // An open cell is in the heap once, so the cells plus the unused position 0 are the most it
    // holds.
    heap_.reserve(nodes_.size() + 1);
}

PathStatus PathFinder::findPath(MapPath& path, Cell start, Cell target) {
    if (start == target) return path.currentStep > 0 ? PathStatus::Following : PathStatus::NoPath;
    if (!contains(start) || !contains(target) || reader_.isWalkable(target, noCell, nullptr) == WalkCost::impassable) {
        path.current = start;
        return PathStatus::NoPath;
    }

    path.points.clear();
    path.currentStep = 0;
    startSearch(start);
    while (node(target).mark != openMark_) {
        // Position 0 is a filler, so size 1 means that no open cell is left.
        if (heap_.size() == 1) return PathStatus::NoPath;
        const Cell best = closeBest();
        for (int y = best.y - 1; y <= best.y + 1; ++y) {
            for (int x = best.x - 1; x <= best.x + 1; ++x) consider({x, y}, best, target);
        }
    }
    tracePath(path, start, target);
    return PathStatus::Following;
}

void PathFinder::startSearch(Cell start) {
    if (closedMark_ > lastMark) {
        std::ranges::fill(nodes_, Node{});
        closedMark_ = firstMark;
    }
    // Both marks move past those of earlier searches: 11 and 12 first, then 13 and 14. Old nodes
    // thus count as untouched without being cleared.
    openMark_ = closedMark_ + 1;
    closedMark_ += 2;
    node(start).costSoFar = 0;
    heap_.assign({noCell, start});
}

Cell PathFinder::closeBest() {
    const Cell best = heap_[1];
    node(best).mark = closedMark_;
    heap_[1] = heap_.back();
    heap_.pop_back();

    for (std::size_t position = 1;;) {
        std::size_t next = position;
        for (const std::size_t child : {2 * position, 2 * position + 1}) {
            // `>=` lets a child rise past an equal parent, and the right child win over an equal
            // left one.
            if (child < heap_.size() && scoreAt(next) >= scoreAt(child)) next = child;
        }
        if (next == position) return best;
        std::swap(heap_[position], heap_[next]);
        position = next;
    }
}

void PathFinder::consider(Cell cell, Cell from, Cell target) {
    if (!contains(cell)) return;
    Node& candidate = node(cell);
    if (candidate.mark == closedMark_) return;
    const int surcharge = reader_.isWalkable(cell, from, nullptr);
    if (surcharge == WalkCost::impassable) return;

    const bool diagonal = cell.x != from.x && cell.y != from.y;
    const int cost = node(from).costSoFar + (diagonal ? diagonalStepCost : straightStepCost) + surcharge;
    const bool wasOpen = candidate.mark == openMark_;
    // At equal cost the earlier parent stays.
    if (wasOpen && cost >= candidate.costSoFar) return;

    candidate = {.mark = openMark_, .costSoFar = cost, .score = cost + guessCost(cell, target), .parent = from};
    if (wasOpen) {
        // The score has just fallen, so the cell can only move up.
        siftUp(static_cast<std::size_t>(std::ranges::find(heap_, cell) - heap_.begin()), false);
    } else {
        heap_.push_back(cell);
        siftUp(heap_.size() - 1, true);
    }
}

void PathFinder::siftUp(std::size_t position, bool passEquals) {
    for (; position > 1; position /= 2) {
        const int lead = scoreAt(position / 2) - scoreAt(position);
        // A new cell passes its equals, an improved one stops below them.
        if (lead < 0 || (lead == 0 && !passEquals)) return;
        std::swap(heap_[position], heap_[position / 2]);
    }
}

void PathFinder::tracePath(MapPath& path, Cell start, Cell target) {
    for (Cell cell = target; cell != start; cell = node(cell).parent) path.points.push_back(cell);
    std::ranges::reverse(path.points);
    path.readPath(start);
}

}  // namespace vorthane
