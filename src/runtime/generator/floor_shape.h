#pragma once

namespace vorthane {

struct FloorPlan;

/// Places the first room of the list in the middle of the floor. False when it does not fit.
bool makeFirstRoom(FloorPlan& plan);

/// Grows the next room of the list, or a corridor, from a wall of something already placed, and joins the two by one
/// doorway. False when nothing can grow any more.
bool createFeature(FloorPlan& plan);

}  // namespace vorthane
