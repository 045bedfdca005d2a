#pragma once

#include <memory>

#include "support/cell.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Describes what is uppermost on a cell: a creature, an item, a structure or the ground.
class UIViewInfo : public PopupWindow {
public:
    static std::unique_ptr<UIViewInfo> create(Cell cell);

    explicit UIViewInfo(Cell cell);

    void onSystemBackKey() override;
};

}  // namespace vorthane
