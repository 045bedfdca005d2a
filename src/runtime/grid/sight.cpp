// What the hero sees.

#include <cstdlib>

#include "rules/hero/player.h"
#include "rules/structure/structure.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/ground_level_data.h"
#include "support/cell_range.h"

namespace vorthane {
namespace {

/// Walks a Bresenham line from `from` to `to`, both included, for as long as `visit` answers true.
template <typename Visit>
void traceLine(Cell from, Cell to, Visit visit) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    const Cell step{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
    // From (0, 0) to (3, 1) the error starts at 2, and the walk visits (0, 0), (1, 0), (2, 1), (3,
    // 1).
    int error = across - down;
    // The visit comes before the comparison, so the end cell is visited too, and equal ends give
    // one visit.
    for (Cell cell = from; visit(cell) && cell != to;) {
        // Both tests use this one value, so a single pass can step on both axes and move
        // diagonally.
        const int doubled = 2 * error;
        if (doubled > -down) {
            error -= down;
            cell.x += step.x;
        }
        if (doubled < across) {
            error += across;
            cell.y += step.y;
        }
    }
}

bool isOpaque(TileType tile, const MapCell& contents) {
    return blocksSight(tile) || (contents.structure && contents.structure->isBlockView());
}

}  // namespace

// Tells whether the cell blocks sight, not whether it is out of view. The hero's own cell never
// does.
bool GameRuntime::isInvisible(Cell cell) const {
    const Player* hero = Player::getInstance();
    return isOnGrid(cell) && !(hero && hero->cell == cell) && isOpaque(getTileType(cell), at(cell));
}

void GameRuntime::updateFieldOfView(Cell center, int radius) {
    const GroundLevelData* floor = getFloor();
    if (!floor) return;
    const auto reveal = [&](Cell cell) {
        at(cell).visible = true;
        floor->visitTable->setVisited(cell, true);
    };

    for (const Cell cell : gridCells) {
        at(cell).visible = false;
        // Lit cells are revealed before the centre is checked, so they show even when it is off
        // the grid.
        if (at(cell).lightCountdown > 0) reveal(cell);
    }
    if (!isOnGrid(center)) return;

    const Player* hero = Player::getInstance();
    const Cell heroCell = hero ? hero->cell : noCell;
    const bool penetrates = hero && hero->getPenetrateBuff();
    for (const Cell target : cellsAround(center, radius)) {
        // Rounds the square into a disc: at radius 3, an offset of (2, 2) has 8 and stays, while
        // (3, 1) has 10 and goes.
        if (distanceSquared(center, target) > radius * radius) continue;
        traceLine(center, target, [&](Cell cell) {
            // Revealing before the opacity test shows the wall itself but nothing behind it. The
            // hero's cell never stops a line, so a hero inside something opaque still sees out.
            reveal(cell);
            return penetrates || cell == heroCell || !isOpaque(floor->getTile(cell), at(cell));
        });
    }
}

void GameRuntime::redrawFieldOfView(float seconds) {
    const Player* hero = Player::getInstance();
    // Also from over a chasm: a levitating hero sees as well as any other.
    if (!hero || !isOnGrid(hero->cell)) return;
    updateFieldOfView(hero->cell, hero->getSightRange());
    mapView().showFieldOfView(seconds);
}

void GameRuntime::redrawFieldOfView() {
    redrawFieldOfView(sightFadeSeconds);
}

void GameRuntime::setUpdateFOV() {
    const Player* hero = Player::getInstance();
    if (!turnLoopEnabled || !hero) return;
    // With the hero off the grid this still clears the old sight, leaving only lit cells, whereas
    // `redrawFieldOfView` returns without touching it.
    updateFieldOfView(hero->cell, hero->getSightRange());
    if (isOnGrid(hero->cell)) mapView().showFieldOfView(sightFadeSeconds);
}

}  // namespace vorthane
