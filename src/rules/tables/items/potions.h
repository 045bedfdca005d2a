/*
 * Makes the rows of potions and of the ingredients they name. potion turns a short description
 * into a full row and gives it an appearance and a shared unidentified price, while ingredients go
 * through brewable and are known at sight. The two sides meet in the ingredient field, which holds
 * a type and not a row, so addPotions may add the ingredients last. potion leans on the order of
 * ItemType: the potions that drop must lie in one run that ends at IntelligencePotion.
 */
#pragma once

#include "rules/tables/items/catalogue.h"

namespace vorthane::catalogue {

// What sets one potion apart. A field left out means that there is nothing of the kind:
// EnergyPotion, for example, has no operation for being thrown.
struct Potion {
    OperationId drunk = Op::None;
    OperationId thrown = Op::None;
    ItemType ingredient = ItemType::None;
    int weight = 0;  ///< Among the potions that drop, at every depth.
    int price = 0;
};

constexpr ItemRow potion(ItemType type, const Potion& potion) {
    // The length of the run from HealingPotion to IntelligencePotion, and it has to grow with that
    // run. With a seventeenth dropping potion and 16 still here, that potion and StaminaPotion
    // would share the appearance index 16.
    constexpr int droppingPotions = 16;
    // Decided by the place in the enum, not by the weight. A weight given to StaminaPotion or
    // another potion after the run would be ignored.
    const bool drops = type <= ItemType::IntelligencePotion;

    ItemRow row = item(type, drops ? Drop{DropGroupId::Potions, everywhere(potion.weight)} : Drop{});
    row.appearance = AppearanceKind::Potion;
    // Joins two runs of types into one range without a gap: HealingPotion gets 0,
    // IntelligencePotion 15 and StaminaPotion 0 + 16 = 16.
    row.appearanceIndex = drops ? toInt(type) - toInt(ItemType::HealingPotion)
                                : toInt(type) - toInt(ItemType::StaminaPotion) + droppingPotions;
    row.blessable = true;
    row.eatOperation = potion.drunk;
    row.throwOperation = potion.thrown;
    row.category = ItemCategory::Magic;
    row.stackLimit = stackSize;
    row.price = potion.price;
    // The same for all potions, or the price would give away what an unknown one is.
    row.unidentifiedPrice = 8;
    row.ingredient = potion.ingredient;
    row.sound = Text::PotionDropSound;
    return row;
}

/// The range from which a run draws how strongly an ingredient asserts itself in a brew.
struct Expression {
    // noExpressionRate at both ends stands for an ingredient without a range, which is what the
    // empty braces give SpringSalt.
    int lowest = ItemRow::noExpressionRate;
    int highest = ItemRow::noExpressionRate;
};

// The base of herbs and medicines. It starts from good, so ingredients stack to 100 and are
// identified at creation, which potion does not set.
constexpr ItemRow brewable(ItemType type, int price, const Drop& drop, const Expression& expression) {
    ItemRow row = good(type, price, drop);
    row.category = ItemCategory::Ingredient;
    row.minExpressionRate = expression.lowest;
    row.maxExpressionRate = expression.highest;
    return row;
}

constexpr ItemRow herb(ItemType type, int weight, const Expression& expression) {
    ItemRow row = brewable(type, 3, {DropGroupId::Herbs, everywhere(weight)}, expression);
    row.plant = true;
    // Emberbloom, the ingredient of the fire potion, is the one herb that is not combustible.
    row.combustible = type != ItemType::Emberbloom;
    return row;
}

constexpr ItemRow medicine(ItemType type, int weight, int price, const Expression& expression) {
    // A weight of 0 keeps the item out of the group altogether instead of listing it there with no
    // chance. GraveDust relies on this.
    const Drop drop = weight > 0 ? Drop{DropGroupId::MedicalIngredients, everywhere(weight)} : Drop{};
    return with(brewable(type, price, drop, expression), &ItemRow::medical, true);
}

constexpr void addIngredients(Table& table) {
    using enum ItemType;
    table.add(herb(Heartleaf, 18, {30, 70}));
    table.add(herb(Sparkwort, 14, {30, 70}));
    table.add(herb(Clearbell, 10, {25, 75}));
    table.add(herb(Nightcap, 8, {40, 90}));
    table.add(herb(Emberbloom, 16, {40, 90}));
    table.add(herb(Rimefern, 8, {35, 85}));
    table.add(herb(Banewort, 9, {50, 95}));
    table.add(herb(Dazecap, 8, {35, 85}));
    table.add(herb(Drowsepoppy, 8, {35, 85}));
    table.add(herb(Saintsveil, 2, {10, 40}));

    // The weights of the medicines add up to 100: 40 for SpringSalt, three times 18 and three
    // times 2.
    table.add(medicine(SpringSalt, 40, 5, {}));
    table.add(medicine(CaveFeather, 18, 4, {20, 70}));
    table.add(medicine(GhostMoss, 18, 4, {15, 60}));
    table.add(medicine(Quicksilver, 18, 4, {20, 70}));
    table.add(medicine(OgreMarrow, 2, 25, {5, 35}));
    table.add(medicine(CatsEye, 2, 25, {5, 35}));
    table.add(medicine(OwlPearl, 2, 25, {5, 35}));
    table.add(neverFound(medicine(GraveDust, 0, 1, {1, 10})));
}

// The weights of the sixteen potions that drop add up to 1000 at every depth, so the 260 of
// healing is 26 percent and the 8 of strength 0.8 percent. Raising one lowers the share of the
// others unless the sum is kept.
constexpr void addPotions(Table& table) {
    using enum ItemType;
    table.add(potion(
        HealingPotion,
        {.drunk = Op::DrinkHealing, .thrown = Op::SplashHealing, .ingredient = Heartleaf, .weight = 260, .price = 12}));
    table.add(potion(EnergyPotion, {.drunk = Op::DrinkEnergy, .ingredient = Sparkwort, .weight = 140, .price = 10}));
    table.add(potion(
        PurityPotion,
        {.drunk = Op::DrinkPurity, .thrown = Op::SplashPurity, .ingredient = Clearbell, .weight = 70, .price = 10}));
    table.add(potion(
        DarknessPotion,
        {.drunk = Op::DrinkDarkness, .thrown = Op::SplashDarkness, .ingredient = Nightcap, .weight = 50, .price = 8}));
    table.add(
        potion(FirePotion,
               {.drunk = Op::DrinkFire, .thrown = Op::SplashFire, .ingredient = Emberbloom, .weight = 80, .price = 9}));
    table.add(
        potion(FrostPotion,
               {.drunk = Op::DrinkFrost, .thrown = Op::SplashFrost, .ingredient = Rimefern, .weight = 60, .price = 9}));
    table.add(potion(
        PoisonPotion,
        {.drunk = Op::DrinkPoison, .thrown = Op::SplashPoison, .ingredient = Banewort, .weight = 60, .price = 9}));
    table.add(
        potion(StunPotion,
               {.drunk = Op::DrinkStun, .thrown = Op::SplashStun, .ingredient = Dazecap, .weight = 50, .price = 10}));
    table.add(potion(
        SleepPotion,
        {.drunk = Op::DrinkSleep, .thrown = Op::SplashSleep, .ingredient = Drowsepoppy, .weight = 50, .price = 9}));
    table.add(potion(InvulnerabilityPotion, {.drunk = Op::DrinkInvulnerability,
                                             .thrown = Op::SplashInvulnerability,
                                             .ingredient = Saintsveil,
                                             .weight = 16,
                                             .price = 30}));
    table.add(potion(LevitationPotion, {.drunk = Op::DrinkLevitation,
                                        .thrown = Op::SplashLevitation,
                                        .ingredient = CaveFeather,
                                        .weight = 50,
                                        .price = 10}));
    table.add(potion(InvisibilityPotion, {.drunk = Op::DrinkInvisibility,
                                          .thrown = Op::SplashInvisibility,
                                          .ingredient = GhostMoss,
                                          .weight = 45,
                                          .price = 14}));
    table.add(potion(
        HastePotion,
        {.drunk = Op::DrinkHaste, .thrown = Op::SplashHaste, .ingredient = Quicksilver, .weight = 45, .price = 14}));
    table.add(potion(StrengthPotion, {.drunk = Op::DrinkStrength, .ingredient = OgreMarrow, .weight = 8, .price = 60}));
    table.add(potion(DexterityPotion, {.drunk = Op::DrinkDexterity, .ingredient = CatsEye, .weight = 8, .price = 60}));
    table.add(
        potion(IntelligencePotion, {.drunk = Op::DrinkIntelligence, .ingredient = OwlPearl, .weight = 8, .price = 60}));
    // The last four potions lie outside the dropping run and name neither an ingredient nor a
    // weight.
    table.add(potion(StaminaPotion, {.drunk = Op::DrinkStamina, .price = 60}));
    table.add(potion(LuckPotion, {.drunk = Op::DrinkLuck, .price = 60}));
    table.add(potion(GiantPotion, {.drunk = Op::DrinkGiant, .price = 130}));
    table.add(potion(SagePotion, {.drunk = Op::DrinkSage, .price = 130}));
    addIngredients(table);
}

}  // namespace vorthane::catalogue
