#pragma once

#include "support/cell.h"

namespace vorthane {

class Actor;

/// Surcharges for entering a cell. They are added to step costs, so they are plain numbers.
namespace WalkCost {
inline constexpr int free = 0;
/// A creature that may move aside, a known trap, a door to open.
inline constexpr int costly = 20'000;
inline constexpr int closedDoor = 50'000;
inline constexpr int impassable = 1'000'000;
}  // namespace WalkCost

/// All that the path finder knows of the dungeon.
class PathFinderWalkableReader {
public:
    virtual ~PathFinderWalkableReader() = default;

    /// The `WalkCost` of entering `cell` from `from`, which is `noCell` for a question about the cell alone.
    virtual int isWalkable(Cell cell, Cell from, const Actor* actor) const = 0;
};

}  // namespace vorthane
