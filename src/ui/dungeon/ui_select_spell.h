#pragma once

#include <memory>

#include "rules/item/item_type.h"
#include "rules/item/magic_group.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

enum class SpellBookTitle { Cast = 0, Learn = 1 };

/// The spell book: every spell whose scroll the hero can tell, by school. Its cards are named "spell0", "spell1" and
/// so on, and tagged with their scroll's type.
class UISelectSpell : public PopupWindow {
public:
    static std::unique_ptr<UISelectSpell> create(SpellBookTitle title = SpellBookTitle::Cast);

    explicit UISelectSpell(SpellBookTitle title);
    ~UISelectSpell() override;

    void onSystemBackKey() override;

private:
    engine::Button& tab(MagicGroup group);
    void buildTabs();
    void onTabChanged(MagicGroup group);
    void markTab(MagicGroup current);
    void showAptitude(MagicGroup group);
    std::unique_ptr<engine::Button> makeCard(ItemType spell);
    void updateSelectedItem(ItemType spell);
    void markSelectedCard();

    void castFromBook();
    void castFromScroll();
    void registerQuickSpell();

    engine::Node& layout_;
    std::unique_ptr<engine::Button> cardTemplate_;
    /// A scroll's type, or `None` on an empty page.
    ItemType selected_ = ItemType::None;
};

}  // namespace vorthane
