/*
 * Holds the parts chosen for one craft and carries it out. The items that pass itemFilter are
 * offered, choose puts one in a slot, and craft takes the parts and materials from the hero,
 * passes them to the maker for the category and returns the products. The slots are plain pointers
 * to items that the bench does not own, so a chosen item must stay alive until it is replaced or
 * craft has run. Whatever a craft leaves over returns to the hero when the taken parts are
 * destroyed, after a failure as well as a success.
 */
#include "ui/craft/workbench.h"

#include <algorithm>
#include <span>
#include <utility>

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"

namespace vorthane {
namespace {

constexpr int plantSlot = 0;
constexpr int medicalSlot = 1;
constexpr int noSlot = -1;

Player& hero() {
    return *Player::getInstance();
}

/// What has been taken from the hero for one craft. Whatever the craft does not use up goes back.
struct TakenParts {
    TakenParts() = default;
    TakenParts(const TakenParts&) = delete;
    TakenParts& operator=(const TakenParts&) = delete;
    // Runs once make has built its outcome, and also on the early return in craft, so parts
    // already taken are not lost.
    ~TakenParts() {
        for (ItemPtr& part : parts) hero().storeOrDrop(std::move(part));
        for (ItemPtr& unit : materials) hero().storeOrDrop(std::move(unit));
    }

    void takeMaterial(const Workbench::Material& material) {
        for (int unit = 0; unit < material.needed; ++unit) {
            materials.push_back(hero().removeFromBag(ItemMatch{.type = material.type}));
        }
    }

    /// For the crafts that take one unit of each material; empty where there is none.
    std::pair<ItemPtr&, ItemPtr&> materialPair() {
        // An instant craft takes no materials, so the list may be empty here. Both entries must
        // exist before references to them are handed out.
        if (materials.size() < 2) materials.resize(2);
        return {materials[0], materials[1]};
    }

