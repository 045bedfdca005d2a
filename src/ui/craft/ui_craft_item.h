#pragma once

#include <memory>
#include <optional>

#include "ui/craft/workbench.h"
#include "ui/menu/row_list.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// The screen on which one craft is put together and carried out. It closes when the craft has been shown.
class UICraftItem : public PopupWindow {
public:
    /// Cooking and brewing have a `structure` and no recipe; the rest have a recipe and no structure.
    static std::unique_ptr<UICraftItem> create(CraftCategory category, Structure* structure, RecipeId recipe,
                                               bool higherRate);

    /// Gives the results to the hero, or with `dropAll` drops them at the hero's feet, and opens the crafting
    /// animation. What is dropped flies from `structure`, if there is one. Arrows come in `count` batches.
    static void processCraftResult(CraftOutcome outcome, bool dropAll, const Structure* structure, int count = 1);
    /// Breaks one of the hero's items down into materials, without the screen. False when it stays as it was.
    static bool breakDown(Item& item);

    UICraftItem(CraftCategory category, Structure* structure, RecipeId recipe, bool higherRate);

    const Workbench& bench() const { return bench_; }
    void onItemSelected(Item& item);

    void onSystemBackKey() override;

private:
    void bindSlots();
    void arrangeRecipeButton();
    void showRecipe();

    void showBench();
    void showSlot(int slot);
    void showPriceButtons();
    void loadItemList(RowList& list);
    void loadItem(RowList& list, const Workbench::Offer& offer);
    void setVisibleSelectedItemName(int slot, bool visible);

    void onItemTapped(Item& item);
    void resetSelectedItemButton(int slot);
    void requestInstantCraft(int multiplier);
    void onInstantCraftReply();
    void onCraft(bool instant);

    Workbench bench_;
    Structure* structure_;
    engine::Node& layout_;
    /// Empty when the player picks nothing.
    std::optional<RowList> offers_;
    /// Null where the layout has no such slot.
    std::array<engine::Button*, Workbench::slotCount> slotButtons_{};
    int craftMultiplier_ = 1;
};

}  // namespace vorthane
