#pragma once

#include <string>

#include "rules/item/item_option.h"
#include "rules/item/item_traits.h"
#include "state/text_id.h"

// Pieces that the descriptions of items and of recipes share.

namespace vorthane {

class Item;
struct RecipeRow;

/// `TextId::None` for the classes that go without a word.
TextId classWordOf(ItemClassCode itemClass);

/// The option that every product of the recipe has, or `ItemBuff::None`.
ItemBuff productOptionOf(const RecipeRow& recipe);

/// The numbers of the item's spell as the hero would cast it; empty for a spell that has none.
std::string spellLineOf(const Item& spell);

}  // namespace vorthane
