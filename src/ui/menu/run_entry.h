#pragma once

// The ways from a menu into the dungeon.

namespace vorthane {

/// Loads the current mode's saved run. One that cannot be read is set aside, and the answer is false.
[[nodiscard]] bool loadSavedRun();

/// Starts loading the hero's floor, and closes that many screens behind the curtain.
void enterRun(int screensToClose);

}  // namespace vorthane
