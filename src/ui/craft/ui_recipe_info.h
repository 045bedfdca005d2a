#pragma once

#include <memory>

#include "rules/item/recipe_id.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

/// One recipe of the account, with the button that buys its next level.
class UIRecipeInfo : public PopupWindow {
public:
    static std::unique_ptr<UIRecipeInfo> create(RecipeId recipe);
    /// The open one, or null.
    static UIRecipeInfo* getInstance();

    explicit UIRecipeInfo(RecipeId recipe);

    /// What the tutorial points at: the button that levels the recipe up.
    engine::Button* getButton() const { return levelUpButton_; }

    void appeared() override;
    void onSystemBackKey() override;

private:
    void showTitle();
    void showOptionDetail();
    void showLevelUpButton();
    void requestLevelUp();

    RecipeId recipe_;
    engine::Node& layout_;
    engine::Button* levelUpButton_ = nullptr;
};

}  // namespace vorthane
