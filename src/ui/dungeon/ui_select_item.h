#pragma once

#include <memory>

#include "runtime/display/select_item_mode.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

class Actor;
class Item;
class Structure;
struct ItemChoice;

/// What the item picker is opened for. Each mode reads only what concerns it.
struct SelectItemRequest {
    SelectItemMode mode = SelectItemMode::Identify;
    Structure* structure = nullptr;  ///< What asked, and waits for the answer.
    Actor* actor = nullptr;          ///< Who uses that structure, or spends `item`.
    Item* item = nullptr;            ///< The kit, stone, scroll or artifact to be spent on the chosen item.
    int value = 1;                   ///< How far to upgrade; for `CastScroll`, the scrolls' magic type.
};

/// The list from which the player chooses one of the hero's items. Play is paused for as long as it is open.
/// Its rows are named "row0", "row1" and so on, and hold their `Item*` as user data.
class UISelectItem : public PopupWindow {
public:
    static std::unique_ptr<UISelectItem> create(const SelectItemRequest& request);

    explicit UISelectItem(const SelectItemRequest& request);
    ~UISelectItem() override;

    SelectItemMode mode() const { return request_.mode; }

    void appeared() override;
    void onSystemBackKey() override;

private:
    void loadItemList();
    std::unique_ptr<engine::Button> makeRow(const ItemChoice& choice);
    void choose(Item& item, bool equipped);
    void apply(Item& item);
    std::unique_ptr<Item> takeSpentItem();
    void activateStructure();
    void offer(const Item& item);
    void close();

    SelectItemRequest request_;
    engine::Node& layout_;
    std::unique_ptr<engine::Button> rowTemplate_;
};

}  // namespace vorthane
