/*
 * Decides which child operations run, how often and on which cells, without changing a creature
 * itself. The row's parameters name the children, though in the chance steps some of them are
 * percentages. Children run through step.run, or through step.runOn when they are meant for
 * another cell.
 */
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/operations/step.h"
#include "support/cell_range.h"
#include "support/random.h"

namespace vorthane::operations {

void sequence(const Step& step) {
    for (const int child : {step.row.p1, step.row.p2, step.row.p3, step.row.p4}) step.run(child);
}

// The creature's own chance of a blessed effect is drawn first and overrides the item's state. A
// cursed item does the normal effect and then p2 as well; a missing item counts as normal.
void byBlessing(const Step& step) {
    const Actor* creature = step.creature();
    if (!creature) return;
    if (rng::chance(creature->blessedEffectChance)) return step.run(step.row.p3);

    switch (step.context.item ? step.context.item->blessState : BlessState::Normal) {
        case BlessState::Normal: step.run(step.row.p1); break;
        case BlessState::Cursed:
            step.run(step.row.p1);
            step.run(step.row.p2);
            break;
        case BlessState::Blessed: step.run(step.row.p3); break;
        default: break;
    }
}

// One draw serves both branches, so they exclude each other. With p2 = 30 and p4 = 50, p1 runs up
// to 0.30, p3 up to 0.80, and otherwise nothing does.
void chance(const Step& step) {
    const float draw = rng::uniform();
    if (draw <= fromPercent(step.row.p2)) {
        step.run(step.row.p1);
    } else if (draw <= fromPercent(step.row.p2 + step.row.p4)) {
        step.run(step.row.p3);
    }
}

void aimed(const Step& step) {
    if (step.context.targeted) step.run(step.row.p1);
}

// With p2 = 20 and 5 points per level, a level 3 spell passes 35 per cent of the time. A failed
// draw runs p3.
void spellChance(const Step& step, int pointsPerLevel) {
    if (!step.context.user || !step.context.user->isHero()) return;
    const bool passes = rng::chance(fromPercent(step.row.p2 + pointsPerLevel * step.level()));
    step.run(passes ? step.row.p1 : step.row.p3);
}

void area(const Step& step, int radius) {
    step.recordRadius(radius);
    const auto visit = [&](Cell offset) {
        const Cell cell = step.context.cell + offset;
        if (isOnGrid(cell)) step.runOn(cell, step.row.p1);
    };

    // From the outside in, so that a creature pushed outward lands on a cell that has had its turn.
    for (int ring = radius; ring > 0; --ring) {
        for (int x = -ring; x <= ring; ++x) {
            visit({x, -ring});
            visit({x, ring});
        }
        // The rows above have already taken the corners, so the columns leave them out and no cell
        // has two turns: ring 2 is 5 + 5 + 3 + 3 = 16 cells.
        for (int y = 1 - ring; y < ring; ++y) {
            visit({-ring, y});
            visit({ring, y});
        }
    }
    visit({0, 0});
}

// Without a creature or a hero neither branch runs, whereas byRank and byFooting run p2 for an
// empty cell.
void byAllegiance(const Step& step) {
    const Actor* creature = step.creature();
    const Player* hero = Player::getInstance();
    if (creature && hero) step.run(hero->isEnemy(*creature) ? step.row.p1 : step.row.p2);
}

void byRank(const Step& step) {
    const Actor* creature = step.creature();
    step.run(creature && creature->isBoss() ? step.row.p1 : step.row.p2);
}

void byFooting(const Step& step) {
    const Actor* creature = step.creature();
    step.run(creature && creature->isGroundUnit() ? step.row.p1 : step.row.p2);
}

void repeat(const Step& step, int times) {
    for (int done = 0; done < times; ++done) step.run(step.row.p1);
}

void inSight(const Step& step, bool sparesUser) {
    // Fixed before the loop, so the spared cell stays the same even if a child moves the user.
    const Cell spared = sparesUser && step.context.user ? step.context.user->cell : noCell;
    for (const Cell cell : gridCells) {
        if (cell != spared && step.runtime.getTileVisible(cell)) step.runOn(cell, step.row.p1);
    }
}

}  // namespace vorthane::operations
