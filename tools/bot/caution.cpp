#include "bot/caution.h"

#include <algorithm>

#include "bot/sight.h"
#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"

namespace vorthane::bot {
namespace {

/// How much more health than the foe's the hero wants before it takes one on.
constexpr float healthMargin = 1.5F;
/// A foe this close has the hero in its grip: running would only turn the hero's back to it.
constexpr int closestToLeave = 2;
/// The hero keeps this far beyond what a foe of ordinary sight would see.
constexpr int keepAway = 3;

bool isAvoidable(const Actor* foe) {
    return foe->isSemiBoss() && !foe->isBoss() && !foe->isHelpless() && isOutmatchedBy(foe->stats.hp);
}

int reachOf(const Actor& foe) {
    return foe.stats.sight + keepAway;
}

}  // namespace

bool isOutmatchedBy(int foeHp) {
    return static_cast<float>(foeHp) > static_cast<float>(hero().stats.hp) * healthMargin;
}

bool steerClear(Tactics& tactics, const Routes& routes, std::span<const Actor* const> enemies) {
    const auto dreaded = std::ranges::find_if(enemies, isAvoidable);
    if (dreaded == enemies.end()) return false;
    const Actor& foe = **dreaded;
    tactics.noteLair({.cell = foe.cell, .floorIndex = hero().creatureLevel, .hp = foe.stats.hp});
    if (stepDistance(foe.cell, hero().cell) <= closestToLeave) return false;

    const auto stairs = routes.nearest([](Cell cell) { return seenTerrain(cell) == TileType::StairsDown; });
    if (stairs) return tactics.setSearching(false) || tactics.approach(routes, *stairs, "slip past to");
    const auto refuge = routes.nearest([&foe](Cell cell) {
        return Routes::isThoroughfare(cell) && !Routes::holdsFurniture(cell) && !seenCreature(cell) &&
               !showsHazard(cell) && stepDistance(cell, foe.cell) > reachOf(foe);
    });
    return refuge && (tactics.setSearching(false) || tactics.approach(routes, *refuge, "keep away to"));
}

bool isNearLair(const Tactics& tactics, Cell cell) {
    constexpr int ordinarySight = 6;
    const Tactics::Lair& lair = tactics.lair();
    return lair.floorIndex == hero().creatureLevel && isOutmatchedBy(lair.hp) &&
           stepDistance(cell, lair.cell) <= ordinarySight + keepAway;
}

}  // namespace vorthane::bot
