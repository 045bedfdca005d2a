#pragma once

#include <memory>

#include "rules/item/item_type.h"

namespace vorthane {

class Item;

/// What a well turns a potion or a bottle of dew into: most often something related. `None` for any other type.
ItemType getConvertedPotionType(ItemType offered);

/// What a well gives for an offering. When it has nothing to give, the offering comes back.
std::unique_ptr<Item> transmute(std::unique_ptr<Item> offering);

}  // namespace vorthane
