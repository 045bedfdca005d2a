#pragma once

#include <vector>

#include "runtime/display/select_item_mode.h"

namespace vorthane {

class Actor;
class Item;
class Player;
class Structure;

/// What the item picker is opened for. Each mode reads only what concerns it.
struct SelectItemRequest {
    SelectItemMode mode = SelectItemMode::Identify;
    Structure* structure = nullptr;  ///< What asked, and waits for the answer.
    Actor* actor = nullptr;          ///< Who uses that structure, or spends `item`.
    Item* item = nullptr;            ///< The kit, stone, scroll or artifact to be spent on the chosen item.
    int value = 1;                   ///< How far to upgrade; for `CastScroll`, the scrolls' magic type.
};

struct ItemChoice {
    Item* item = nullptr;
    bool equipped = false;
    int count = 1;
};

/// The hero's items that suit the request: what it wears, then its bags in order.
std::vector<ItemChoice> listItemChoices(const Player& hero, const SelectItemRequest& request);

}  // namespace vorthane
