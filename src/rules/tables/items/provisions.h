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

constexpr ItemRow dish(ItemType type, OperationId eaten, ItemType herb) {
    return with(food(type, eaten, 12), &ItemRow::ingredient, herb);
}

/// A seed takes root whether it is planted or thrown.
constexpr ItemRow seed(ItemType type, OperationId eaten, int weight) {
    ItemRow row = food(type, eaten, 2, {DropGroupId::Seeds, everywhere(weight)});
    row.plantOperation = after(OperationId::SowFirstPlant, toInt(type) - toInt(ItemType::HeartleafSeed));
    row.throwOperation = row.plantOperation;
    row.combustible = true;
    return row;
}

constexpr ItemRow bottle(ItemType type, OperationId drunk, int price, const Drop& drop = {}) {
    return with(food(type, drunk, price, drop), &ItemRow::sound, Text::PotionDropSound);
}

constexpr void addSeeds(Table& table) {
    using enum ItemType;
    using enum OperationId;
    table.add(seed(HeartleafSeed, EatHeartleafSeed, 16));
    table.add(seed(SparkwortSeed, EatSparkwortSeed, 12));
    table.add(seed(ClearbellSeed, EatClearbellSeed, 10));
    table.add(seed(NightcapSeed, EatNightcapSeed, 9));
    table.add(seed(EmberbloomSeed, EatEmberbloomSeed, 14));
    table.add(seed(RimefernSeed, EatRimefernSeed, 9));
    table.add(seed(BanewortSeed, EatBanewortSeed, 9));
    table.add(seed(DazecapSeed, EatDazecapSeed, 9));
    table.add(seed(DrowsepoppySeed, EatDrowsepoppySeed, 9));
    table.add(seed(SaintsveilSeed, EatSaintsveilSeed, 3));
}

constexpr void addFood(Table& table) {
    using enum ItemType;
    using enum OperationId;
    table.add(food(RoastedSeed, EatRoastedSeed, 1));
    table.add(with(food(Ration, EatRation, 8, alone(DropGroupId::Rations)), &ItemRow::blessable, true));
    table.add(with(food(MeatPie, EatMeatPie, 15, alone(DropGroupId::Pies)), &ItemRow::blessable, true));
    table.add(food(VotiveCake, EatVotiveCake, 5, alone(DropGroupId::VotiveCakes)));
    table.add(neverFound(food(Hardtack, EatHardtack, 3)));

    table.add(meat(RawMeat, EatRawMeat, 3));
    table.add(meat(RoastMeat, EatRoastMeat, 6));
    table.add(meat(BurntMeat, EatBurntMeat, 1));
    table.add(meat(FrozenMeat, EatFrozenMeat, 4));

    table.add(food(PlainStew, EatPlainStew, 8));
    table.add(dish(HeartleafStew, EatHeartleafStew, Heartleaf));
    table.add(dish(SparkwortSkewer, EatSparkwortSkewer, Sparkwort));
    table.add(dish(ClearbellBroth, EatClearbellBroth, Clearbell));
    table.add(dish(NightcapRagout, EatNightcapRagout, Nightcap));
    table.add(dish(EmberCurry, EatEmberCurry, Emberbloom));
    table.add(dish(RimeAspic, EatRimeAspic, Rimefern));
    table.add(dish(BanewortSausage, EatBanewortSausage, Banewort));
    table.add(dish(DazecapRoast, EatDazecapRoast, Dazecap));
    table.add(dish(PoppyDumplings, EatPoppyDumplings, Drowsepoppy));
    table.add(dish(SaintsSupper, EatSaintsSupper, Saintsveil));
}

constexpr void addProvisions(Table& table) {
    using enum ItemType;
    addSeeds(table);
    addFood(table);
    table.add(neverFound(food(CookingPot, OperationId::None, 2)));
    table.add(bottle(EmptyBottle, OperationId::None, 2, alone(DropGroupId::Bottles)));
    // It fills drop by drop where it lies in the bag, which a stack could not do.
    table.add(with(bottle(DewBottle, OperationId::DrinkDew, 3), &ItemRow::stackLimit, 0));
    table.add(bottle(FullDewBottle, OperationId::DrinkDew, 8));
}

}  // namespace vorthane::catalogue
