#pragma once

#include "rules/creature/item_in_use.h"
#include "rules/item/item_type.h"
#include "support/cell.h"

namespace vorthane {

class Actor;

/// What became of a thrown item where it came down, for the thrower's view to show.
struct ThrowLanding {
    /// It came down and took effect; otherwise a structure took it in, or a fire there burnt it up.
    bool landed = false;
    /// What it held, and how far round the cell that reaches.
    ItemType magicType = ItemType::None;
    int radius = 0;
    /// A bottle breaks, and a bomb goes off; anything else that was not used up now lies on the cell.
    bool shattered = false;
    bool exploded = false;
};

/// Lands a thrown item on `cell` when its flight ends: a spring or transmuter there may take it, a fire may burn
/// it, and otherwise its throw operation runs there. What is left of it then lies on the cell, and `thrown` lets
/// go of it.
ThrowLanding resolveThrowLanding(Actor& thrower, ItemInUse& thrown, Cell cell);

}  // namespace vorthane
