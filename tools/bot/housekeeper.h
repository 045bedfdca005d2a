#pragma once

#include <map>
#include <tuple>

#include "bot/tactics.h"
#include "rules/item/item_type.h"
#include "rules/item/recipe_id.h"

namespace vorthane::bot {

/// Looks after the hero and its bags while no enemy is near: eats, equips, learns, tries the unknown, crafts, and
/// makes room. It lives for one floor.
class Housekeeper {
public:
    explicit Housekeeper(Tactics& tactics) : tactics_(tactics) {}

    /// Answers false when all is in order.
    bool act();

private:
    bool eat();
    bool equip();
    bool learn();
    bool improve();
    bool experiment();
    bool craft();
    bool makeRoom();

    bool use(const Item* item);
    bool handle(const Item* item, std::string_view what, std::initializer_list<ItemAction> actions);
    /// Counts a try. What has twice left the bags as they were is given up.
    bool isWorthTrying(int subject, std::string_view what);

    Tactics& tactics_;
    std::map<std::tuple<int, std::string_view, int>, int> tries_;
};

}  // namespace vorthane::bot
