#pragma once

#include <memory>
#include <vector>

#include "ui/popup/popup_window.h"

namespace vorthane {

/// The stack of open screens.
class PopupManager : public engine::Layer {
public:
    static constexpr int maxPopupDepth = 15;

    /// The newest manager; null when it is gone.
    static PopupManager* getSharedPopupManager() { return shared_; }

    PopupManager();
    ~PopupManager() override;

    /// Pushes and shows a window. When the stack is full the window is discarded.
    void openPopup(std::unique_ptr<PopupWindow> window, bool animate = true);
    void openPopup(std::unique_ptr<PopupWindow> window, bool animate, engine::Vec2 origin);
    /// Pops the top window, if any, at once; it is removed when its animation ends. A window that closes itself may go
    /// on using its members until the end of the frame.
    virtual void closePopup(bool animate = true);

    int popupCount() const { return static_cast<int>(stack_.size()); }
    /// Whether a window that is off the stack is still on its way out, and taking the touches.
    bool isClosingPopup() const { return closingCount_ > 0; }
    /// Null when no window is open.
    PopupWindow* topPopup() const { return stack_.empty() ? nullptr : stack_.back().window; }
    /// The uppermost open window of a class, or null.
    template <class Screen>
    Screen* findPopup() const {
        for (auto entry = stack_.rbegin(); entry != stack_.rend(); ++entry) {
            if (auto* screen = dynamic_cast<Screen*>(entry->window)) return screen;
        }
        return nullptr;
    }

    /// Passes the key to the top window.
    virtual void onSystemBackKey();

protected:
    /// The first modal window has opened, or the last one has closed.
    virtual void onNeedDisableMainmenu() = 0;
    virtual void onNeedEnableMainmenu() = 0;

private:
    struct Entry {
        PopupWindow* window;
        engine::Node* veil;
    };

    /// Tells the windows from the top down to the first modal one. Answers whether there was a modal one.
    bool enableDownToModal(bool enabled);
    engine::Node& addVeil(int z, bool animate);
    void doAfterClosePopup(PopupWindow& window);

    static inline PopupManager* shared_ = nullptr;

    std::vector<Entry> stack_;
    int closingCount_ = 0;
};

}  // namespace vorthane
