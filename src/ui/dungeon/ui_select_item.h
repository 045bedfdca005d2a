#pragma once

#include <memory>

#include "ui/dungeon/item_choices.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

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
    /// Uses up the request's item on the chosen one.
    void spendOn(Item& item);
    void activateStructure();
    void offer(const Item& item);

    SelectItemRequest request_;
    engine::Node& layout_;
    std::unique_ptr<engine::Button> rowTemplate_;
};

}  // namespace vorthane
