#pragma once

#include <memory>

#include "ui/menu/row_list.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// The achievements that are reached, open or finished, in that order. A reached one can be claimed for its medals.
class UIAchievements : public PopupWindow {
public:
    static std::unique_ptr<UIAchievements> create();

    UIAchievements();

    void appeared() override { loadAchievements(); }
    void onSystemBackKey() override;

private:
    void loadAchievements();
    void addRow(int achievement);

    engine::Node& layout_;
    RowList list_;
};

}  // namespace vorthane
