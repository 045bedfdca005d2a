/*
 * Turns the bot's moves into taps and button presses through Hands. A move that may bring up a
 * target prompt stores its cell in `aim_` beforehand, and `aim` uses it up once the prompt is
 * there.
 */
#include "bot/tactics.h"

#include <utility>

#include "bot/sight.h"
#include "rules/item/item.h"
#include "state/text_format.h"
#include "support/cell_range.h"

namespace vorthane::bot {
namespace {

/// An unknown scroll may well explode, so it goes as far away as it can.
Cell farthestMarked() {
    // Stays noCell when no marked cell in range can be stood on; among equally distant cells the
    // first one wins.
    Cell best = noCell;
    for (const Cell cell : cellsAround(hero().cell, hero().getSightRange())) {
        if (!isMarked(cell) || !Routes::isThoroughfare(cell)) continue;
        if (best == noCell || distanceSquared(cell, hero().cell) > distanceSquared(best, hero().cell)) best = cell;
    }
    return best;
}

}  // namespace

bool Tactics::approach(const Routes& routes, Cell goal, std::string_view why) {
    if (!routes.reaches(goal)) return false;
    hands_.tell(SPRINTF2("%s %d,%d", std::string(why), goal.x, goal.y));
    hands_.game().tapCell(routes.nextTap(goal));
    return true;
}

bool Tactics::takeStairs(const Routes& routes, Cell stairs, std::string_view why) {
    if (stairs != hero().cell) return approach(routes, stairs, why);
    for (const Cell near : cellsAround(stairs, 1)) {
        // Stairs are left by one side only, and that first step must be safe too.
        if (near != stairs && routes.reaches(near) && routes.nextTap(near) == near && isStandingRoom(near)) {
            return approach(routes, near, "step off to");
        }
    }
    return false;
}

bool Tactics::wait(std::string_view why) {
    hands_.tell(why);
    return hands_.press("buttonSkip");
}

bool Tactics::setSearching(bool on) {
    // The button is pressed only when the state differs, and a state that is already right answers
    // false, as no move was made.
    return hero().searching != on && hands_.press("buttonSearch");
}

bool Tactics::use(const Item* item, Cell at) {
    if (!item) return false;
    hands_.tell("use " + item->getNameText());
    aim_ = at;
    using enum ItemAction;
    return hands_.handle(*item, {Eat, Use, Operate, Upgrade, Repair, Lighten});
}

bool Tactics::hurl(const Item* item, Cell at) {
    if (!item) return false;
    hands_.tell("throw " + item->getNameText());
    aim_ = at;
    return hands_.handle(*item, {ItemAction::Throw});
}

bool Tactics::cast(const Item* spell, Cell at) {
    if (!spell || seenTerrain(hero().cell) == TileType::ShopFloor) return false;
    hands_.tell("cast " + spell->getNameText());
    aim_ = at;
    return hands_.cast(*spell);
}

bool Tactics::pressAimed(std::string_view button, Cell at) {
    // Tested before `aim_` changes, so a button that cannot be pressed leaves the earlier target
    // alone.
    if (!hands_.canPress(button)) return false;
    hands_.tell(button);
    aim_ = at;
    return hands_.press(button);
}

void Tactics::aim() {
    // Taking the target out clears it, so that a later prompt cannot reuse a stale cell.
    Cell target = std::exchange(aim_, noCell);
    if (!isMarked(target)) target = farthestMarked();
    // With no cell to choose, the back key is pressed instead of a tap.
    target == noCell ? hands_.game().backKey() : hands_.game().tapCell(target);
}

}  // namespace vorthane::bot
