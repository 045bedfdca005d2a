#pragma once

#include <memory>
#include <span>
#include <vector>

#include "state/memory_box.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Presents what the server has just granted: the contents of a box one after the other, or one level-up. The account
/// must already hold the new totals; this screen only counts up to them.
class UIGetRuneAnimation : public PopupWindow {
public:
    static std::unique_ptr<UIGetRuneAnimation> create();

    UIGetRuneAnimation();

    /// Reveals the runes and recipes, then the ankhs, then the medals. `box` is `ItemType::None` for a reward that
    /// came in no memory box.
    void setRuneInfoAndPlay(ItemType box, std::span<const BoxReward> rewards, int medals, int ankhs);
    /// Celebrates the level that a rune or recipe item has just gained.
    void runRuneLevelUpAnimation(ItemType item);

    /// Whether the counting is over, so that a tap moves on.
    bool isWaiting() const { return waiting_; }

    void onSystemBackKey() override;
    void onTouchEnded(const engine::Touch&) override { onSystemBackKey(); }
    void onTouchCancelled(const engine::Touch&) override { onSystemBackKey(); }

private:
    struct Entry {
        enum class Kind { Collectible, Ankhs, Medals };

        Kind kind = Kind::Collectible;
        ItemType item = ItemType::None;
        int count = 0;
    };

    void replaceEffect();
    void runGetRuneAnimation();
    void showCurrency(const Entry& entry);
    void showCollectible(ItemType item);
    void showCopies(ItemType item);
    float percentOfNextLevel(ItemType item) const;

    void countCurrency(int remaining);
    void countCopies(ItemType item, int remaining);
    void updateProgressBar(ItemType item, int remaining, int movesLeft);
    void updateLevelUp(ItemType item);
    void waitForNext();

    engine::Node* effect_ = nullptr;
    ItemType box_ = ItemType::None;
    std::vector<Entry> entries_;
    std::size_t index_ = 0;
    int shownLevel_ = 0;
    int shownCount_ = 0;
    bool waiting_ = false;
};

}  // namespace vorthane
