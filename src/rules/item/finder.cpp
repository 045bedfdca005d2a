/*
 * Takes a snapshot of the hero's figures for the rules of items, or the defaults of `Finder` while
 * there is no hero.
 */
#include "rules/item/finder.h"

#include <algorithm>

#include "rules/hero/player.h"

namespace vorthane {

Finder Finder::current() {
    const Player* hero = Player::getInstance();
    if (!hero) return {};
    // A negative `creatureLevel` becomes floor 0.
    return {.heroClass = hero->heroClass,
            .level = hero->getLevel(),
            .floorIndex = std::max(hero->creatureLevel, 0),
            .strength = hero->getStrength(),
            .luck = hero->luck};
}

}  // namespace vorthane
