#pragma once

#include <memory>

#include "ui/menu/run_unlocks.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Ends a run: its summary, then a page for each floor that unlocked something. After the last page the run is deleted
/// and its memory box is asked for; the server's reply replaces this screen.
class UIGameOver : public PopupWindow {
public:
    /// The run must still be in memory. `cleared` says that it was won.
    static std::unique_ptr<UIGameOver> create(bool cleared = false);

    explicit UIGameOver(bool cleared);

    /// False while the map greys out or a page fades, and once the run is gone.
    bool acceptsInput() const { return inputAllowed_; }

    void onSystemBackKey() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    void showSummary();
    void setGameResultInfo(int floor);
    void fadePageIn();
    void fadePageOut(int nextFloor);
    void requestBox(int floor) const;

    bool cleared_;
    ResultPages pages_;
    engine::Node* background_ = nullptr;
    engine::Node* page_ = nullptr;
    bool inputAllowed_ = false;
};

}  // namespace vorthane
