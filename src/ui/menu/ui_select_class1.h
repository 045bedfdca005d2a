#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

/// The first step of choosing a class, the class cards: a card for each hero class. An unlocked one leads to that
/// class's page.
class UISelectClass1 : public PopupWindow {
public:
    static std::unique_ptr<UISelectClass1> create();
    /// The open screen, or null.
    static UISelectClass1* getInstance();

    UISelectClass1();

    /// The first card, the warrior's.
    engine::Button* getButton() const { return &card(0); }

    void appeared() override;
    void afterCloseAnimation() override;
    void onSystemBackKey() override;

private:
    engine::Button& card(int page) const;
    void fillCard(int page);

    engine::Node& layout_;
};

}  // namespace vorthane
