#pragma once

#include "runtime/grid/tile_type.h"
#include "support/cell.h"

namespace vorthane {

class GroundLevelData;
struct FloorPlan;

/// The terrain under whatever stands on a cell.
TileType getBaseTileType(const FloorPlan& plan, Cell cell);

/// Turns a finished draft into terrain, structures, items and creatures, and adds water and grass.
/// `record` must be the run's current floor.
void makeGroundLevelData(const FloorPlan& plan, GroundLevelData& record);

}  // namespace vorthane
