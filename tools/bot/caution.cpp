#include "bot/caution.h"

#include <algorithm>

#include "bot/sight.h"
#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"

namespace vorthane::bot {
namespace {

/// How much more health than the foe's the hero wants before it takes one on.
constexpr float healthMargin = 1.5F;
/// A foe this close that has noticed the hero has it in its grip: running would only turn the hero's back to it.
constexpr int closestToLeave = 2;
/// The hero keeps this far beyond what a foe of ordinary sight would see.
constexpr int keepAway = 3;

bool isAvoidable(const Actor* foe) {
    return foe->isSemiBoss() && !foe->isBoss() && !foe->isHelpless() && isOutmatchedBy(foe->stats.hp);
}

int reachOf(const Actor& foe) {
    return foe.stats.sight + keepAway;
}

/// The way down if it is known, or else somewhere out of the foe's sight. The way up is no refuge: the foe waits
/// where it was until the hero comes back.
Cell refugeFrom(const Routes& routes, const Actor& foe) {
    if (const auto down = routes.nearest([](Cell cell) { return seenTerrain(cell) == TileType::StairsDown; })) {
        return *down;
    }
    const auto away = routes.nearest(
        [&foe](Cell cell) { return isStandingRoom(cell, true) && stepDistance(cell, foe.cell) > reachOf(foe); });
    return away.value_or(noCell);
}

}  // namespace

bool isOutmatchedBy(int foeHp) {
    return static_cast<float>(foeHp) > static_cast<float>(hero().stats.hp) * healthMargin;
}

bool steerClear(Tactics& tactics, const Routes& routes, std::span<const Actor* const> enemies) {
    Tactics::Lair& lair = tactics.lair();
    const int floorIndex = hero().creatureLevel;
    const auto dreaded = std::ranges::find_if(enemies, isAvoidable);
    if (dreaded != enemies.end()) {
        const Actor& foe = **dreaded;
        if (lair.floorIndex != floorIndex) lair = {.floorIndex = floorIndex};
        lair.cell = foe.cell;
        lair.hp = foe.stats.hp;
        if (foe.aware && stepDistance(foe.cell, hero().cell) <= closestToLeave) {
            lair.refuge = noCell;
            return false;
        }
        if (lair.refuge == noCell || !routes.reaches(lair.refuge)) lair.refuge = refugeFrom(routes, foe);
    }
    // Once the hero has turned away, it keeps going where it meant to, though the foe is out of sight.
    if (lair.floorIndex != floorIndex || lair.refuge == noCell) return false;
    if (lair.refuge == hero().cell || !routes.reaches(lair.refuge) || !isOutmatchedBy(lair.hp)) {
        lair.refuge = noCell;
        return false;
    }
    return tactics.setSearching(false) || tactics.approach(routes, lair.refuge, "keep away to");
}

bool isNearLair(const Tactics& tactics, Cell cell) {
    constexpr int ordinarySight = 6;
    const Tactics::Lair& lair = tactics.lair();
    return lair.floorIndex == hero().creatureLevel && isOutmatchedBy(lair.hp) &&
           stepDistance(cell, lair.cell) <= ordinarySight + keepAway;
}

}  // namespace vorthane::bot
