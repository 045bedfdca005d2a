#pragma once

#include <memory>

#include "state/text_id.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// The bar that asks for a cell. The map stays usable under it, and the rules close it once they have their answer.
class UISelectLocation : public PopupWindow {
public:
    static std::unique_ptr<UISelectLocation> create(TextId prompt);

    explicit UISelectLocation(TextId prompt);

    bool isModal() const override { return false; }
    void onSystemBackKey() override;
    void openAnimation(std::function<void()> done) override;
    void closeAnimation(std::function<void()> done) override;

private:
    engine::Vec2 hiddenPosition() const;
};

}  // namespace vorthane
