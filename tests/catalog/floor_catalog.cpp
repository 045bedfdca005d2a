/*
 * Plays through the floors of the catalog's runs without a screen and boils each one down to a
 * line of digests. describeCatalogFloors gives each run and mode to describeRun, which starts a
 * new game and then, floor by floor, lets enterFloor build the floor and describeFloor read it.
 * Digests depend on the order in which things are fed in, so a change in the order of cells,
 * creatures or fields changes the lines even when the floor is the same.
 */
#include "catalog/floor_catalog.h"

#include "bot/report.h"
#include "catalog/digest.h"
#include "fixtures/save_folder.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "state/progress_info.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// A digest and how many things went into it, so that a line shows at a glance whether something came or went.
struct Tally {
    // Fed in step with the count by the callers; nothing here ties the two together.
    Digest digest;
    int count = 0;

    std::string text() const { return std::to_string(count) + ' ' + digest.hex(); }
};

void addCell(Digest& digest, Cell cell) {
    digest.add(cell.x).add(cell.y);
}

void addItem(Tally& items, const Item& item, Cell cell) {
    ++items.count;
    items.digest.add(item.type).add(item.upgradeLevel).add(item.blessState);
    // The enchants go in as the item holds them, so the same ones in another order give another
    // digest.
    for (const Enchant enchant : item.enchants) items.digest.add(enchant);
    items.digest.add(item.options);
    addCell(items.digest, cell);
}

/// What a creature carries, which it drops when it dies.
void addLoot(Tally& items, const Actor& creature) {
    for (const auto& bag : creature.bags) {
        if (!bag) continue;
        for (const Bag::Stack& stack : bag->stacks()) {
            // A stack counts as one item whatever its size; the size goes into the digest alone.
            // Five of a kind in one stack add 1 to the count.
            addItem(items, *stack.item, creature.cell);
            items.digest.add(stack.count);
        }
    }
}

std::string describeFloor(const GameRuntime& runtime) {
    // The floor is taken without a check, so this may be called only after enterFloor has answered
    // true.
    const GroundLevelData& record = *GameRuntime::getFloor();
    Digest terrain;
    Tally furniture;
    Tally creatures;
    Tally items;

    for (const Cell cell : gridCells) {
        terrain.add(record.getTile(cell));
        if (const Structure* structure = runtime.getStructure(cell)) {
            ++furniture.count;
            furniture.digest.add(structure->kind).add(structure->state).add(structure->hidden);
            addCell(furniture.digest, cell);
            // What a structure holds, what lies in the cell's pile and what creatures carry all go
            // into the one tally of items, each with the cell where it is found.
            if (structure->item) addItem(items, *structure->item, cell);
        }
        for (const auto& item : runtime.getCell(cell)->pile) addItem(items, *item, cell);
    }
    // In the order of arrival, which is the order in which they take their turns.
    for (const Actor* creature : runtime.getActors()) {
        // The hero stands among the actors but is no part of what the floor was generated with.
        if (creature == Player::getInstance()) continue;
        ++creatures.count;
        creatures.digest.add(creature->kind).add(creature->creatureLevel);
        addCell(creatures.digest, creature->cell);
        addLoot(items, *creature);
    }

    return "terrain " + terrain.hex() + " furniture " + furniture.text() + " creatures " + creatures.text() +
           " items " + items.text();
}

/// As a run comes to a floor for the first time: it is generated, saved and laid out on the grid.
bool enterFloor(int floorIndex) {
    using enum LevelLoadStep;
    // The floor before is dropped first, so that the steps below work on a new runtime.
    GameRuntime::destroyInstance();
    LevelLoadStep step = Prepare;
    // Each call answers with the step to take next, which is handed back in. The loop stops when
    // the sprites are due and never runs that step, since the digests need only the state.
    while (!isOneOf(step, BuildSprites, Failed)) {
        step = GameRuntime::getInstance().enterNewLevel(step, {floorIndex, TileType::StairsUp});
    }
    return step == BuildSprites;
}

void describeRun(const FloorCatalogRun& run, GameMode mode, std::vector<std::string>& lines) {
    SaveFolder::restart();
    // Seeded once for the whole run, before the new game's data and the first floor are made, and
    // not again between floors.
    rng::seed(run.seed);
    ProgressInfo::getInstance().gameMode = mode;
    GameData::newGameData(run.heroClass);

    for (int floorIndex = 0; floorIndex < floorsInRun; ++floorIndex) {
        std::string line = "seed " + std::to_string(run.seed) + ' ' + std::string(bot::nameOf(run.heroClass)) + ' ' +
                           (mode == GameMode::Hard ? "hard" : "normal") + " floor " + std::to_string(floorIndex + 1) +
                           ": ";
        // A floor that fails still gets its line and the run goes on to the next, so each run
        // gives 30 lines.
        line += enterFloor(floorIndex) ? describeFloor(GameRuntime::getInstance()) : "not generated";
        lines.push_back(std::move(line));
    }
    // The last floor's runtime goes before the save folder is restarted for the next run.
    GameRuntime::destroyInstance();
}

}  // namespace

std::vector<std::string> describeCatalogFloors() {
    std::vector<std::string> lines;
    for (const FloorCatalogRun& run : floorCatalogRuns) {
        for (const GameMode mode : floorCatalogModes) describeRun(run, mode, lines);
    }
    SaveFolder::restart();
    return lines;
}

}  // namespace vorthane
