#pragma once

#include <memory>

#include "rules/item/item_type.h"
#include "ui/menu/rune_slot.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

enum class RuneInfoMode { Selectable = 0, NotSelectable = 1, Collection = 2 };

/// One rune in detail. Over the rune choice it equips the rune; over the collection it buys the next level.
class UIRuneInfo : public PopupWindow {
public:
    /// The slot does not matter to the collection.
    static std::unique_ptr<UIRuneInfo> create(RuneSlot slot, ItemType rune, RuneInfoMode mode);
    /// The open screen, or null.
    static UIRuneInfo* getInstance();

    UIRuneInfo(RuneSlot slot, ItemType rune, RuneInfoMode mode);

    /// The button that equips the rune or buys its level; null when that cannot be done.
    engine::Button* getButton() const { return actionButton_; }

    void appeared() override;
    void onSystemBackKey() override;

private:
    void buildLevelUp();
    void buildChoice(bool selectable);
    void equip();

    RuneSlot slot_;
    const ItemRow& rune_;
    engine::Node& layout_;
    engine::Button* actionButton_ = nullptr;
};

}  // namespace vorthane
