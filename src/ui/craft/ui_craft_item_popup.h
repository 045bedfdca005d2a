#pragma once

#include <memory>

#include "rules/item/recipe_id.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

class Item;
class UICraftItem;

/// Shows a base item beside the artifact that a recipe would make of it, and asks whether to use it.
class UICraftItemPopup : public PopupWindow {
public:
    static std::unique_ptr<UICraftItemPopup> create(Item& base, RecipeId recipe, UICraftItem& screen);

    UICraftItemPopup(Item& base, RecipeId recipe, UICraftItem& screen);

    void onSystemBackKey() override;

private:
    /// `side` is the digit that ends the names of that side's nodes.
    void showSide(char side, const Item& item);

    engine::Node& layout_;
};

}  // namespace vorthane
