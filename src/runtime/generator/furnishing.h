#pragma once

#include <span>

namespace vorthane {

struct FloorPlan;

// The stages that fill a shaped floor, in the order in which they run. None can fail: a piece that finds no cell is
// left out, and the checks that follow decide whether the floor can do without it.

/// Maps every interior cell to its feature and marks the dead ends.
void countDoorEachRoom(FloorPlan& plan);

/// Stands furniture along the walls of the plain rooms, clear of the doorways for as long as there is space.
void setNormalRoomObject(FloorPlan& plan);

/// May add a lock or two, then lays what opens each lock where the hero can get at it first. In locks.cpp.
void setUnlockKey(FloorPlan& plan);

void setTrap(FloorPlan& plan);

/// Answers how much of the floor's allowance of monsters is left for respawning.
int setMonster(FloorPlan& plan);

/// Lays the items that the run owes this floor, and a few ordinary ones.
void setGroundItem(FloorPlan& plan, std::span<const int> specialFloors);

/// Hangs a lamp in each room that a secret door leads out of, and in three others so as not to give those away.
void setWallLamp(FloorPlan& plan);

}  // namespace vorthane
