/*
 * Works out a figure of an effect, such as its damage or duration, without running it.
 * `getItemOperationValue` walks the rows from the effect's first, and `figureOf` computes the
 * figure of a matching row for the hero and the item. The answer is -1 without a hero, with an
 * invalid id or when no row yields a figure.
 */
#include <algorithm>
#include <optional>

#include "rules/hero/player.h"
#include "runtime/operations/step.h"

namespace vorthane {
namespace {

/// How many rows from a spell's first are searched for a figure.
constexpr int searchedRows = 15;

// Counts a square with the centre cell included: radius 2 gives 5 x 5 = 25.
constexpr int cellsWithin(int radius) {
    return (2 * radius + 1) * (2 * radius + 1);
}

/// Picks one of a row's figures; none when it has fewer.
std::optional<int> nth(int which, std::initializer_list<int> figures) {
    if (which < 0 || which >= std::ssize(figures)) return std::nullopt;
    return figures.begin()[which];
}

std::optional<int> figureOf(const ItemOperation& row, int which, const Player& hero, const Item& item, MagicRoll roll) {
    using namespace operations;
    using enum ItemOperationType;
    const int level = spellLevel(&hero, &item);
    // Kinds with a single figure ignore `which`.
    switch (row.type) {
        case Chance:
        case Repeat: return row.p2;
        case Buff: {
            // Asks for the maximum whatever `roll` the caller passed.
            const BuffStat stat = getBuffStat(&hero, row, &item, MagicRoll::Maximum);
            return nth(which, {stat.turns, stat.value});
        }
        case SpellChance:
        case GrowingRepeat: return row.p2 + level;
        case SteepSpellChance: return row.p2 + 2 * level;
        case SpellHeal: return percentOf(hero.getBasicMagicHeal(level), row.p1);
        case GrowingArea: return cellsWithin(grownRadius(row, level));
        case Light: return cellsWithin(row.p1 + level);
        // The third figure falls by one for every two levels and stops at 1: level 4 gives 3, and
        // level 8 or more gives 1.
        case SummonAlly: return nth(which, {row.p1 + level * row.p2, row.p3, std::max(1, 5 - level / 2)});
        case DecayCloud: return nth(which, {row.p1, percentOf(hero.getBasicMagicDamage(level, roll), row.p2)});
        case SpellFeed:
        case Blink:
        case Banish:
        case KnockBack: return row.p1 + level;
        case SpellDamage:
        case AreaSpellDamage: return percentOf(hero.getBasicMagicDamage(level, roll), row.p1);
        default: return std::nullopt;
    }
}

}  // namespace

int GameRuntime::getItemOperationValue(OperationId start, ItemOperationType type, int p1, int which, const Item& item,
                                       MagicRoll roll) {
    const Player* hero = Player::getInstance();
    if (!hero || !isValid(start)) return -1;

    // The window follows row order, not the tree of parameters, and may reach into the next
    // effect. Near the table's end it is cut short: 700 + 15 becomes 708.
    const int end = std::min(toInt(start) + searchedRows, operationCount);
    for (int index = toInt(start); index < end; ++index) {
        const ItemOperation& row = operationRow(OperationId{index});
        if (row.type != type || (p1 != ItemOperation::unset && row.p1 != p1)) continue;
        // A matching row without the requested figure does not end the search.
        if (const auto figure = figureOf(row, which, *hero, item, roll)) return *figure;
    }
    return -1;
}

}  // namespace vorthane
