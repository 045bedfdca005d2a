/*
 * Builds the operation table at compile time and looks up its rows by id.
 */
#include "runtime/operations/operation_table.h"

#include "runtime/operations/table/combat_effects.h"
#include "runtime/operations/table/dungeon_effects.h"
#include "runtime/operations/table/food_effects.h"
#include "runtime/operations/table/potion_effects.h"
#include "runtime/operations/table/spell_effects.h"

namespace vorthane {
namespace {

// One table passes through all five definers before its rows are taken, so each adds to what the
// earlier ones left.
constexpr auto itemOperationTable = [] {
    effects::Table table;
    effects::definePotions(table);
    effects::defineFood(table);
    effects::defineSpells(table);
    effects::defineDungeon(table);
    effects::defineCombat(table);
    return table.rows();
}();

}  // namespace

const ItemOperation& operationRow(OperationId id) {
    return itemOperationTable.at(toIndex(id));
}

}  // namespace vorthane
