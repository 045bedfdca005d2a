#pragma once

#include <string_view>
#include <vector>

#include "state/text_id.h"

namespace vorthane {

class Item;
class Player;

/// What a button of the item detail does, in the order in which the buttons stand.
enum class ItemAction {
    Drop,
    Throw,
    Equip,
    Unequip,
    Eat,
    Use,
    Operate,
    Plant,
    Learn,
    Repair,
    LoadQuiver,
    OpenBag,
    Lighten,
    EquipFirst,   ///< In the main hand, or as the first ring.
    EquipSecond,  ///< In the off hand, or as the second ring.
    Upgrade,
    Sell,
    SellAll,
    Buy,
    Cancel,
};

struct OfferedAction {
    ItemAction action;
    bool enabled = true;
};

/// The name of the action's button.
std::string_view nameOf(ItemAction action);
TextId titleOf(ItemAction action);

/// What the hero can do with an item that it carries or wears.
std::vector<OfferedAction> carriedItemActions(const Player& hero, const Item& item, bool equipped);
std::vector<OfferedAction> sellingActions(const Player& hero, const Item& item);
std::vector<OfferedAction> buyingActions(const Player& hero, const Item& item);

}  // namespace vorthane
