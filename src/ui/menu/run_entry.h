#pragma once

// The ways from a menu into the dungeon.

#include "rules/hero/hero_class.h"

namespace vorthane {

/// Replaces the current mode's saved run by a new one.
void createRun(HeroClassId heroClass);

/// Loads the current mode's saved run. One that cannot be read is set aside, and the answer is false.
[[nodiscard]] bool loadSavedRun();

/// Starts loading the hero's floor, and closes that many screens behind the curtain.
void enterRun(int screensToClose);

}  // namespace vorthane
