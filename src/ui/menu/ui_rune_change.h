#pragma once

#include <memory>

#include "ui/menu/row_list.h"
#include "ui/menu/rune_slot.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Chooses the rune for one of a class's five slots.
class UIRuneChange : public PopupWindow {
public:
    static std::unique_ptr<UIRuneChange> create(HeroClassId heroClass, int slot);
    /// The open screen, or null.
    static UIRuneChange* getInstance();

    explicit UIRuneChange(RuneSlot slot);

    /// The last row of the present tab whose rune can be chosen, or null.
    engine::Button* getButton() const { return selectableRow_.get(); }
    void onRuneTabChanged(int tab);

    void appeared() override;
    void onSystemBackKey() override;

private:
    void showEquippedRune();
    void updateTab(int current);
    void addRow(const ItemRow& rune);

    RuneSlot slot_;
    engine::Node& layout_;
    RowList list_;
    engine::Handle<engine::Button> selectableRow_;
};

}  // namespace vorthane
