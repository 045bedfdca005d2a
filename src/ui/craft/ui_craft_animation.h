#pragma once

#include <memory>
#include <span>

#include "rules/item/item_type.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Shows the parts of a finished craft going in and its results coming out. A touch hurries it, and closes it.
class UICraftAnimation : public PopupWindow {
public:
    /// Posted, without data, when it closes.
    static constexpr const char* endEvent = "__evt_c_a_e__";

    /// At most three of each. Without inputs it shows the medals that were paid instead.
    static std::unique_ptr<UICraftAnimation> create(std::span<const ItemType> inputs,
                                                    std::span<const ItemType> results);

    UICraftAnimation(std::span<const ItemType> inputs, std::span<const ItemType> results);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onSystemBackKey() override;

private:
    void showInputs(std::span<const ItemType> inputs);
    void showResults(std::span<const ItemType> results);

    engine::Node& layout_;
    bool closing_ = false;
};

}  // namespace vorthane
