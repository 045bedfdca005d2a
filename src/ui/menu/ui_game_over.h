#pragma once

#include <memory>
#include <optional>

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

    /// False while the map greys out or a page fades, and while the server is being asked for the box.
    bool acceptsInput() const { return inputAllowed_; }

    void onSystemBackKey() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    void showSummary();
    void setGameResultInfo(int floor);
    void fadePageIn();
    void fadePageOut(int nextFloor);
    void finishRun();
    void requestBox();

    bool cleared_;
    ResultPages pages_;
    engine::Node* background_ = nullptr;
    engine::Node* page_ = nullptr;
    bool inputAllowed_ = false;
    /// The floor index on which the run ended, once the run has been deleted.
    std::optional<int> lastFloor_;
};

}  // namespace vorthane
