#pragma once

#include <span>

#include "bot/tactics.h"

namespace vorthane {
class Actor;
}

namespace vorthane::bot {

/// Whether the hero would lose a straight fight against so much health, going by its own.
bool isOutmatchedBy(int foeHp);

/// Keeps the hero away from a fight that it cannot win and need not have: a lesser master of a floor is left in its
/// lair, for the way down if that is known, or for the rest of the floor. Answers false when there is no such foe, or
/// when it has noticed the hero and is too close to be left.
bool steerClear(Tactics& tactics, const Routes& routes, std::span<const Actor* const> enemies);

/// Whether the cell lies so near a lair on this floor that the hero would be seen there.
bool isNearLair(const Tactics& tactics, Cell cell);

}  // namespace vorthane::bot
