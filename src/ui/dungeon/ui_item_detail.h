#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rules/hero/equipment_slot.h"
#include "runtime/display/hud_types.h"
#include "runtime/display/select_item_mode.h"
#include "ui/dungeon/item_actions.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

class Item;

/// One item in full, beside what it would replace, with a button for each thing that can be done with it.
/// The buttons are named as `nameOf` their action.
class UIItemDetail : public PopupWindow {
public:
    /// `ItemDetailLayout::Automatic` compares the item with whatever wearing it would replace.
    static std::unique_ptr<UIItemDetail> create(Item& item, bool equipped, ItemDetailLayout layout);

    UIItemDetail(Item& item, bool equipped, ItemDetailLayout layout);

    void onSystemBackKey() override;

private:
    bool isTrading() const { return kind_ == ItemDetailLayout::Sell || kind_ == ItemDetailLayout::Buy; }
    void showItem();
    void showComparisons();
    void setTargetEquippedItemInfo(const Item* worn, std::string_view panelName);
    void addActionButtons();
    void bindWorkshopButtons();
    std::vector<OfferedAction> offeredActions() const;
    /// The two hands, or for an accessory the two fingers.
    EquipmentSlot firstSlot() const;
    EquipmentSlot secondSlot() const;

    void perform(ItemAction action);
    void equip(EquipmentSlot slot);
    void unequip();
    void use();
    void operate();
    void learn();
    void chooseSecondItem(SelectItemMode mode);
    void loadQuiver();
    void openBag();
    void trade(void (*deal)(Player&, const Item&));

    /// Gone once an action has used it up, by which time the window is closed.
    Item& item_;
    bool equipped_;
    ItemDetailLayout kind_;
    engine::Node& layout_;
};

}  // namespace vorthane
