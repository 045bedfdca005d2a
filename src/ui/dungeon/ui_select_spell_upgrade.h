#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/popup/popup_window.h"

namespace vorthane {

class Item;
class Structure;

/// Offers up to three learned spells, of which one gains a level; or, when none can, a new spell to learn.
/// Play is paused for as long as it is open.
class UISelectSpellUpgrade : public PopupWindow {
public:
    /// `station` is the altar that waits for the choice, or null for a scroll.
    static std::unique_ptr<UISelectSpellUpgrade> create(Structure* station = nullptr);

    explicit UISelectSpellUpgrade(Structure* station);
    ~UISelectSpellUpgrade() override;

    void appeared() override;
    /// The offer is made once: turning it down uses the altar up too.
    void onSystemBackKey() override;

private:
    void makeMagicList();
    engine::Node& card(std::size_t choice);
    void buildCards();
    void selectMagic(std::size_t choice);
    void confirm();

    Structure* station_;
    engine::Node& layout_;
    /// The only choice when there is nothing to upgrade.
    std::unique_ptr<Item> newSpell_;
    std::vector<Item*> choices_;
    std::size_t selected_ = 0;
};

}  // namespace vorthane
