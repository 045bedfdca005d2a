#pragma once

#include <memory>

#include "runtime/display/hud_types.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// What a rest restored, and what happened during it. A tap anywhere wakes the hero.
class UIRest : public PopupWindow {
public:
    static std::unique_ptr<UIRest> create(const RestResult& result);

    explicit UIRest(const RestResult& result);

    void onTouchEnded(const engine::Touch&) override { onSystemBackKey(); }
    void onSystemBackKey() override;
};

}  // namespace vorthane
