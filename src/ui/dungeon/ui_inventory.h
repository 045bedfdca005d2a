#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

class ActorSprite;

/// Posted with the index of the bag, an `int`, that the open inventory is to show.
inline constexpr const char* bagOpenEvent = "__bag_open";

/// The hero's bags, equipment and figures. It only shows them: what is done with an item is done in its detail.
class UIInventory : public PopupWindow {
public:
    /// There must be a hero.
    static std::unique_ptr<UIInventory> create();

    UIInventory();
    ~UIInventory() override;

    void appeared() override;
    /// A change of equipment costs one turn, however much was changed.
    void afterCloseAnimation() override;
    void onSystemBackKey() override;

private:
    void buildBagTabs();
    void buildPreview();
    engine::Button& bagTab(int bag);
    engine::Node& equipmentHolder(int number);

    void onBagTabChanged(int tab);
    void refreshEquipItems();
    void refreshQuiver();
    void updateBasicStat();
    void updateDetailStat();
    void toggleStat();
    void showStatPanel();

    engine::Node& layout_;
    std::unique_ptr<engine::Button> slotTemplate_;
    std::unique_ptr<ActorSprite> preview_;
    int currentTab_ = 0;
    bool detailShown_ = false;
};

}  // namespace vorthane
