#pragma once

#include <vector>

#include "rules/item/item_type.h"

namespace vorthane {

inline constexpr std::size_t storeStockSize = 18;

/// A store's worth of goods, the staples first. An entry is `ItemType::None` where a draw found nothing.
std::vector<ItemType> generateStoreItem();

}  // namespace vorthane
