#pragma once

#include <memory>
#include <string_view>

#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

/// The store: a page with the medal box and the free reward, and a page of medal packs.
class UIStorePopup : public PopupWindow {
public:
    static std::unique_ptr<UIStorePopup> create();
    /// The open screen, or null.
    static UIStorePopup* getInstance();

    /// Has the host look the prices up, so that they are known by the time that the store opens.
    static void requestIAPLocalPrices();
    /// A product's place among the medal packs; -1 when it is none of them.
    static int getIAPItemIndex(std::string_view productId);

    UIStorePopup();

    /// The free reward's button.
    engine::Button* getButton() const { return freeRewardButton_; }
    void onTabChanged(int tab);

    void appeared() override;
    void onSystemBackKey() override;
    void update(float seconds) override;

private:
    void buildBoxPage();
    void buildMedalPage();

    engine::Node& layout_;
    engine::Node& freeReward_;
    engine::Button* freeRewardButton_ = nullptr;
    bool shownAsReady_ = false;
};

}  // namespace vorthane
