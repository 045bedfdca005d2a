#pragma once

#include <cstdint>

namespace vorthane {

/// How an item is shown on its wearer; for runes, whose rune it is.
enum class AnimationSlotType : std::int32_t {
    None = -1,
    Knuckles = 0,   ///< The pictures "<name>_L" and "<name>_R" over the fists.
    OneHanded = 1,  ///< The picture in the hand that holds it.
    Paired = 2,     ///< The pictures "<name>_L" and "<name>_R" in the two hands.
    Shield = 3,
    Armor = 4,  ///< The picture's name is also the wearer's skin.
    WarriorRune = 5,
    MageRune = 6,
    ThiefRune = 7,
    HunterRune = 8,
    CommonRune = 9,
    Recipe = 10,
};

/// The set of attack animations that a weapon uses.
enum class WeaponAnimationType : std::int32_t {
    None = -1,
    Short = 0,
    Long = 1,
    TwoHanded = 2,
    Bow = 3,
    Dart = 4,
    Martial = 5,
    Staff = 8,
};

/// Weapons are 1..99, armour and shields 100..9999, accessories 10000 and above.
enum class ItemClassCode : std::int32_t {
    None = -1,
    Dagger = 1,
    Sword = 2,
    Bludgeon = 3,
    Martial = 4,  ///< Staves and knuckles.
    TwoHanded = 5,
    Bow = 6,
    Thrown = 7,
    Cloth = 100,
    LightArmor = 200,
    HeavyArmor = 300,
    Shield = 400,
    Accessory = 10000,
    CraftedAccessory = 20000,
};

/// How an item tumbles when it lands on the map.
enum class DropAnimationKind : std::int32_t { Equipment = 0, Armor = 1, Scroll = 2, Consumable = 3, Coin = 4 };

/// Where an item may be worn.
enum class EquipSlotType : std::int32_t {
    None = 0,
    OffHand = 1,
    MainHand = 2,
    EitherHand = 3,
    BothHands = 4,
    Ring = 5,
    Missile = 6,
    Armor = 7,
    Bag = 8,  ///< An extra bag: carried, never worn.
};

/// The value is the index of the bag that the item prefers.
enum class ItemCategory : std::int32_t {
    None = -1,  ///< Belongs to the account, not to a run.
    General = 0,
    Magic = 2,  ///< Potions and scrolls.
    Material = 3,
    Ingredient = 4,
};

/// The disguises that an unidentified type wears for the length of a run.
enum class AppearanceKind : std::int32_t { None, Potion, Scroll, ElderScroll };

/// The pool that an item is drawn from: a group times 10000, plus a sub-group where there is one.
enum class DropGroupId : std::int32_t {
    None = -1,
    Weapons = 0,
    ThrownWeapons = 10000,
    WoodenArrows = 10002,
    IronArrows = 10003,
    BodyArmor = 20000,
    Amulets = 30100,
    Rings = 30101,
    Metals = 40200,
    Woods = 40201,
    Hides = 40202,
    Sinew = 40203,
    GemShards = 40205,
    Herbs = 50000,
    MedicalIngredients = 60000,
    Bottles = 70000,
    Seeds = 80000,
    Potions = 90000,
    BodyScrolls = 100300,
    NatureScrolls = 100301,
    ArcaneScrolls = 100302,
    DarkScrolls = 100303,
    HolyScrolls = 100304,
    CraftScrolls = 100305,
    BodyElderScrolls = 110400,
    NatureElderScrolls = 110401,
    ArcaneElderScrolls = 110402,
    DarkElderScrolls = 110403,
    HolyElderScrolls = 110404,
    RepairKits = 120000,
    Rations = 130000,
    Pies = 140000,
    Dew = 150000,
    Bags = 160000,
    Gold = 170000,
    Nothing = 180000,
    Bows = 190000,
    VotiveCakes = 200000,
    Shields = 260000,
    TemperingOil = 290000,

    // These stand for one type each, which no row needs to say.
    AlwaysBomb = 210000,
    AlwaysTorch = 220000,
    AlwaysPine = 230000,
    AlwaysSinew = 240000,
    AlwaysUpgradeScroll = 250000,
    AlwaysIron = 270000,
    AlwaysSpringSalt = 280000,
};

}  // namespace vorthane
