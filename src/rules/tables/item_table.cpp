/*
 * Assembles the rows of all item types into one constant table during compilation, one catalogue
 * group after another, and then serves them singly by type or as a whole. Nothing changes the
 * table afterwards, so references and spans into it stay good for the whole run.
 */
#include "rules/tables/item_table.h"

#include "rules/tables/items/artifacts.h"
#include "rules/tables/items/collectibles.h"
#include "rules/tables/items/equipment.h"
#include "rules/tables/items/goods.h"
#include "rules/tables/items/potions.h"
#include "rules/tables/items/provisions.h"
#include "rules/tables/items/scrolls.h"

namespace vorthane {
namespace {

// The lambda lets a table be filled step by step and still end up constant. Because it runs in
// constant evaluation, an error thrown while adding rows stops the build.
constexpr auto itemTypeTable = [] {
    catalogue::Table table;
    catalogue::addEquipment(table);
    catalogue::addArtifacts(table);
    catalogue::addPotions(table);
    catalogue::addProvisions(table);
    catalogue::addScrolls(table);
    catalogue::addGoods(table);
    catalogue::addCollectibles(table);  // Last: a recipe item borrows from its product's row.
    return table.finished();
}();

}  // namespace

const ItemRow& itemRow(ItemType type) {
    // `at` checks the index, so a type beyond the table throws instead of reading past its end.
    return itemTypeTable.at(toIndex(type));
}

std::span<const ItemRow, itemTypeCount> itemRows() {
    return itemTypeTable;
}

}  // namespace vorthane
