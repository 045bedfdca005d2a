/*
 * Builds the table rows for what the hero eats, drinks or sows, along with the bottles and the
 * cooking pot. Each builder goes through `food`, which puts the eating operation and the category
 * on a basic good, and then changes the few fields that set its kind apart. `addProvisions` is the
 * way in: it runs `addSeeds` and `addFood` on the same table, then adds the pot and the bottles
 * itself.
 */
#pragma once

#include "rules/tables/items/catalogue.h"

namespace vorthane::catalogue {

constexpr ItemRow food(ItemType type, OperationId eaten, int price, const Drop& drop = {}) {
    ItemRow row = good(type, price, drop);
    row.eatOperation = eaten;
    row.category = ItemCategory::Ingredient;
    return row;
}

/// Fire takes each meat one stage further, so all of them must catch.
constexpr ItemRow meat(ItemType type, OperationId eaten, int price) {
    return with(food(type, eaten, price), &ItemRow::combustible, true);
}

// Dishes share one price of 12 and drop nowhere by themselves, since no `Drop` is passed on. The
// herb is the grown plant, not its seed.
constexpr ItemRow dish(ItemType type, OperationId eaten, ItemType herb) {
    return with(food(type, eaten, 12), &ItemRow::ingredient, herb);
}

/// A seed takes root whether it is planted or thrown.
constexpr ItemRow seed(ItemType type, OperationId eaten, int weight) {
    ItemRow row = food(type, eaten, 2, {DropGroupId::Seeds, everywhere(weight)});
    // The offset ties two enums together: a seed two places after `HeartleafSeed` gets the
    // operation two places after `SowFirstPlant`. Both must list the plants in the same order, or
    // a seed grows the wrong one.
    row.plantOperation = after(Op::SowFirstPlant, toInt(type) - toInt(ItemType::HeartleafSeed));
    // Copied, so `plantOperation` has to be set first.
    row.throwOperation = row.plantOperation;
    row.combustible = true;
    return row;
}

constexpr ItemRow bottle(ItemType type, OperationId drunk, int price, const Drop& drop = {}) {
    return with(food(type, drunk, price, drop), &ItemRow::sound, Text::PotionDropSound);
}

// The ten weights add up to 100, so each reads as a percentage. Changing one shifts the share of
// the others.
constexpr void addSeeds(Table& table) {
    using enum ItemType;
    table.add(seed(HeartleafSeed, Op::EatHeartleafSeed, 16));
    table.add(seed(SparkwortSeed, Op::EatSparkwortSeed, 12));
    table.add(seed(ClearbellSeed, Op::EatClearbellSeed, 10));
    table.add(seed(NightcapSeed, Op::EatNightcapSeed, 9));
    table.add(seed(EmberbloomSeed, Op::EatEmberbloomSeed, 14));
    table.add(seed(RimefernSeed, Op::EatRimefernSeed, 9));
    table.add(seed(BanewortSeed, Op::EatBanewortSeed, 9));
    table.add(seed(DazecapSeed, Op::EatDazecapSeed, 9));
    table.add(seed(DrowsepoppySeed, Op::EatDrowsepoppySeed, 9));
    table.add(seed(SaintsveilSeed, Op::EatSaintsveilSeed, 3));
}

constexpr void addFood(Table& table) {
    using enum ItemType;
    // Goes through `food` and not `seed`, so it gets no operation for planting or throwing.
    table.add(food(RoastedSeed, Op::EatRoastedSeed, 1));
    table.add(blessable(food(Ration, Op::EatRation, 8, alone(DropGroupId::Rations))));
    const ItemRow pie = blessable(food(MeatPie, Op::EatMeatPie, 15, alone(DropGroupId::Pies)));
    table.add(with(pie, &ItemRow::throwOperation, Op::SplatPie));
    table.add(food(VotiveCake, Op::EatVotiveCake, 5, alone(DropGroupId::VotiveCakes)));
    table.add(neverFound(food(Hardtack, Op::EatHardtack, 3)));

    table.add(meat(RawMeat, Op::EatRawMeat, 3));
    table.add(meat(RoastMeat, Op::EatRoastMeat, 6));
    table.add(meat(BurntMeat, Op::EatBurntMeat, 1));
    table.add(meat(FrozenMeat, Op::EatFrozenMeat, 4));

    table.add(food(PlainStew, Op::EatPlainStew, 8));
    table.add(dish(HeartleafStew, Op::EatHeartleafStew, Heartleaf));
    table.add(dish(SparkwortSkewer, Op::EatSparkwortSkewer, Sparkwort));
    table.add(dish(ClearbellBroth, Op::EatClearbellBroth, Clearbell));
    table.add(dish(NightcapRagout, Op::EatNightcapRagout, Nightcap));
    table.add(dish(EmberCurry, Op::EatEmberCurry, Emberbloom));
    table.add(dish(RimeAspic, Op::EatRimeAspic, Rimefern));
    table.add(dish(BanewortSausage, Op::EatBanewortSausage, Banewort));
    table.add(dish(DazecapRoast, Op::EatDazecapRoast, Dazecap));
    table.add(dish(PoppyDumplings, Op::EatPoppyDumplings, Drowsepoppy));
    table.add(dish(SaintsSupper, Op::EatSaintsSupper, Saintsveil));
}

constexpr void addProvisions(Table& table) {
    using enum ItemType;
    addSeeds(table);
    addFood(table);
    // `Op::None` stands for the eating operation, as the pot goes through `food` just for its
    // category and price.
    table.add(neverFound(food(CookingPot, Op::None, 2)));
    table.add(bottle(EmptyBottle, Op::None, 2, alone(DropGroupId::Bottles)));
    // It fills drop by drop where it lies in the bag, which a stack could not do.
    table.add(with(bottle(DewBottle, Op::DrinkDew, 3), &ItemRow::stackLimit, 0));
    // Drinks with the same operation as the filling bottle but keeps the usual stack limit,
    // because its contents no longer change.
    table.add(bottle(FullDewBottle, Op::DrinkDew, 8));
}

}  // namespace vorthane::catalogue
