#pragma once

#include "support/cell.h"

namespace vorthane {

class GameRuntime;
class Structure;

/// Whether a structure has to be turned to keep its back to the wall, or a door to fit its doorway.
bool needsTurning(const GameRuntime& runtime, const Structure& structure);

/// The cell that a lamp on the wall at `wall` shines into.
Cell cellBeforeLamp(const GameRuntime& runtime, Cell wall);

}  // namespace vorthane
