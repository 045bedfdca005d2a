#include "bench/reachability.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "state/ground_level_data.h"
#include "state/text_format.h"
#include "support/cell_range.h"
#include "support/enums.h"

namespace vorthane {
namespace {

using CellSet = std::bitset<gridCellCount>;

const GameRuntime& runtime() {
    return GameRuntime::getInstance();
}

std::string describe(Cell cell) {
    return SPRINTF2("(%d, %d)", cell.x, cell.y);
}

/// Creatures are no obstacle: they can be fought. Locks are judged apart.
bool canStep(Cell from, Cell to) {
    const WalkRules rules{.actor = Player::getInstance(), .throughActors = true};
    return runtime().isWalkable(to, from, rules) != WalkCost::impassable;
}

/// The kind of lock on a cell, if any. A secret door is none: searching beside it always finds it.
StructureKind lockAt(Cell cell) {
    const Structure* structure = runtime().getStructure(cell);
    const bool locked = structure && structure->isLockedDoor() && structure->kind != StructureKind::SecretDoor;
    return locked ? structure->kind : StructureKind::None;
}

/// How many of an item can be picked up on a cell for nothing.
int countLying(Cell cell, ItemType type) {
    if (runtime().getTileType(cell) == TileType::ShopFloor) return 0;
    const auto& pile = runtime().getCell(cell)->pile;
    return static_cast<int>(std::ranges::count(pile, type, [](const ItemPtr& item) { return item->type; }));
}

bool holdsKey(Cell cell) {
    using enum ItemType;
    return std::ranges::any_of(std::array{DoorKey, ChestKey, Pickaxe},
                               [cell](ItemType key) { return countLying(cell, key) > 0; });
}

bool isWayDown(Cell cell) {
    return runtime().getTileType(cell) == TileType::StairsDown || lockAt(cell) == StructureKind::SealedDoor;
}

/// Everywhere a hero gets to from one cell, opening what can be opened with what lies on the way.
class Expedition {
public:
    explicit Expedition(Cell start) {
        explore(start);
        while (openALock()) {
        }
    }

    std::string findMissed() const {
        bool wayDown = false;
        for (const Cell cell : gridCells) {
            const bool reached = reached_[cellIndex(cell)];
            if (!reached && holdsKey(cell)) return "the key at " + describe(cell);
            wayDown |= reached && isWayDown(cell);
        }
        return wayDown ? "" : "the way down";
    }

private:
    void explore(Cell start) {
        std::vector<Cell> frontier{start};
        reached_.set(cellIndex(start));
        while (!frontier.empty()) {
            const Cell here = frontier.back();
            frontier.pop_back();
            collect(here);
            for (const Cell next : cellsAround(here, 1)) {
                if (!isOnGrid(next) || reached_[cellIndex(next)] || met_[cellIndex(next)]) continue;
                if (!canStep(here, next)) continue;
                const bool locked = lockAt(next) != StructureKind::None;
                (locked ? met_ : reached_).set(cellIndex(next));
                (locked ? locks_ : frontier).push_back(next);
            }
        }
    }

    void collect(Cell cell) {
        doorKeys_ += countLying(cell, ItemType::DoorKey);
        pickaxes_ += countLying(cell, ItemType::Pickaxe);
        const Structure* structure = runtime().getStructure(cell);
        lever_ |= structure && structure->kind == StructureKind::Lever;
        const Actor* creature = runtime().getActor(cell);
        sealKey_ |= creature && creature->haveItem(ItemType::SealKey);
    }

    bool payFor(StructureKind lock) {
        const auto spend = [](int& count) { return count > 0 && count--; };
        switch (lock) {
            case StructureKind::KeyDoor: return spend(doorKeys_);
            case StructureKind::Rubble: return spend(pickaxes_);
            case StructureKind::IronDoor: return lever_;
            case StructureKind::SealedDoor: return sealKey_;
            default: return false;
        }
    }

    bool openALock() {
        const auto paid = std::ranges::find_if(locks_, [this](Cell cell) { return payFor(lockAt(cell)); });
        if (paid == locks_.end()) return false;

        const Cell opened = *paid;
        locks_.erase(paid);
        explore(opened);
        return true;
    }

    CellSet reached_;
    /// The locks come to so far, and those of them still shut.
    CellSet met_;
    std::vector<Cell> locks_;
    int doorKeys_ = 0;
    int pickaxes_ = 0;
    bool lever_ = false;
    bool sealKey_ = false;
};

/// The cells from which `goal` can be walked to without opening a lock.
CellSet cellsLeadingTo(Cell goal) {
    CellSet leading;
    leading.set(cellIndex(goal));
    for (std::vector<Cell> frontier{goal}; !frontier.empty();) {
        const Cell here = frontier.back();
        frontier.pop_back();
        for (const Cell before : cellsAround(here, 1)) {
            if (!isOnGrid(before) || leading[cellIndex(before)] || lockAt(before) != StructureKind::None) continue;
            if (!canStep(noCell, before) || !canStep(before, here)) continue;
            leading.set(cellIndex(before));
            frontier.push_back(before);
        }
    }
    return leading;
}

Cell findUpStairs() {
    for (const Cell cell : gridCells) {
        if (runtime().getTileType(cell) == TileType::StairsUp) return cell;
    }
    return noCell;
}

}  // namespace

std::string findUnreachable() {
    const Cell stairs = findUpStairs();
    if (stairs == noCell) return "the up stairs";

    // Whoever can walk to the stairs can do all that can be done from there, so only the rest need a trial of their
    // own.
    std::vector<Cell> starts = runtime().collectReachable(stairs);
    if (const Cell entry = GameRuntime::getFloor()->entryCell; entry != noCell) starts.push_back(entry);
    const CellSet asGoodAsStairs = cellsLeadingTo(stairs);
    std::erase_if(starts, [&](Cell cell) { return asGoodAsStairs[cellIndex(cell)]; });
    starts.push_back(stairs);

    for (const Cell start : starts) {
        const std::string missed = Expedition(start).findMissed();
        if (!missed.empty()) return missed + " from " + describe(start);
    }
    return "";
}

}  // namespace vorthane
