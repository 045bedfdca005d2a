#pragma once

namespace vorthane {

/// How many monsters a floor has in all: those it starts with and those that appear later. 0 on a boss floor.
int monsterBudget(int floorIndex);

}  // namespace vorthane
