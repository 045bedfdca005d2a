#pragma once

#include "rules/item/item_type.h"

namespace vorthane {

/// The run's shopping list for one recipe. A material that is not needed is `ItemType::None` with a count of -1.
struct RecipeInfo {
    ItemType materialA = ItemType::None;
    int countA = -1;
    ItemType materialB = ItemType::None;
    int countB = -1;
};

}  // namespace vorthane
