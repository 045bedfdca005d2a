/*
 * Builds the rows of weapons, armour, shields and accessories from a few shared makes. A make
 * holds what its items have in common, and the call for a single item adds the type, the tier and,
 * for weapons, the handling. Rows pass through item and gear, then through weapon, armor or
 * accessory, which work out strength, slot and drop weights; thrownWeapon goes on from weapon and
 * takes part of it back. addEquipment fills the caller's Table. Recipe items copy the talismans'
 * texts from there, so it has to run before they are added.
 */
#pragma once

#include "rules/tables/items/catalogue.h"

namespace vorthane::catalogue {

/// What all weapons of one make share.
struct WeaponMake {
    ItemClassCode itemClass = ItemClassCode::None;
    // The defaults of slot, look and animation describe a one-handed weapon for the main hand, as
    // the bludgeon is. Other makes name what differs.
    EquipSlotType slot = EquipSlotType::MainHand;
    AnimationSlotType look = AnimationSlotType::OneHanded;
    WeaponAnimationType animation = WeaponAnimationType::Long;
    // Stays None for bows and thrown weapons.
    SkillId skill = SkillId::None;
    int baseStrength = 0;  ///< Each tier needs two more.
    DropGroupId group = DropGroupId::Weapons;
};

// A weapon in both hands is shown as a pair, or each hand would hold a copy of it.
inline constexpr WeaponMake dagger{.itemClass = ItemClassCode::Dagger,
                                   .slot = EquipSlotType::EitherHand,
                                   .animation = WeaponAnimationType::Short,
                                   .skill = SkillId::VitalStrike,
                                   .baseStrength = 7};
// Shares the EitherHand slot with the dagger but keeps the default Long animation. Its strength
// runs from 8 + 2 = 10 at tier 1 to 8 + 10 = 18 at tier 5.
inline constexpr WeaponMake sword{.itemClass = ItemClassCode::Sword,
                                  .slot = EquipSlotType::EitherHand,
                                  .skill = SkillId::TripleSlash,
                                  .baseStrength = 8};
// Names no slot, so it keeps the main hand.
inline constexpr WeaponMake bludgeon{
    .itemClass = ItemClassCode::Bludgeon, .skill = SkillId::CrushingBlow, .baseStrength = 8};
// Staff and knuckles share item class, slot, skill and base strength. They are two makes because
// their look and animation differ.
inline constexpr WeaponMake staff{.itemClass = ItemClassCode::Martial,
                                  .slot = EquipSlotType::BothHands,
                                  .look = AnimationSlotType::Paired,
                                  .animation = WeaponAnimationType::Staff,
                                  .skill = SkillId::Flurry,
                                  .baseStrength = 7};
inline constexpr WeaponMake knuckles{.itemClass = ItemClassCode::Martial,
                                     .slot = EquipSlotType::BothHands,
                                     .look = AnimationSlotType::Knuckles,
                                     .animation = WeaponAnimationType::Martial,
                                     .skill = SkillId::Flurry,
                                     .baseStrength = 7};
// Has the highest base strength of the makes: tier 1 needs 9 + 2 = 11 and tier 5 needs 9 + 10 =
// 19.
inline constexpr WeaponMake twoHander{.itemClass = ItemClassCode::TwoHanded,
                                      .slot = EquipSlotType::BothHands,
                                      .look = AnimationSlotType::Paired,
                                      .animation = WeaponAnimationType::TwoHanded,
                                      .skill = SkillId::Whirlwind,
                                      .baseStrength = 9};
// The Missile slot does more than place it: weapon also reads it to decide that a bow cannot be
// enchanted. Durability, upgrades and blessings stay as for other weapons.
inline constexpr WeaponMake bow{.itemClass = ItemClassCode::Bow,
                                .slot = EquipSlotType::Missile,
                                .animation = WeaponAnimationType::Bow,
                                .baseStrength = 7,
                                .group = DropGroupId::Bows};
// Meant for thrownWeapon, which undoes the durability, upgrades and blessings that weapon would
// give it.
inline constexpr WeaponMake thrown{.itemClass = ItemClassCode::Thrown,
                                   .slot = EquipSlotType::Missile,
                                   .look = AnimationSlotType::None,
                                   .animation = WeaponAnimationType::Dart,
                                   .baseStrength = 7,
                                   .group = DropGroupId::ThrownWeapons};

/// The top of a weapon's damage grows with its time and falls with its accuracy, so these trade and do not rank.
struct Handling {
    // HuntingBow, ThrowingKnife and Chakram name no handling and so keep 1 for both accuracy and
    // time.
    float accuracy = 1;
    // Goes into the row's attackSpeed as it is. It is a time, so the 0.5 of Knuckles is the quick
    // end of the range below and the 1.5 of the Maul the slow end.
    float time = 1;
    float levelBonus = 0;
};

/// What all armour of one make shares.
struct ArmorMake {
    ItemClassCode itemClass = ItemClassCode::None;
    int baseStrength = 0;
    // Starts at 0, not at 1 as a weapon's does. Light armour leaves it there, heavy armour has 0.5
    // and shields have 2.
    float accuracy = 0;
    float levelBonus = 0;
};

/// Light armour guards as if it were half a tier better than it is, heavy armour a whole tier.
inline constexpr ArmorMake lightArmor{.itemClass = ItemClassCode::LightArmor, .baseStrength = 7, .levelBonus = 0.5F};
// Asks one strength more than light armour of the same tier: at tier 3 ChainMail needs 8 + 6 = 14
// and LeatherArmor 7 + 6 = 13.
inline constexpr ArmorMake heavyArmor{
    .itemClass = ItemClassCode::HeavyArmor, .baseStrength = 8, .accuracy = 0.5F, .levelBonus = 1};
inline constexpr ArmorMake shield{.itemClass = ItemClassCode::Shield, .baseStrength = 8, .accuracy = 2};

/// Every tier can turn up anywhere, but each has its depth.
inline constexpr std::array<DropWeights, 5> weightsByTier = {{
    {60, 25, 10, 4, 2, 1},
    {30, 45, 25, 12, 6, 3},
    {8, 22, 42, 32, 20, 12},
    {2, 6, 18, 36, 40, 34},
    {1, 2, 5, 16, 32, 50},
}};

// Tiers count from 1 and the array from 0. Tier 3 reads index 2, so its weight climbs from 8 at
// the first depth to 42 at the third and falls to 12 at the last. Tier 0 becomes a huge index and
// tier 6 becomes 5; at throws for both, which fails the build when the table is made at compile
// time.
constexpr Drop dropByTier(DropGroupId group, int tier) {
    return {group, weightsByTier.at(static_cast<std::size_t>(tier - 1))};
}

// The base of every row made here. It starts from item and not from good, so price, stack limit
// and identification keep the defaults of ItemRow until a later maker sets them.
constexpr ItemRow gear(ItemType type, int tier, const Drop& drop) {
    ItemRow row = item(type, drop);
    row.tier = tier;
    row.dropAnimation = DropAnimationKind::Equipment;
    row.upgradable = true;
    row.blessable = true;
    return row;
}

// The tier counts twice, once for the drop weights and once for the strength. The rest comes
// unchanged from the make and the handling.
constexpr ItemRow weapon(ItemType type, const WeaponMake& make, int tier, const Handling& handling = {}) {
    ItemRow row = gear(type, tier, dropByTier(make.group, tier));
    row.animationSlot = make.look;
    row.weaponAnimation = make.animation;
    row.itemClass = make.itemClass;
    row.equipSlot = make.slot;
    row.weaponSkill = make.skill;
    // Two tier 2 weapons as an example: a Dagger needs 7 + 4 = 11 and a Greatsword 9 + 4 = 13.
    row.requiredStrength = make.baseStrength + 2 * tier;
    row.levelBonus = handling.levelBonus;
    row.accuracy = handling.accuracy;
    row.attackSpeed = handling.time;
    row.maxDurability = 160;
    row.enchantable = make.slot != EquipSlotType::Missile;  // An enchant fires on blows, never on shots.
    row.sound = Text::WeaponDropSound;
    return row;
}

/// Thrown weapons are all alike, so that they stack.
constexpr ItemRow thrownWeapon(ItemType type, int tier, const Handling& handling = {}, OperationId onHit = Op::None) {
    // Starting from the full weapon row keeps strength, drop weights and handling worked out in
    // one place. The lines below must stay after it, as they take back what weapon and gear have
    // set. Enchanting needs no such line, because the Missile slot has already ruled it out.
    ItemRow row = weapon(type, thrown, tier, handling);
    row.maxDurability = ItemRow::noDurability;
    row.upgradable = false;
    row.blessable = false;
    row.hitOperation = onHit;
    row.stackLimit = stackSize;
    row.identifiedAtCreation = true;
    return row;
}

// One maker serves body armour and shields. The item class tells them apart and decides drop
// group, look and slot; a class other than Shield is treated as body armour.
constexpr ItemRow armor(ItemType type, const ArmorMake& make, int tier) {
    const bool isShield = make.itemClass == ItemClassCode::Shield;
    ItemRow row = gear(type, tier, dropByTier(isShield ? DropGroupId::Shields : DropGroupId::BodyArmor, tier));
    row.animationSlot = isShield ? AnimationSlotType::Shield : AnimationSlotType::Armor;
    // Replaces the Equipment animation from gear, so it must come after that call.
    row.dropAnimation = DropAnimationKind::Armor;
    row.itemClass = make.itemClass;
    row.equipSlot = isShield ? EquipSlotType::OffHand : EquipSlotType::Armor;
    row.requiredStrength = make.baseStrength + 2 * tier;
    row.levelBonus = make.levelBonus;
    row.accuracy = make.accuracy;
    row.maxDurability = 80;
    row.enchantable = true;
    row.sound = Text::ArmorDropSound;
    return row;
}

/// What all accessories of one make share. They need a durability: an option only works while some is left.
struct AccessoryMake {
    // The item for the option numbered 0. The items for the other options follow it in the order
    // of ItemBuff.
    ItemType first = ItemType::None;
    ItemClassCode itemClass = ItemClassCode::Accessory;
    int tier = 1;
    int durability = 0;
    int price = 0;
    // Left empty, it puts the accessory in no drop group, as for the talismans.
    Drop drop = {};
};

constexpr ItemRow accessory(const AccessoryMake& make, ItemBuff option) {
    // The option's number is its place in the make's run: option 0 gives make.first and option 1
    // the type after it. All three runs of items must therefore follow the order of ItemBuff.
    ItemRow row = gear(after(make.first, toInt(option)), make.tier, make.drop);
    row.itemClass = make.itemClass;
    // Amulets and talismans take the ring slot as well.
    row.equipSlot = EquipSlotType::Ring;
    row.maxDurability = make.durability;
    row.defaultOption = option;
    // True for the talismans, the one make below with the crafted class.
    row.artifact = make.itemClass == ItemClassCode::CraftedAccessory;
    row.price = make.price;
    // A whole-number half: 50 gives 25, 80 gives 40 and 160 gives 80. An odd price would be
    // rounded down.
    row.unidentifiedPrice = make.price / 2;
    row.sound = Text::CoinSound;
    return row;
}

// Each item class here has one weapon for each tier from 1 to 5.
constexpr void addMeleeWeapons(Table& table) {
    using enum ItemType;
    table.add(weapon(Knife, dagger, 1, {.time = 0.8F}));
    table.add(weapon(Dagger, dagger, 2, {.time = 0.8F}));
    table.add(weapon(Dirk, dagger, 3, {.time = 0.85F}));
    table.add(weapon(Stiletto, dagger, 4, {.accuracy = 1.1F, .time = 0.75F, .levelBonus = 0.2F}));
    table.add(weapon(Misericorde, dagger, 5, {.accuracy = 1.2F, .time = 0.8F, .levelBonus = 0.4F}));

    table.add(weapon(ShortSword, sword, 1, {.levelBonus = 0.2F}));
    table.add(weapon(Falchion, sword, 2, {.accuracy = 0.9F, .levelBonus = 0.2F}));
    table.add(weapon(LongSword, sword, 3, {.levelBonus = 0.2F}));
    table.add(weapon(Sabre, sword, 4, {.time = 0.9F, .levelBonus = 0.2F}));
    table.add(weapon(KnightsSword, sword, 5, {.levelBonus = 0.2F}));

    table.add(weapon(Cudgel, bludgeon, 1, {.time = 1.2F, .levelBonus = 0.3F}));
    table.add(weapon(HandAxe, bludgeon, 2, {.accuracy = 0.9F, .time = 1.1F, .levelBonus = 0.3F}));
    table.add(weapon(Mace, bludgeon, 3, {.time = 1.2F, .levelBonus = 0.3F}));
    table.add(weapon(WarAxe, bludgeon, 4, {.accuracy = 0.8F, .time = 1.2F, .levelBonus = 0.3F}));
    table.add(weapon(MorningStar, bludgeon, 5, {.time = 1.3F, .levelBonus = 0.3F}));

    // Staves take the odd tiers and knuckles the even ones, so that together they fill the martial
    // class.
    table.add(weapon(Quarterstaff, staff, 1, {.accuracy = 1.2F, .levelBonus = 0.6F}));
    table.add(weapon(Knuckles, knuckles, 2, {.time = 0.5F}));
    table.add(weapon(IronshodStaff, staff, 3, {.accuracy = 1.2F, .levelBonus = 0.7F}));
    table.add(weapon(Claws, knuckles, 4, {.time = 0.5F}));
    table.add(weapon(BattleStaff, staff, 5, {.accuracy = 1.2F, .levelBonus = 0.8F}));

    table.add(weapon(WoodsmansAxe, twoHander, 1, {.accuracy = 0.9F, .time = 1.3F, .levelBonus = 1}));
    table.add(weapon(Greatsword, twoHander, 2, {.time = 1.3F, .levelBonus = 1}));
    table.add(weapon(Maul, twoHander, 3, {.accuracy = 0.9F, .time = 1.5F, .levelBonus = 1}));
    table.add(weapon(Halberd, twoHander, 4, {.time = 1.3F, .levelBonus = 1}));
    table.add(weapon(Executioner, twoHander, 5, {.accuracy = 0.9F, .time = 1.4F, .levelBonus = 1}));
}

constexpr void addRangedWeapons(Table& table) {
    using enum ItemType;
    table.add(weapon(ShortBow, bow, 1, {.time = 0.9F}));
    table.add(weapon(HuntingBow, bow, 2));
    table.add(weapon(Longbow, bow, 3, {.time = 1.2F}));
    table.add(weapon(RecurveBow, bow, 4, {.time = 0.9F}));
    table.add(weapon(WarBow, bow, 5, {.time = 1.2F}));

    // Tiers 2 and 3 have two thrown weapons each, a plain one and one with a hit operation.
    table.add(thrownWeapon(Dart, 1, {.time = 0.8F}));
    table.add(thrownWeapon(ThrowingKnife, 2));
    table.add(thrownWeapon(BarbedDart, 2, {.time = 0.8F}, Op::BarbHit));
    table.add(thrownWeapon(ThrowingStar, 3, {.time = 0.7F}));
    table.add(thrownWeapon(Javelin, 3, {.time = 1.2F}, Op::JavelinHit));
    table.add(thrownWeapon(Harpoon, 4, {.time = 1.2F}, Op::HarpoonHit));
    table.add(thrownWeapon(Chakram, 5));
}

constexpr void addArmor(Table& table) {
    using enum ItemType;
    table.add(armor(ClothTunic, lightArmor, 1));
    table.add(armor(PaddedJack, lightArmor, 2));
    table.add(armor(LeatherArmor, lightArmor, 3));
    table.add(armor(StuddedLeather, lightArmor, 4));
    table.add(armor(Brigandine, lightArmor, 5));

    // Heavy armour starts at tier 3, so the lower tiers offer light armour alone.
    table.add(armor(ChainMail, heavyArmor, 3));
    table.add(armor(ScaleMail, heavyArmor, 4));
    table.add(armor(PlateArmor, heavyArmor, 5));

    table.add(armor(Buckler, shield, 1));
    table.add(armor(RoundShield, shield, 2));
    table.add(armor(KiteShield, shield, 3));
    table.add(armor(HeaterShield, shield, 4));
    table.add(armor(TowerShield, shield, 5));
}

/// Each basic option comes as a ring, as a sturdier amulet and as a crafted talisman.
constexpr void addAccessories(Table& table) {
    // The talisman names no drop and so has no group, but it stays discoverable, since item sets
    // that and nothing here clears it. Rings and amulets give each option the weight 10 at every
    // depth, so no option is favoured within a make.
    constexpr std::array makes = {
        AccessoryMake{.first = ItemType::SorceryRing,
                      .durability = 160,
                      .price = 50,
                      .drop = {DropGroupId::Rings, everywhere(10)}},
        AccessoryMake{.first = ItemType::SorceryAmulet,
                      .tier = 2,
                      .durability = 320,
                      .price = 80,
                      .drop = {DropGroupId::Amulets, everywhere(10)}},
        AccessoryMake{.first = ItemType::SorceryTalisman,
                      .itemClass = ItemClassCode::CraftedAccessory,
                      .tier = 3,
                      .durability = 400,
                      .price = 160},
    };
    for (const AccessoryMake& make : makes) {
        // Relies on the basic options lying in a run from MagicDamage to Stealth. A new one
        // between them needs an item type at the same place in all three runs, or the accessories
        // after it get the wrong types.
        for (ItemBuff option = ItemBuff::MagicDamage; option <= ItemBuff::Stealth; option = after(option, 1)) {
            table.add(accessory(make, option));
        }
    }
}

// The order of these four is free, because the table files rows by type and none of them reads a
// row back.
constexpr void addEquipment(Table& table) {
    addMeleeWeapons(table);
    addRangedWeapons(table);
    addArmor(table);
    addAccessories(table);
}

}  // namespace vorthane::catalogue
