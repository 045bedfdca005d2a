#pragma once

namespace vorthane {

struct FloorPlan;

// Each check answers 0 for a sound floor, and otherwise the number of a `GenerationError`.

/// The floor has its stairs, and its keys and tools match its locks in number.
int checkGenKey(const FloorPlan& plan);

/// The way down can be reached from the up stairs and from where a falling hero lands, using only what lies on the way.
int validatePath(const FloorPlan& plan);

}  // namespace vorthane
