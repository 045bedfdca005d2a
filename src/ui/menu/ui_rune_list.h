#pragma once

#include <memory>

#include "ui/menu/row_list.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

struct ItemRow;

/// The rune collection: a tab for each kind of rune, listing the owned ones first.
class UIRuneList : public PopupWindow {
public:
    static std::unique_ptr<UIRuneList> create();
    /// The open screen, or null.
    static UIRuneList* getInstance();

    UIRuneList();

    /// A row of the present tab whose rune can gain a level, or null.
    engine::Button* getButton() const { return readyRow_.get(); }
    void onRuneTabChanged(int tab);

    void appeared() override;
    void onSystemBackKey() override;

private:
    void updateTabs();
    void addRow(const ItemRow& rune);

    engine::Node& layout_;
    RowList list_;
    int tab_ = 0;
    engine::Handle<engine::Button> readyRow_;
};

}  // namespace vorthane
