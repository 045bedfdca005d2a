#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "rules/tables/recipe_table.h"
#include "ui/menu/row_list.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

enum class CraftListMode : std::int32_t {
    Dungeon = 0,     ///< The recipes that the account owns, to craft from.
    RecipeBook = 1,  ///< Every recipe, to study and level up.
};

inline constexpr int recipeKindCount = 4;

/// What the hero carries the parts for.
struct CraftableRecipes {
    std::bitset<recipeCount> rows;
    /// By `RecipeKind`. Goods are not counted, here or in the total.
    std::array<int, recipeKindCount> counts{};
    int total = 0;
};

/// The list of recipes, on a tab for each kind.
class UICraftList : public PopupWindow {
public:
    static std::unique_ptr<UICraftList> create(CraftListMode mode);
    /// The open list, or null.
    static UICraftList* getInstance();

    /// With `startTutorial`, finding anything while no screen is open brings on the crafting lesson.
    static CraftableRecipes countCraftable(bool startTutorial);

    explicit UICraftList(CraftListMode mode);

    /// The row that the tutorial points at: the first that can be crafted, or levelled up. Null when there is none.
    engine::Button* getButton() const { return tutorialTarget_; }
    RecipeKind currentTab() const { return currentTab_; }
    void onTabChanged(RecipeKind kind);

    void appeared() override;
    void onSystemBackKey() override;

    /// Whether the crafting screen that was last opened made an artifact or an accessory.
    bool crafted = false;

private:
    using TabCounts = std::array<int, recipeKindCount>;

    bool isRecipeBook() const { return mode_ == CraftListMode::RecipeBook; }
    int firstTab() const { return isRecipeBook() ? 1 : 0; }
    void showTabs(const TabCounts& badges);
    void showRows(const CraftableRecipes& craftable);
    void fillRow(engine::Button& row, RecipeId recipe, bool craftable);
    void openRecipe(RecipeId recipe);

    CraftListMode mode_;
    RecipeKind currentTab_ = RecipeKind::Weapon;
    engine::Node& layout_;
    RowList rows_;
    engine::Button* tutorialTarget_ = nullptr;
};

}  // namespace vorthane
