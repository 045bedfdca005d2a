#pragma once

#include <array>
#include <memory>

#include "state/memory_box.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
class Label;
}  // namespace vorthane::engine

namespace vorthane {

/// The account's six memory boxes. One at a time waits on the server's clock; any can be opened at once for medals.
class UIGetRune : public PopupWindow {
public:
    static std::unique_ptr<UIGetRune> create();
    /// The open screen, or null.
    static UIGetRune* getInstance();

    UIGetRune();

    /// The button of the waiting box, or of one that has not been started. Null when there is no such box.
    engine::Button* getButton(bool waiting) const;

    void appeared() override;
    void onSystemBackKey() override;
    void update(float seconds) override;

private:
    enum class Display { None, Idle, Waiting, Ready };

    struct Slot {
        engine::Node* box = nullptr;
        engine::Button* button = nullptr;
        engine::Label* name = nullptr;
        engine::Label* time = nullptr;
        engine::Node* clock = nullptr;
        Display display = Display::None;

        void setDisplay(Display next);
    };

    void updateBoxInfo();
    void updateTimer();
    static void onBoxTapped(int slot);
    static void instantReward(int slot);

    engine::Node& layout_;
    std::array<Slot, boxSlotCount> slots_;
    engine::Button* notStartedBox_ = nullptr;
    engine::Button* waitingBox_ = nullptr;
};

}  // namespace vorthane
