#pragma once

#include "runtime/operations/operation_id.h"

namespace vorthane {

class Actor;
class Item;

/// A creature that a levitation lifted comes down at the end of its flight, and what the levitation does on landing
/// is done where it comes down, unless it died in the air. `item` is what lifted it, or null once that is spent.
void resolveLevitationLanding(Actor& lifted, OperationId landing, Item* item);

}  // namespace vorthane
