#pragma once

#include <cstdint>

#include "rules/item/item_option.h"
#include "state/text_id.h"

namespace vorthane {

enum class ItemBuffKind : std::int32_t {
    Base = 0,
    /// Crafted accessories roll their options among these.
    Rollable = 1,
    WarriorRune = 2,
    ThiefRune = 3,
    MageRune = 4,
    HunterRune = 5,
    CommonRune = 6,
};

struct ItemBuffRow {
    ItemBuff option;
    ItemBuffKind kind;
    TextId name;
    TextId description;
    /// The action points for which the item must be worn before the option works.
    int threshold = 0;
};

const ItemBuffRow& itemBuffRow(ItemBuff option);

}  // namespace vorthane
