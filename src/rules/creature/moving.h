#pragma once

#include "support/cell.h"

namespace vorthane {

class Actor;

// Getting from cell to cell. A creature's view calls these at the moment of its walk or fall that they belong to,
// and shows what they answer.

/// The creature's feet come onto `cell` halfway through a step or a slide: treading on grass that gives way sets
/// it off, and a burning creature sets it alight.
void resolveStepOnto(Actor& walker, Cell cell);

/// The creature lands from the floor above, and loses between a twentieth and a quarter of its greatest hit points.
/// Answers what it lost.
int resolveFall(Actor& faller);

}  // namespace vorthane
