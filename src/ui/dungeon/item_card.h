#pragma once

#include "ui/popup/wording.h"

namespace vorthane::engine {
class Node;
class ScrollView;
}  // namespace vorthane::engine

namespace vorthane {

class Item;

/// The part of a layout that presents one thing: its name, its picture and a scrolling description. For an item
/// with options or enchants, a tap on the description shows what they do.
class ItemCard {
public:
    explicit ItemCard(engine::Node& layout) : layout_(layout) {}

    /// `description` is the item's own, with whatever the caller has to add.
    void showItem(const Item& item, const Wording& description);
    /// For what is no item. `glyph` is a frame's name without ".png".
    void showText(const Wording& name, const Wording& description, std::string_view glyph);

    /// Puts an item's grade and picture into a holder. A broken item is red.
    static void showPicture(engine::Node& holder, const Item& item);

private:
    void showWords(const Wording& name, const Wording& description);
    void showOptions(const Item& item);

    engine::Node& layout_;
};

/// Shows tagged text in a label of a scrolling view, and fits the view's inner area to it.
void showScrollingText(engine::ScrollView& view, std::string_view labelName, const Wording& text);

}  // namespace vorthane