    std::array<ItemPtr, Workbench::partSlotCount> parts;
    std::vector<ItemPtr> materials;
};

std::vector<ItemType> typesOf(std::span<const ItemPtr> items, std::size_t limit) {
    std::vector<ItemType> types;
    for (const ItemPtr& item : items) {
        // The limit counts the types added, not the entries seen, so empty slots do not use it up.
        if (item && types.size() < limit) types.push_back(item->type);
    }
    return types;
}

/// The parts that the crafting animation shows going in.
std::vector<ItemType> shownInputs(CraftCategory category, const TakenParts& taken) {
    switch (category) {
        case CraftCategory::Accessory: return typesOf(taken.parts, 3);
        case CraftCategory::Arrows:
        case CraftCategory::Goods: return typesOf(taken.materials, 1);
        case CraftCategory::PlainWeapon:
        case CraftCategory::PlainArmor: return typesOf(taken.materials, 2);
        default: return typesOf(taken.parts, 1);
    }
}

CraftOutcome make(CraftCategory category, RecipeId recipe, TakenParts& taken, bool instant, bool higherRate) {
    // The input types are read first, because the makers below can take the items out of the
    // slots.
    CraftOutcome outcome{.inputs = shownInputs(category, taken), .results = {}};
    auto& [first, second, third] = taken.parts;
    ItemPtr product;
    switch (category) {
        case CraftCategory::Cooking: product = Item::makeFood(first, second, taken.materials[0], false); break;
        case CraftCategory::Brewing:
            product = Item::makePotion(first, second, taken.materials[0], higherRate, outcome.inputs[0], false);
            break;
        case CraftCategory::Artifact:
            product = Item::makeWeaponAndArmor(recipe, first, taken.materials, instant);
            break;
        case CraftCategory::Accessory:
            product = Item::makeAccessory(recipe, taken.parts, taken.materials, instant);
            break;
        case CraftCategory::Arrows:
        case CraftCategory::Goods: {
            // The pair holds references, so the copy still names the entries in taken, and what
            // the maker leaves there goes back.
            const auto [a, b] = taken.materialPair();
            product = Item::makeEtc(recipe, a, b, instant);
            break;
        }
        case CraftCategory::PlainWeapon:
        case CraftCategory::PlainArmor: {
            const auto [a, b] = taken.materialPair();
            product = category == CraftCategory::PlainWeapon ? Item::makeGeneralWeapon(a, b, instant)
                                                             : Item::makeGeneralArmor(a, b, instant);
            break;
        }
        case CraftCategory::Breaking:
            outcome.results = Item::decompose(*first);
            // The item is destroyed only once it has yielded something; otherwise it stays in
            // taken and goes back to the hero. Without the reset the hero would have both the item
            // and its materials.
            if (!outcome.results.empty()) first.reset();
            break;
    }
    if (product) outcome.results.push_back(std::move(product));
    return outcome;
}

}  // namespace

Workbench::Workbench(CraftCategory category, RecipeId recipe, bool higherRate)
    : category_(category), recipe_(recipe), higherRate_(higherRate) {}

Workbench::Material Workbench::material(int slot) const {
    RecipeInfo info;
    // The stations use one unit of a fixed material in slot A and leave slot B empty.
    if (isStationCraft(category_)) {
        info = {.materialA = category_ == CraftCategory::Cooking ? ItemType::RawMeat : ItemType::EmptyBottle,
                .countA = 1};
    } else if (category_ != CraftCategory::Breaking) {
        info = Item::getRecipeItemInfo(recipe_);
    }

    const ItemType type = slot == materialSlotA ? info.materialA : info.materialB;
    const int needed = slot == materialSlotA ? info.countA : info.countB;
    if (type == ItemType::None || needed < 1) return {};
    return {.type = type, .needed = needed, .held = hero().haveItemNum(type)};
}

int Workbench::partsNeeded() const {
    if (!hasChosenParts(category_)) return 0;
    if (isStationCraft(category_)) return 2;
    return category_ == CraftCategory::Accessory ? 3 : 1;
}

bool Workbench::holds(const Item& item) const {
    return std::ranges::find(parts_, &item) != parts_.end();
}

int Workbench::ingredientSlotFor(const Item& item) const {
    // Salt stands in for either ingredient, but not for both.
    const auto isSalt = [](const Item* part) { return part && part->type == ItemType::SpringSalt; };
    const bool salt = isSalt(&item);
    if (salt && std::ranges::any_of(parts_, isSalt)) return noSlot;

    // Salt tries the plant slot first. With a plant already chosen it goes to the medical slot,
    // and a second salt has been refused above.
    if (!parts_[plantSlot] && (salt || item.isPlant())) return plantSlot;
    if (!parts_[medicalSlot] && (salt || item.isMedicalStuff())) return medicalSlot;
    return noSlot;
}

bool Workbench::itemFilter(const Item& item) const {
    const auto isBaseOfClass = [&](ItemClassCode itemClass) {
        // An artifact cannot serve as a base again, and an item that is already in a slot is not
        // offered twice.
        return item.row().itemClass == itemClass && !item.isArtifact() && !holds(item);
    };
    switch (category_) {
        case CraftCategory::Cooking:
        case CraftCategory::Brewing: return ingredientSlotFor(item) != noSlot;
        case CraftCategory::Artifact: return isBaseOfClass(itemRow(recipeRow(recipe_).product).itemClass);
        case CraftCategory::Accessory: return isBaseOfClass(ItemClassCode::Accessory);
        case CraftCategory::Breaking:
            return (item.isArmor() || item.isWeapon() || item.isAccessory()) && !item.isDart() && !holds(item);
        default: return false;
    }
}

std::vector<Workbench::Offer> Workbench::offers() const {
    std::vector<Offer> offers;
    const Equipment& equipment = hero().equipment;
    for (const WornItem& worn : equipment.all()) {
        // A two-handed weapon comes up in both hands, so the off-hand meeting is skipped and it is
        // offered once.
        const bool metTwice = worn.slot == EquipmentSlot::OffHand && equipment.holdsTwoHandedWeapon();
        // A curse keeps an item off the list only while it is worn; the bags below have no such
        // test.
        if (!metTwice && !worn->isCursed() && itemFilter(*worn)) offers.push_back({worn.item, 1, true});
    }
    for (const auto& bag : hero().bags) {
        if (!bag) continue;
        for (const auto& [item, count] : bag->stacks()) {
            if (itemFilter(*item)) offers.push_back({&*item, count, false});
        }
    }
    return offers;
}

void Workbench::choose(Item& item) {
    int slot = 0;
    if (isStationCraft(category_)) {
        slot = ingredientSlotFor(item);
    } else if (category_ == CraftCategory::Accessory && !hasParts()) {
        while (parts_[slot]) ++slot;
    }
    if (slot != noSlot) parts_[slot] = &item;
}

bool Workbench::hasParts() const {
    // When no parts are needed the range is empty and the answer is true.
    return std::all_of(parts_.begin(), parts_.begin() + partsNeeded(), [](const Item* part) { return part; });
}

bool Workbench::hasMaterials() const {
    return material(materialSlotA).isReady() && material(materialSlotB).isReady();
}

int Workbench::instantPrice() const {
    // A camp's pot and an alchemy table follow no recipe, so there is no row to price.
    if (isStationCraft(category_)) return 0;
    // Until a base is chosen, the price is asked for with ItemType::None.
    const bool pricedByBase = category_ == CraftCategory::Artifact && parts_[0];
    return Item::getCashCraftNum(recipe_, pricedByBase ? parts_[0]->type : ItemType::None);
}

CraftOutcome Workbench::craft(bool instant) {
    // An instant craft goes without materials but still needs its parts.
    if (!hasParts() || !(instant || hasMaterials())) return {};

    TakenParts taken;
    // The slots are emptied before anything is taken, so the bench keeps no pointer to a used
    // item, even when a part cannot be taken.
    const auto chosen = std::exchange(parts_, {});
    for (int slot = 0; slot < partsNeeded(); ++slot) {
        taken.parts[slot] = hero().removeFromBag(*chosen[slot]);
        if (!taken.parts[slot]) return {};
    }
    if (!instant) {
        taken.takeMaterial(material(materialSlotA));
        taken.takeMaterial(material(materialSlotB));
    }
    return make(category_, recipe_, taken, instant, higherRate_);
}

}  // namespace vorthane
