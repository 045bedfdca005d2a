#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/item/item_type.h"
#include "rules/item/recipe_id.h"
#include "ui/craft/craft_category.h"

namespace vorthane {

class Item;
class Structure;

/// What a craft used and what it made.
struct CraftOutcome {
    /// The parts worth showing: at most three.
    std::vector<ItemType> inputs;
    std::vector<std::unique_ptr<Item>> results;
};

/// One craft being put together from what the hero carries. Nothing leaves the bags before `craft`.
class Workbench {
public:
    /// Slots 0 to 2 take what the player picks; 3 and 4 stand for the materials.
    static constexpr int partSlotCount = 3;
    static constexpr int materialSlotA = 3;
    static constexpr int materialSlotB = 4;
    static constexpr int slotCount = 5;

    struct Material {
        ItemType type = ItemType::None;
        int needed = 0;
        int held = 0;

        bool isUsed() const { return type != ItemType::None; }
        bool isReady() const { return held >= needed; }
    };

    /// Something of the hero's that fits a free slot.
    struct Offer {
        Item* item;
        int count;
        bool equipped;
    };

    /// `higherRate` lets the stronger of two ingredients decide a potion, not the weaker.
    Workbench(CraftCategory category, RecipeId recipe, bool higherRate);

    CraftCategory category() const { return category_; }
    RecipeId recipe() const { return recipe_; }
    /// Null while the slot is empty.
    Item* part(int slot) const { return parts_[slot]; }
    Material material(int slot) const;

    bool itemFilter(const Item& item) const;
    /// The equipment that is not cursed, then the bags.
    std::vector<Offer> offers() const;
    /// Puts an item that passes the filter into the slot where it belongs.
    void choose(Item& item);
    void clear(int slot) { parts_[slot] = nullptr; }

    bool hasParts() const;
    bool hasMaterials() const;
    /// In medals, of crafting without the materials. A station craft has none.
    int instantPrice() const;

    /// Takes the parts out of the bags and empties the slots; `instant` waives the materials. When the rules refuse
    /// there are no results, and the hero has everything back.
    CraftOutcome craft(bool instant);

private:
    int partsNeeded() const;
    bool holds(const Item& item) const;
    int ingredientSlotFor(const Item& item) const;

    CraftCategory category_;
    RecipeId recipe_;
    bool higherRate_;
    std::array<Item*, partSlotCount> parts_{};
};

}  // namespace vorthane
