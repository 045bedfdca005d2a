/*
 * Lists the hero's items that fit a request, worn gear first and then the bags stack by stack.
 * listItemChoices gathers the candidates and passes each through suits, which picks the test by
 * the request's mode and leans on the small predicates above it. The choices hold plain pointers
 * to items the hero still owns, so they must not be used once such an item is gone.
 */
#include "ui/dungeon/item_choices.h"

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "support/enums.h"

namespace vorthane {
namespace {

bool hasFreeEnchantSlot(const Item& item) {
    if (!item.isEnchantable()) return false;
    // The second slot counts only for an artifact. With the first slot filled, an ordinary item is
    // full, while an artifact may still have room.
    return item.enchants[0] == Enchant::None || (item.isArtifact() && item.enchants[1] == Enchant::None);
}

bool isUpgradableGear(const Item& item) {
    return item.isEquipable() && item.isUpgradable();
}

bool isOfFamily(const Item& item, const Item& relative) {
    if (relative.isWeapon()) return item.isWeapon();
    if (relative.isArmor()) return item.isArmor();
    // A relative that is neither weapon, armor nor accessory accepts any item.
    return !relative.isAccessory() || item.isAccessory();
}

bool isTransmutable(const Item& item) {
    if (item.type == ItemType::FullDewBottle || item.isPotion()) return true;
    return item.isEquipable() && !item.isAccessory() && item.getWeaponClass() != ItemClassCode::Thrown;
}

bool isFitForSpring(const Item& item) {
    return item.isPotion() || item.isEquipable() || item.isScroll() || item.isElderScroll();
}

bool suits(const ItemChoice& choice, const SelectItemRequest& request) {
    using enum SelectItemMode;
    const Item& item = *choice.item;
    // A curse holds an item back only while it is worn. The same item lying in a bag can be given
    // away.
    const bool canPartWith = !(choice.equipped && item.isCursed());
    switch (request.mode) {
        case EnchantWeapon: return item.isWeapon() && hasFreeEnchantSlot(item);
        case EnchantArmor: return item.isArmor() && hasFreeEnchantSlot(item);
        case Upgrade:
        case UpgradeWithScroll: return isUpgradableGear(item);
        case UpgradeWithArtifact:
            // The artifact being spent cannot be its own target. This mode reads request.item
            // without a check, so the caller must set it.
            return isUpgradableGear(item) && !item.equal(request.item) && isOfFamily(item, *request.item);
        case Identify: return !item.isIdentified();
        case RemoveCurse: return item.isCursed();
        case MakeArtifact: return canPartWith && item.isArtifactable() && !item.isAccessory();
        case Transmute: return canPartWith && isTransmutable(item);
        case OfferToSpring: return canPartWith && isFitForSpring(item);
        case Sell: return canPartWith && !item.isBag() && !item.isGold();
        case Repair: return item.row().maxDurability > 0;
        case Lighten: return item.getRequiredStrength() >= 1;
        // Here the value is an item type rather than an amount, so the default of 1 is no use and
        // the caller must set it.
        case CastScroll: return item.getMagicType() == ItemType{request.value};
    }
    return false;
}

}  // namespace

std::vector<ItemChoice> listItemChoices(const Player& hero, const SelectItemRequest& request) {
    std::vector<ItemChoice> choices;
    const auto consider = [&](const ItemChoice& choice) {
        if (suits(choice, request)) choices.push_back(choice);
    };

    for (const WornItem worn : hero.equipment.gear()) {
        // An item is listed only at the slot that slotOf reports, so one met at two slots gives a
        // single choice.
        const bool metInOtherHand = hero.equipment.slotOf(*worn) != worn.slot;
        if (!metInOtherHand) consider({.item = worn.item, .equipped = true});
    }
    for (const auto& bag : hero.bags) {
        if (!bag) continue;
        // A stack gives one choice with its count, while worn items keep the default count of 1.
        for (const Bag::Stack& stack : bag->stacks()) consider({.item = stack.item.get(), .count = stack.count});
    }
    return choices;
}

}  // namespace vorthane
