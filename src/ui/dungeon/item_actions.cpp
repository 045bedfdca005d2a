/*
 * Decides which buttons an item detail offers and which of them can be pressed. For a carried item
 * the whole action table is walked: allows settles whether a button appears, then canHandleItems
 * and, for planting, hasRoomToPlant settle whether it is enabled. Selling and buying skip that
 * filter and return short lists of their own. Everything is read from the hero, the item and the
 * running game without changing them, so a list holds only for the moment it was made.
 */
#include "ui/dungeon/item_actions.h"

#include <array>

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "text/common.h"
#include "text/inventory.h"
#include "ui/dungeon/shop.h"

namespace vorthane {
namespace {

using enum ItemAction;

struct ActionRow {
    ItemAction action;
    std::string_view name;
    TextId title;
};

// The rows must follow the order of the enum, because nameOf and titleOf use the action's value as
// an index. The same order decides how carried actions are listed. A new action needs a row at its
// own position and a larger array size.
constexpr std::array<ActionRow, 20> actionTable{{
    {Drop, "buttonDrop", Text::ActionDrop},
    {Throw, "buttonThrow", Text::ActionThrow},
    {Equip, "buttonEquip", Text::ActionEquip},
    {Unequip, "buttonUnequip", Text::ActionUnequip},
    {Eat, "buttonEat", Text::ActionConsume},
    {Use, "buttonUse", Text::ActionRead},
    {Operate, "buttonOperate", Text::ActionUse},
    {Plant, "buttonPlant", Text::ActionPlant},
    {Learn, "buttonLearn", Text::ActionLearn},
    {Repair, "buttonRepair", Text::ActionRepair},
    {LoadQuiver, "buttonLoadQuiver", Text::ActionLoadQuiver},
    {OpenBag, "buttonOpenBag", Text::ActionOpenBag},
    {Lighten, "buttonLighten", Text::ActionUse},
    {EquipFirst, "buttonEquipFirst", Text::ActionRightHand},
    {EquipSecond, "buttonEquipSecond", Text::ActionLeftHand},
    {Upgrade, "buttonUpgrade", Text::ActionUpgrade},
    {Sell, "buttonSell", Text::ActionSell},
    {SellAll, "buttonSellAll", Text::ActionSellAll},
    {Buy, "buttonBuy", Text::ActionBuy},
    {Cancel, "buttonCancel", Text::Cancel},
}};
// Stops the build when a row is out of place, which would otherwise give a button the name and
// title of another action.
static_assert(isIndexedBy(actionTable, &ActionRow::action));

/// Whether wearing the item is offered under this action: what goes in a hand or on a finger names the side.
bool isWornBy(ItemAction action, EquipSlotType slot) {
    switch (slot) {
        case EquipSlotType::MainHand: return action == EquipFirst;
        case EquipSlotType::OffHand: return action == EquipSecond;
        case EquipSlotType::EitherHand:
        // Rings and items for either hand are offered twice, once for each side. Testing for
        // anything but Equip is enough because allows passes only the three equip actions.
        case EquipSlotType::Ring: return action != Equip;
        default: return action == Equip;
    }
}

// Settles whether a button is shown, not whether it is enabled. Sell, SellAll, Buy and Cancel fall
// to the default, so they do not appear among the carried actions.
bool allows(ItemAction action, const Player& hero, const Item& item, bool equipped) {
    const auto has = [flags = item.getAvailableActionType()](ItemActionFlags flag) { return hasAction(flags, flag); };
    // Depends on the tile under the hero. On a shop floor Drop and Use disappear, while Throw, Eat
    // and the rest stay.
    const bool inShop = GameRuntime::getInstance().getTileType(hero.cell) == TileType::ShopFloor;
    switch (action) {
        case Drop: return has(ItemActionFlags::Drop) && !inShop;
        case Throw: return has(ItemActionFlags::Throw);
        case Equip:
        case EquipFirst:
        case EquipSecond: return has(ItemActionFlags::Equip) && !equipped && isWornBy(action, item.row().equipSlot);
        case Unequip: return equipped;
        case Eat: return has(ItemActionFlags::Eat);
        case Use: return has(ItemActionFlags::Use) && !inShop;
        case Operate: return has(ItemActionFlags::Operate);
        case Plant: return has(ItemActionFlags::Plant);
        case Learn:
            // An upgradable item can be learnt again. Any other is offered only while the spell
            // bag reports no level for it.
            return has(ItemActionFlags::Learn) && (item.row().upgradable || !hero.spellBag->getLearnMagicLevel(item));
        case Repair: return isOneOf(item.type, ItemType::RepairKit, ItemType::MasterRepairKit);
        case LoadQuiver: return item.isArrow() && item.type != hero.quiverType;
        case OpenBag: return has(ItemActionFlags::Bag);
        case Lighten: return item.type == ItemType::WeightStone;
        case Upgrade: return item.type == ItemType::TemperingOil;
        default: return false;
    }
}

// A hero that is busy or helpless still sees the buttons, but all of them are disabled.
bool canHandleItems(const Player& hero) {
    return hero.actionCode == ActionCode::Idle && hero.isNewCommandAcceptable() && !hero.isHelpless();
}

bool hasRoomToPlant(Cell cell) {
    const Structure* structure = GameRuntime::getInstance().getStructure(cell);
    // A removed or burnt structure may still be found in the cell, and counts as free ground.
    return !structure || isOneOf(structure->state, StructureState::Removed, StructureState::Burnt);
}

}  // namespace

std::string_view nameOf(ItemAction action) {
    return actionTable[toIndex(action)].name;
}

TextId titleOf(ItemAction action) {
    return actionTable[toIndex(action)].title;
}

std::vector<OfferedAction> carriedItemActions(const Player& hero, const Item& item, bool equipped) {
    std::vector<OfferedAction> offered;
    for (const ActionRow& row : actionTable) {
        if (!allows(row.action, hero, item, equipped)) continue;
        // Planting happens on the hero's own cell, so an occupied cell disables that one button
        // and leaves the others alone.
        offered.push_back({row.action, canHandleItems(hero) && (row.action != Plant || hasRoomToPlant(hero.cell))});
    }
    return offered;
}

std::vector<OfferedAction> sellingActions(const Player& hero, const Item& item) {
    // Selling all needs a type with a bag space share and at least two units of the same type and
    // bless state. With a single unit only Sell and Cancel remain.
    const bool hasSeveral = item.getBagSpaceShareMax() > 0 && hero.haveItemNum(item.type, item.blessState) > 1;
    if (hasSeveral) return {{Sell}, {SellAll}, {Cancel}};
    return {{Sell}, {Cancel}};
}

std::vector<OfferedAction> buyingActions(const Player& hero, const Item& item) {
    // Buy stays in the list when canBuy refuses, but disabled.
    return {{Buy, shop::canBuy(hero, item)}, {Cancel}};
}

}  // namespace vorthane
