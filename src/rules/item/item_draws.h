#pragma once

#include <span>
#include <utility>
#include <vector>

#include "rules/tables/item_table.h"
#include "support/random.h"

// What the random choices about items have in common.

namespace vorthane {

/// The scale of a draw against a total of weights.
inline constexpr int weightScale = 10'000'000;
/// The scale of a draw from a list.
inline constexpr int listScale = 100'000;
inline constexpr int shortListScale = 10'000;

/// The types whose rows pass a test, in order.
std::vector<ItemType> itemTypesWhere(auto test) {
    std::vector<ItemType> types;
    for (const ItemRow& row : itemRows()) {
        if (test(row)) types.push_back(row.type);
    }
    return types;
}

/// The first type whose row passes a test, or `ItemType::None`.
ItemType firstItemTypeWhere(auto test) {
    for (const ItemRow& row : itemRows()) {
        if (test(row)) return row.type;
    }
    return ItemType::None;
}

/// One of the ids, each as likely as the next; `None` when there are none.
template <typename Id>
Id drawOne(const std::vector<Id>& ids, int scale = listScale) {
    return ids.empty() ? Id::None : ids[rng::index(static_cast<int>(ids.size()), scale)];
}

/// Shuffles by a hundred swaps, however long the list.
template <typename Id>
void reorderRandomly(std::vector<Id>& ids) {
    constexpr int swaps = 100;
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < swaps && count > 0; ++i) {
        const int first = rng::index(count, listScale);
        const int second = rng::index(count, listScale);
        std::swap(ids[first], ids[second]);
    }
}

}  // namespace vorthane
