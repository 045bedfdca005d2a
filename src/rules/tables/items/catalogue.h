#pragma once

#include <array>
#include <stdexcept>

#include "rules/tables/item_table.h"
#include "support/enums.h"
#include "text/sounds.h"

/// The makers of the item table, a file for each family. All of it runs at compile time.
namespace vorthane::catalogue {

/// Collects the rows. A type that is given twice or not at all fails the build.
class Table {
public:
    constexpr void add(const ItemRow& row) {
        ItemRow& place = rows_.at(toIndex(row.type));
        if (place.type != ItemType::None) throw std::logic_error("an item type has two rows");
        place = row;
    }

    constexpr const ItemRow& operator[](ItemType type) const { return rows_.at(toIndex(type)); }

    constexpr const std::array<ItemRow, itemTypeCount>& finished() const {
        for (const ItemRow& row : rows_) {
            if (row.type == ItemType::None) throw std::logic_error("an item type has no row");
        }
        return rows_;
    }

private:
    std::array<ItemRow, itemTypeCount> rows_ = {};
};

using Op = OperationId;

inline constexpr int stackSize = 100;

/// The enumerator `steps` after `first`, for families that lie in a run.
template <Enum Id>
constexpr Id after(Id first, int steps) {
    return static_cast<Id>(toInt(first) + steps);
}

/// A drop group and an item's weight in it at each depth.
struct Drop {
    DropGroupId group = DropGroupId::None;
    DropWeights weights = {};
};

constexpr DropWeights everywhere(int weight) {
    return {weight, weight, weight, weight, weight, weight};
}

/// The only item of its group.
constexpr Drop alone(DropGroupId group) {
    return {group, everywhere(100)};
}

/// The start of every row. The texts of a type are numbered by the type in item_names.tsv, item_descriptions.tsv and
/// item_pictures.tsv.
constexpr ItemRow item(ItemType type, const Drop& drop = {}) {
    constexpr TextId firstName{12000};
    constexpr TextId firstDescription{13000};
    constexpr TextId firstPicture{14000};
    return {.type = type,
            .name = firstName + toInt(type),
            .description = firstDescription + toInt(type),
            .image = firstPicture + toInt(type),
            .discoverable = true,
            .dropGroup = drop.group,
            .dropWeights = drop.weights,
            .sound = Text::SoftDropSound};
}

/// A plain thing that stacks and is known at sight.
constexpr ItemRow good(ItemType type, int price, const Drop& drop = {}) {
    ItemRow row = item(type, drop);
    row.stackLimit = stackSize;
    row.price = price;
    row.unidentifiedPrice = price;
    row.identifiedAtCreation = true;
    return row;
}

/// A copy of the row with one more field set.
template <typename Field>
constexpr ItemRow with(ItemRow row, Field ItemRow::*field, std::type_identity_t<Field> value) {
    row.*field = value;
    return row;
}

constexpr ItemRow blessable(const ItemRow& row) {
    return with(row, &ItemRow::blessable, true);
}

/// No run yields it, so it must not count among the things left to discover.
constexpr ItemRow neverFound(const ItemRow& row) {
    return with(row, &ItemRow::discoverable, false);
}

}  // namespace vorthane::catalogue
