#pragma once

#include "rules/hero/hero_class.h"

namespace vorthane {

/// What the rules of items need to know about the hero. The defaults stand in while there is none, as in the menus.
struct Finder {
    HeroClassId heroClass = HeroClassId::Warrior;
    int level = 1;
    int floorIndex = 0;
    /// With buffs and rings.
    int strength = 10;
    /// Without them.
    int luck = 10;

    static Finder current();
};

}  // namespace vorthane
