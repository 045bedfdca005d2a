/*
 * Fills the table with things that are known at sight: materials, tools, keys, arrows, bags, gold
 * and dew. Each row starts as a good, which sets price, stack limit and identification, and a
 * small maker such as material or arrow changes the few fields that differ. addGoods is the way
 * in. Recipe items copy the texts of some of these rows, among them the arrows and the torch, so
 * it must run before they are added.
 */
#pragma once

#include "rules/tables/items/catalogue.h"

namespace vorthane::catalogue {

// How the three grades of a material share their group as the hero goes deeper.
inline constexpr DropWeights commonGrade = {75, 55, 42, 34, 30, 28};
// At each depth the three grades add up to 100: 75 + 20 + 5 at the first and 28 + 34 + 38 at the
// last. Keep that sum when changing one of them, so that a weight can still be read as a
// percentage.
inline constexpr DropWeights betterGrade = {20, 33, 38, 38, 36, 34};
inline constexpr DropWeights finestGrade = {5, 12, 20, 28, 34, 38};

constexpr ItemRow material(ItemType type, int price, const Drop& drop = {}) {
    ItemRow row = good(type, price, drop);
    row.category = ItemCategory::Material;
    // Follows from the drop group: Pine is marked combustible, while Iron and the materials
    // without a group are not.
    row.combustible = drop.group == DropGroupId::Woods;
    return row;
}

constexpr ItemRow metalwork(ItemType type, int price, const Drop& drop = {}) {
    return with(good(type, price, drop), &ItemRow::sound, Text::WeaponDropSound);
}

constexpr ItemRow arrow(ItemType type, int price, const Drop& drop = {}) {
    return with(good(type, price, drop), &ItemRow::dropAnimation, DropAnimationKind::Equipment);
}

constexpr ItemRow bag(ItemType type, int price) {
    ItemRow row = good(type, price, {DropGroupId::Bags, everywhere(10)});
    row.equipSlot = EquipSlotType::Bag;
    // Takes back the stack of 100 that good has set.
    row.stackLimit = 0;
    row.bag = true;
    return row;
}

/// A heap's amount is its upgrade level.
constexpr ItemRow gold() {
    ItemRow row = good(ItemType::Gold, 0, alone(DropGroupId::Gold));
    row.dropAnimation = DropAnimationKind::Coin;
    row.stackLimit = 10'000'000;
    row.sound = Text::CoinSound;
    return row;
}

constexpr void addMaterials(Table& table) {
    using enum ItemType;
    table.add(material(Iron, 3, {DropGroupId::Metals, commonGrade}));
    table.add(material(Steel, 6, {DropGroupId::Metals, betterGrade}));
    table.add(material(StarIron, 10, {DropGroupId::Metals, finestGrade}));
    table.add(material(Pine, 2, {DropGroupId::Woods, commonGrade}));
    table.add(material(Yew, 5, {DropGroupId::Woods, betterGrade}));
    table.add(material(Ironwood, 9, {DropGroupId::Woods, finestGrade}));
    table.add(material(Hide, 3, {DropGroupId::Hides, commonGrade}));
    table.add(material(ThickHide, 6, {DropGroupId::Hides, betterGrade}));
    table.add(material(WyrmHide, 10, {DropGroupId::Hides, finestGrade}));
    table.add(material(Sinew, 4, alone(DropGroupId::Sinew)));
    table.add(material(GemShard, 12, alone(DropGroupId::GemShards)));
    table.add(neverFound(material(Resin, 4)));
    table.add(neverFound(material(Rivets, 3)));
    table.add(neverFound(material(Charcoal, 2)));
}

constexpr void addTools(Table& table) {
    using enum ItemType;
    table.add(blessable(good(TemperingOil, 40, alone(DropGroupId::TemperingOil))));
    table.add(blessable(good(RepairKit, 12, alone(DropGroupId::RepairKits))));
    // Has no drop group, unlike RepairKit, but still counts as discoverable.
    table.add(blessable(good(MasterRepairKit, 24)));
    table.add(good(WeightStone, 30));
    table.add(good(ForgeEmber, 25));
    table.add(metalwork(Pickaxe, 8));
    table.add(with(good(Torch, 6), &ItemRow::operateOperation, Op::LightTorch));
    table.add(with(good(Bomb, 15), &ItemRow::throwOperation, Op::ExplodeBomb));
    table.add(neverFound(good(TallowCandle, 1)));

    table.add(metalwork(DoorKey, 1));
    table.add(metalwork(ChestKey, 1));
    table.add(metalwork(SealKey, 0));
}

constexpr void addGoods(Table& table) {
    using enum ItemType;
    addMaterials(table);
    addTools(table);

    table.add(arrow(WoodenArrow, 1, alone(DropGroupId::WoodenArrows)));
    table.add(arrow(IronArrow, 2, alone(DropGroupId::IronArrows)));
    table.add(arrow(StarIronArrow, 3));
    table.add(neverFound(arrow(WebShot, 0)));

    table.add(bag(ScrollCase, 30));
    table.add(bag(LarderPouch, 25));
    table.add(bag(MaterialSack, 25));
    table.add(bag(Backpack, 40));

    table.add(gold());
    // neverFound clears the discoverable mark and nothing else, so Dew keeps its drop group and
    // its weight of 100.
    table.add(neverFound(good(Dew, 0, alone(DropGroupId::Dew))));
}

}  // namespace vorthane::catalogue
