#pragma once

namespace vorthane::engine {
class Node;
}

namespace vorthane {

struct FloorUnlocks;

/// Fills in "page_result_01.csb" from the present run and its hero.
void fillSummaryPage(engine::Node& page);

/// Fills in "page_result_02.csb". Its sections with nothing to show go, and the others close up.
void fillFloorPage(engine::Node& page, int floor, const FloorUnlocks& unlocks);

}  // namespace vorthane
