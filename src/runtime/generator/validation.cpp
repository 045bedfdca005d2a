/*
 * Checks a generated floor in two ways: by counting matching glyphs, and by playing it through.
 * The play-through floods out from a start cell, opens what the finds allow, and floods again
 * until the exit turns up or nothing more can be opened. It works on its own copy of the glyph
 * layer, so the plan stays unchanged.
 */
#include "runtime/generator/validation.h"

#include <algorithm>

#include "runtime/generator/dungeon_generator.h"
#include "runtime/generator/floor_plan.h"
#include "support/enums.h"
#include "support/flood_fill.h"

namespace vorthane {
namespace {

/// What one walk over the floor came to.
struct Findings {
    bool exit = false;
    bool lever = false;
    std::vector<Cell> keys;
    std::vector<Cell> keyDoors;
    std::vector<Cell> tools;
    std::vector<Cell> rubble;
};

// A cell for which the visitor answers false is recorded but not walked past, so locks bound the
// area. Once the exit is seen, no further cell is expanded, and the other findings may be
// incomplete.
Findings explore(const GlyphLayer& layer, Cell start) {
    Findings found;
    floodFill(start, [&](Cell cell) {
        const char here = layer.at(cell);
        switch (here) {
            case glyph::stairsDown:
            case glyph::sealedDoor: found.exit = true; break;
            case glyph::lever: found.lever = true; break;
            case glyph::doorKey: found.keys.push_back(cell); break;
            case glyph::pickaxe: found.tools.push_back(cell); break;
            case glyph::keyDoor: found.keyDoors.push_back(cell); return false;
            case glyph::rubble:
            case glyph::oreRubble: found.rubble.push_back(cell); return false;
            case glyph::ironDoor: return false;
            default: break;
        }
        return !found.exit && !glyph::deadEnds.has(here);
    });
    return found;
}

/// Opens all the locks, or none when there are too few keys: the player may spend them in the worst order.
bool spend(GlyphLayer& layer, const std::vector<Cell>& keys, const std::vector<Cell>& locks) {
    // Two doors with one key in reach therefore open nothing, even if one of them alone would lead
    // on.
    if (locks.empty() || keys.size() < locks.size()) return false;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        layer.set(keys[i], glyph::floor);
        // Used keys become floor so that the next walk can't count them again. Ore rubble costs a
        // tool but turns to wall, so it never opens a way.
        layer.set(locks[i], layer.at(locks[i]) == glyph::oreRubble ? glyph::wall : glyph::floor);
    }
    return true;
}

// Takes the layer by value because it edits it. Each round that doesn't return removes the levers
// or at least one lock, so the loop ends.
bool canFinishFrom(GlyphLayer layer, Cell start) {
    while (true) {
        const Findings found = explore(layer, start);
        if (found.exit) return true;
        if (found.lever) {
            // The lever goes too; otherwise every later walk would find it again and never get to
            // the keys.
            layer.replaceAll(glyph::ironDoor, glyph::floor);
            layer.replaceAll(glyph::lever, glyph::floor);
        } else if (!spend(layer, found.keys, found.keyDoors) && !spend(layer, found.tools, found.rubble)) {
            return false;
        }
    }
}

// A boss room stands in for both stairs.
bool hasBothStairs(const FloorPlan& plan) {
    return std::ranges::any_of(plan.rooms, isBossRoom, &DungeonRect::roomType) ||
           (plan.countRooms(RoomType::StairsUp) > 0 && plan.countRooms(RoomType::StairsDown) > 0);
}

}  // namespace

// The checks run in order and the first failure is the answer. Surplus chests are allowed, but
// surplus chest keys are not.
int checkGenKey(const FloorPlan& plan) {
    using enum GenerationError;
    const auto count = [&plan](auto... characters) { return (plan.featureLayer.count(characters) + ...); };

    if (!hasBothStairs(plan)) return toInt(MissingStairs);
    if (count(glyph::keyDoor) != count(glyph::doorKey)) return toInt(KeysDoNotMatchDoors);
    if (count(glyph::chestKey) > count(glyph::lockedChest, glyph::glassChest)) return toInt(TooManyChestKeys);
    if (count(glyph::rubble, glyph::oreRubble) != count(glyph::pickaxe)) return toInt(ToolsDoNotMatchRubble);
    // The count is folded into the answer: three barricades give the error's number minus 3.
    if (const int barricades = count(glyph::barricade); barricades > 1) return toInt(TooManyBarricades) - barricades;
    return toInt(None);
}

int validatePath(const FloorPlan& plan) {
    using enum GenerationError;
    for (int index = 0; index < gridCellCount; ++index) {
        const Cell cell = cellAtIndex(index);
        const char here = plan.featureLayer.at(cell);
        const bool stairs = here == glyph::stairsUp;
        // A lever counts as a start only inside a collapsed room. Every start must reach the exit
        // by itself, with a fresh copy of the layer.
        const bool landing = here == glyph::lever && plan.roomTypeAt(cell) == RoomType::Collapsed;
        if ((stairs || landing) && !canFinishFrom(plan.featureLayer, cell)) {
            return toInt(stairs ? ExitUnreachableFromStairs : ExitUnreachableFromLanding);
        }
    }
    return toInt(None);
}

}  // namespace vorthane
