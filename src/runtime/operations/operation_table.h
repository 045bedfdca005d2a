#pragma once

#include <cstdint>

#include "runtime/operations/operation_id.h"

namespace vorthane {

/// What a row of the operation table does, and what its parameters mean.
///
/// "The creature" stands on the target cell and "the level" is the user's level in the spell. A row that lacks the
/// creature, user or item that it needs does nothing.
enum class ItemOperationType : std::int32_t {
    None = -1,

    // Control. The parameters that are run name other rows.
    Sequence = 3,           ///< Runs p1 to p4.
    ByBlessing = 4,         ///< Runs p1, and then p2 for a cursed item; only p3 for a blessed one.
    Chance = 5,             ///< Runs p1 in p2 of a hundred cases and p3 in p4 of them.
    AimAtCreature = 23,     ///< Asks the player for a creature, then runs p1.
    SpellChance = 24,       ///< Runs p1 in p2 + level of a hundred cases, else p3. For the hero only.
    Area = 27,              ///< Runs p1 on every cell within p2, from the outside in.
    ByAllegiance = 28,      ///< Runs p1 for an enemy of the hero, else p2.
    GrowingArea = 29,       ///< An area of radius p2 + level / p3.
    Repeat = 30,            ///< Runs p1, p2 times.
    AimAtCell = 31,         ///< Asks the player for a visible cell, then runs p1.
    OthersInSight = 33,     ///< Runs p1 on every visible cell but the user's.
    AllInSight = 34,        ///< Runs p1 on every visible cell.
    GrowingRepeat = 47,     ///< Runs p1, p2 + level times.
    ByRank = 59,            ///< Runs p1 for a boss, else p2.
    ByFooting = 60,         ///< Runs p1 for a creature that walks, else p2.
    SteepSpellChance = 92,  ///< As `SpellChance`, with four points for each level.

    // The hero's needs and stats. These need the hero on the cell and add or remove p1.
    Feed = 2,
    Energise = 9,  ///< Per cent of the maximum.
    Refresh = 11,
    Experience = 12,
    RaiseRandomStat = 13,
    RaiseStrength = 16,
    RaiseDexterity = 17,
    RaiseIntelligence = 18,
    RaiseStamina = 90,
    RaiseLuck = 91,

    // These reach the hero wherever it stands.
    SpellFeed = 37,      ///< Six points of hunger for each of p1 + level.
    PrayerHeal = 39,     ///< A random share of the maximum that grows with p1 and the level.
    PrayerRefresh = 41,  ///< The same for tiredness.
    SiphonEnergy = 73,   ///< Turns p1 to p2 of the creature's hit points into the hero's energy.
    AbsorbBlow = 74,     ///< Pays energy to halve the blow and wound the creature.
    MirrorImage = 75,    ///< Makes the blow being taken leave a mirror image.
    UncurseOne = 93,

    // Healing, buffs and cures.
    Heal = 6,  ///< p1 per cent of the maximum.
    Buff = 7,  ///< Type p1 for p2 action points, with value p3 and a tick every p4.
    CureAll = 8,
    CureOne = 21,
    SpellHeal = 25,  ///< p1 per cent of the hero's healing power.
    Dispel = 42,     ///< Removes the helpful buffs.
    UncurseAll = 58,
    DrainLife = 71,       ///< The user heals by part of the blow.
    BuffAndFlinch = 77,   ///< As `Buff`, and the creature flinches.
    UserBuff = 78,        ///< As `Buff`, but only with a user.
    Dew = 79,             ///< As many drops as the item's level.
    RemoveUserBuff = 82,  ///< Type p1.
    KillUser = 88,

    // Damage. p2 is the damage type and p3 the source unless said otherwise.
    RandomDamage = 10,  ///< Up to p1 + the hero's level, from nobody.
    ShareDamage = 20,   ///< p1 per cent of the maximum hit points, from the surroundings.
    SourcedShareDamage = 54,
    SpellDamage = 55,      ///< p1 per cent of the user's spell damage; a user that hits itself does not flinch.
    AreaSpellDamage = 57,  ///< The same, but everyone flinches.
    DepthDamage = 64,      ///< The floor index + p1, from nobody.
    HalfDepthDamage = 65,
    EnchantDamage = 69,  ///< Up to (tier / p2 + p1) for each of the item's levels; type p3, source p4.
    Doom = 70,           ///< Makes the blow fatal.
    EnchantShock = 76,   ///< As `EnchantDamage`, never fatal, and then conducted through water.
    BlastDamage = 86,    ///< Grows with the square of the depth.
    WeaponDamage = 89,   ///< One of the user's blows.

    // Gases of strength p1.
    PoisonGas = 15,
    SleepGas = 19,
    DecayCloud = 36,  ///< Poison gas, after p2 per cent of the user's spell damage.
    Fire = 61,
    RegenerationGas = 62,
    InvulnerabilityGas = 63,
    StunGas = 66,

    // Structures and items.
    CreateStructure = 0,  ///< Kind p1.
    TransformItem = 1,    ///< Into type p1.
    GrowPlant = 26,       ///< Kind p1, with a chance that grows with the level.
    Light = 32,           ///< Radius p1 + level.
    DropItem = 43,        ///< A new item of type p1.
    Disarm = 84,
    RaiseStructure = 85,  ///< Kind p2, on some visible arena cell.
    Demolish = 87,        ///< What item type p1 does to doors, barricades and rubble.
    FreezeMeat = 94,

    // Movement. Where p1 is a range, the level adds to it.
    Levitate = 14,      ///< Lifts everyone within p2, and runs row p1 where each lands.
    Blink = 44,         ///< The user moves to the cell; range p1.
    Banish = 45,        ///< The creature moves to any free cell; range p1.
    KnockBack = 46,     ///< Range p1. With p2 = 1 and no creature, the user takes the items on the cell.
    FadeTeleport = 67,  ///< With p1 = 1 far from the hero but in sight (p2 = 1: on arena cells), else within a walk.
    SlideBack = 72,     ///< A knock-back that also ends the creature's action.

    // Summons.
    SummonAlly = 35,      ///< Kind p3 for p1 + level x p2 action points; the ally then runs row p4.
    SummonMonsters = 68,  ///< p1 of kind p2 (-1: any that suits the floor), from ring p3 outward.

    // Popups.
    PickUpgrade = 48,
    PickSpellUpgrade = 49,
    PickWeaponToEnchant = 50,
    PickArmourToEnchant = 51,
    PickItemToIdentify = 52,
    PickItemToUncurse = 53,
};

/// One step of an effect. Rows name each other in their parameters, so an effect is a small tree of rows.
struct ItemOperation {
    static constexpr int unset = -1;

    ItemOperationType type = ItemOperationType::None;
    int p1 = unset;
    int p2 = unset;
    int p3 = unset;
    int p4 = unset;

    friend constexpr bool operator==(const ItemOperation&, const ItemOperation&) = default;
};

inline constexpr int operationCount = 708;

constexpr bool isValid(OperationId id) {
    return id > OperationId::None && static_cast<int>(id) < operationCount;
}

/// The row of an id, which must be valid. The rows between effects have the type `None`.
const ItemOperation& operationRow(OperationId id);

}  // namespace vorthane
