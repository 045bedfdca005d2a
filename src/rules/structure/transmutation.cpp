/*
 * Trades an offered item for another by weighted chance. `transmute` takes ownership of the
 * offering and sends liquids to a table of weights, and other things to a roll that exchanges
 * them, upgrades them or makes an artifact of them. A null from either helper means that the
 * offering itself goes back, perhaps improved in place.
 */
#include "rules/structure/transmutation.h"

#include <array>
#include <numeric>

#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ItemType;

// The position here is the column in each row of `weightsFor`, so the two must change together. A
// potion put in the middle shifts the later weights on to the wrong potions, and one added at the
// end compiles with a weight of zero until the rows give it a number.
constexpr std::array potions{
    HealingPotion,    EnergyPotion,       PurityPotion, DarknessPotion, FirePotion,
    FrostPotion,      PoisonPotion,       StunPotion,   SleepPotion,    InvulnerabilityPotion,
    LevitationPotion, InvisibilityPotion, HastePotion,  StrengthPotion, StaminaPotion,
    DexterityPotion,  IntelligencePotion, LuckPotion,   GiantPotion,    SagePotion,
};

/// One weight for each of `potions`.
using Weights = std::array<int, potions.size()>;

constexpr Weights weightsFor(ItemType offered) {
    // clang-format off
    switch (offered) {
        // Rows need no common total, since a weight counts only against its own row. This one adds
        // up to 84, so energy has 30 parts in 84.
        case HealingPotion:         return {10, 30, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2,  1, 20,  1,  1,  0,  0,  0};
        case EnergyPotion:          return {10, 10, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2,  1, 10,  1,  1,  0,  0,  0};
        case PurityPotion:
        case DarknessPotion:
        case FirePotion:
        case FrostPotion:           return { 2,  2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2,  0,  0,  0,  5,  0,  0,  0};
        case PoisonPotion:
        case StunPotion:
        case SleepPotion:           return { 2,  2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2,  5,  0,  0,  0,  0,  0,  0};
        case InvulnerabilityPotion: return { 2,  2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 10, 10, 10, 10,  0,  0,  0};
        case LevitationPotion:
        case InvisibilityPotion:
        case HastePotion:           return { 2,  2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2,  0,  0,  5,  0,  0,  0,  0};
        case StrengthPotion:
        case StaminaPotion:         return { 0,  0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 12,  4,  4,  4,  8,  0};
        case DexterityPotion:
        case IntelligencePotion:    return { 0,  0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,  4,  4, 12, 12,  4,  0,  8};
        case LuckPotion:            return { 0,  0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10, 10, 10, 10, 10, 12, 12};
        case GiantPotion:           return { 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  5,  0, 20};
        case SagePotion:            return { 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  5, 20,  0};
        case FullDewBottle:         return { 5,  5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,  2,  2,  2,  2,  2,  1,  1};
        default:                    return {};
    }
    // clang-format on
}

ItemPtr transmutePotion(const Item& potion) {
    const ItemType result = getConvertedPotionType(potion.type);
    return result == None ? nullptr : Item::createItem(result, potion.blessState);
}

/// Null when the offering itself is what comes back.
ItemPtr transmuteEquipment(Item& equipment) {
    constexpr float exchangedUpTo = 0.72F;
    constexpr float upgradedUpTo = 0.84F;

    const float roll = rng::uniform();
    if (roll <= exchangedUpTo) {
        return rng::chance(0.5F) ? Item::createRandomWeapon(false) : Item::createRandomArmor(false);
    }
    // A roll of 0.8 passes this by and upgrades; a roll of 0.9 first asks for an artifact of the
    // same class.
    if (roll > upgradedUpTo) {
        const RecipeId artifact = Item::getRandomRecipeId(equipment.row().itemClass);
        if (artifact != RecipeId::None) return Item::makeWeaponAndArmor(artifact, equipment);
    }
    // Also the consolation for a class of which no artifact is made.
    equipment.upgrade(1, 1, nullptr, nullptr, true);
    // The item was improved in place, and null has `transmute` hand that same item back.
    return nullptr;
}

}  // namespace

ItemType getConvertedPotionType(ItemType offered) {
    const Weights weights = weightsFor(offered);
    int roll = rng::index(std::reduce(weights.begin(), weights.end()), 100'000);
    for (std::size_t i = 0; i < potions.size(); ++i) {
        // For a healing potion a roll of 25 drops to 15 after the first weight and to -15 after
        // the second, so energy comes out. A weight of zero leaves the roll as it was and can't be
        // picked.
        roll -= weights[i];
        if (roll < 0) return potions[i];
    }
    // Reached when no weight brings the roll below zero, as with the all-zero row of an unlisted
    // type.
    return None;
}

ItemPtr transmute(ItemPtr offering) {
    // The offering must not be null, as it is read at once.
    const bool liquid = offering->isPotion() || offering->type == FullDewBottle;
    ItemPtr result = liquid ? transmutePotion(*offering) : transmuteEquipment(*offering);
    // The pointer that isn't chosen keeps its item and destroys it on return, so an exchanged
    // offering is gone.
    return result ? std::move(result) : std::move(offering);
}

}  // namespace vorthane
