/*
 * Gives the kind, the wording and the wearing threshold of an item option, whether it is an
 * accessory option or the effect of a rune. The table is constant data, and the option's index is
 * its position there, so a lookup is a single array access without a search. That works only while
 * rows and enumerators stand in the same order, which an assertion checks during the build. The
 * rows are never copied on the way out: callers get a reference into static storage that stays
 * good for the whole run.
 */
#include "rules/tables/item_option_table.h"

#include <array>

#include "support/enums.h"
#include "text/item_options.h"
#include "text/runes.h"

namespace vorthane {
namespace {

using enum ItemBuffKind;

/// Stops a ring from being slipped on for the one blow that it helps.
constexpr int warmUp = 30;

// Rows follow the order of ItemBuff, not that of the kinds. The kinds therefore do not form
// unbroken runs: RuneSkillHaste is a WarriorRune row that comes after a block of CommonRune rows,
// and MinorMagicDamage is Rollable but comes after the runes. Code that wants one kind must test
// the kind field of each row rather than take a range of positions. A row without a fifth value
// gets the threshold 0, so it asks for no time worn. The rows with warmUp are all of kind Base,
// but not each Base row has it: Discount and Luck, for instance, do without.
constexpr std::array<ItemBuffRow, itemBuffCount> itemBuffTable{{
    {ItemBuff::MagicDamage, Base, Text::OptionMagicDamage, Text::OptionMagicDamageDescription, warmUp},
    {ItemBuff::EnergySaving, Base, Text::OptionEnergySaving, Text::OptionEnergySavingDescription, warmUp},
    {ItemBuff::ElementalWard, Base, Text::OptionElementalWard, Text::OptionElementalWardDescription, warmUp},
    {ItemBuff::Discount, Base, Text::OptionDiscount, Text::OptionDiscountDescription},
    {ItemBuff::HiddenObjectAlert, Base, Text::OptionHiddenObjectAlert, Text::OptionHiddenObjectAlertDescription},
    {ItemBuff::SlowHunger, Base, Text::OptionSlowHunger, Text::OptionSlowHungerDescription, warmUp},
    {ItemBuff::DoubleAttack, Base, Text::OptionDoubleAttack, Text::OptionDoubleAttackDescription},
    {ItemBuff::Luck, Base, Text::OptionLuck, Text::OptionLuckDescription},
    {ItemBuff::Accuracy, Base, Text::OptionAccuracy, Text::OptionAccuracyDescription, warmUp},
    {ItemBuff::Strength, Base, Text::OptionStrength, Text::OptionStrengthDescription},
    {ItemBuff::CriticalDamage, Base, Text::OptionCriticalDamage, Text::OptionCriticalDamageDescription, warmUp},
    {ItemBuff::Fleetness, Base, Text::OptionFleetness, Text::OptionFleetnessDescription},
    {ItemBuff::Reflect, Base, Text::OptionReflect, Text::OptionReflectDescription, warmUp},
    {ItemBuff::Barrier, Base, Text::OptionBarrier, Text::OptionBarrierDescription},
    {ItemBuff::Stealth, Base, Text::OptionStealth, Text::OptionStealthDescription, warmUp},
    {ItemBuff::Damage, Rollable, Text::OptionDamage, Text::OptionDamageDescription},
    {ItemBuff::CriticalRate, Rollable, Text::OptionCriticalRate, Text::OptionCriticalRateDescription},
    {ItemBuff::MinorCriticalDamage, Rollable, Text::OptionMinorCriticalDamage,
     Text::OptionMinorCriticalDamageDescription},
    {ItemBuff::StunOnCritical, Rollable, Text::OptionStunOnCritical, Text::OptionStunOnCriticalDescription},
    {ItemBuff::Dodge, Rollable, Text::OptionDodge, Text::OptionDodgeDescription},
    {ItemBuff::DamageAfterDodge, Rollable, Text::OptionDamageAfterDodge, Text::OptionDamageAfterDodgeDescription},
    {ItemBuff::BlockRate, Rollable, Text::OptionBlockRate, Text::OptionBlockRateDescription},
    {ItemBuff::CounterOnBlock, Rollable, Text::OptionCounterOnBlock, Text::OptionCounterOnBlockDescription},
    {ItemBuff::EnergyOnBlock, Rollable, Text::OptionEnergyOnBlock, Text::OptionEnergyOnBlockDescription},
    {ItemBuff::HealOnBlock, Rollable, Text::OptionHealOnBlock, Text::OptionHealOnBlockDescription},
    {ItemBuff::DamageAfterBlock, Rollable, Text::OptionDamageAfterBlock, Text::OptionDamageAfterBlockDescription},
    {ItemBuff::CriticalAfterBlock, Rollable, Text::OptionCriticalAfterBlock, Text::OptionCriticalAfterBlockDescription},
    {ItemBuff::BlockWhenWounded, Rollable, Text::OptionBlockWhenWounded, Text::OptionBlockWhenWoundedDescription},
    {ItemBuff::AmbushDamage, Rollable, Text::OptionAmbushDamage, Text::OptionAmbushDamageDescription},
    {ItemBuff::EvasionAfterAmbush, Rollable, Text::OptionEvasionAfterAmbush, Text::OptionEvasionAfterAmbushDescription},
    {ItemBuff::ExposeOnDoubleAttack, Rollable, Text::OptionExposeOnDoubleAttack,
     Text::OptionExposeOnDoubleAttackDescription},
    {ItemBuff::DoubleAttackDamage, Rollable, Text::OptionDoubleAttackDamage, Text::OptionDoubleAttackDamageDescription},
    {ItemBuff::DamageWhenFed, Rollable, Text::OptionDamageWhenFed, Text::OptionDamageWhenFedDescription},
    {ItemBuff::CriticalWhenStarving, Rollable, Text::OptionCriticalWhenStarving,
     Text::OptionCriticalWhenStarvingDescription},
    {ItemBuff::ParryRate, Rollable, Text::OptionParryRate, Text::OptionParryRateDescription},
    {ItemBuff::StrongParry, Rollable, Text::OptionStrongParry, Text::OptionStrongParryDescription},
    {ItemBuff::WeakenOnParry, Rollable, Text::OptionWeakenOnParry, Text::OptionWeakenOnParryDescription},
    {ItemBuff::SpellLevelWhenHit, Rollable, Text::OptionSpellLevelWhenHit, Text::OptionSpellLevelWhenHitDescription},
    {ItemBuff::DiscountAfterSpell, Rollable, Text::OptionDiscountAfterSpell, Text::OptionDiscountAfterSpellDescription},
    {ItemBuff::GuardAfterSpell, Rollable, Text::OptionGuardAfterSpell, Text::OptionGuardAfterSpellDescription},
    {ItemBuff::EnergyOnHit, Rollable, Text::OptionEnergyOnHit, Text::OptionEnergyOnHitDescription},
    {ItemBuff::RangedDamage, Rollable, Text::OptionRangedDamage, Text::OptionRangedDamageDescription},
    {ItemBuff::RangedKnockBack, Rollable, Text::OptionRangedKnockBack, Text::OptionRangedKnockBackDescription},
    {ItemBuff::RangedLifeSteal, Rollable, Text::OptionRangedLifeSteal, Text::OptionRangedLifeStealDescription},
    {ItemBuff::RangedAmbushSlow, Rollable, Text::OptionRangedAmbushSlow, Text::OptionRangedAmbushSlowDescription},
    {ItemBuff::OffHandRate, Rollable, Text::OptionOffHandRate, Text::OptionOffHandRateDescription},
    {ItemBuff::MinorElementalWard, Rollable, Text::OptionMinorElementalWard, Text::OptionMinorElementalWardDescription},
    {ItemBuff::RuneHealingMeal, WarriorRune, Text::RuneHealingMeal, Text::RuneHealingMealDescription},
    {ItemBuff::RuneTwoHanded, WarriorRune, Text::RuneTwoHanded, Text::RuneTwoHandedDescription},
    {ItemBuff::RuneRetaliation, WarriorRune, Text::RuneRetaliation, Text::RuneRetaliationDescription},
    {ItemBuff::RuneMomentum, WarriorRune, Text::RuneMomentum, Text::RuneMomentumDescription},
    {ItemBuff::RuneHeavyArmor, WarriorRune, Text::RuneHeavyArmor, Text::RuneHeavyArmorDescription},
    {ItemBuff::RuneMightOnKill, WarriorRune, Text::RuneMightOnKill, Text::RuneMightOnKillDescription},
    {ItemBuff::RuneHardening, WarriorRune, Text::RuneHardening, Text::RuneHardeningDescription},
    {ItemBuff::RuneLightStep, ThiefRune, Text::RuneLightStep, Text::RuneLightStepDescription},
    {ItemBuff::RuneDoubleAttack, ThiefRune, Text::RuneDoubleAttack, Text::RuneDoubleAttackDescription},
    {ItemBuff::RuneSwordsman, ThiefRune, Text::RuneSwordsman, Text::RuneSwordsmanDescription},
    {ItemBuff::RuneCounterOnDodge, ThiefRune, Text::RuneCounterOnDodge, Text::RuneCounterOnDodgeDescription},
    {ItemBuff::RuneAmbush, ThiefRune, Text::RuneAmbush, Text::RuneAmbushDescription},
    {ItemBuff::RuneCriticalDamage, ThiefRune, Text::RuneCriticalDamage, Text::RuneCriticalDamageDescription},
    {ItemBuff::RuneParryFlurry, ThiefRune, Text::RuneParryFlurry, Text::RuneParryFlurryDescription},
    {ItemBuff::RuneEnergyRecovery, MageRune, Text::RuneEnergyRecovery, Text::RuneEnergyRecoveryDescription},
    {ItemBuff::RuneFreeSpell, MageRune, Text::RuneFreeSpell, Text::RuneFreeSpellDescription},
    {ItemBuff::RuneEnergyOnHit, MageRune, Text::RuneEnergyOnHit, Text::RuneEnergyOnHitDescription},
    {ItemBuff::RuneBrewer, MageRune, Text::RuneBrewer, Text::RuneBrewerDescription},
    {ItemBuff::RuneKeenAfterSpell, MageRune, Text::RuneKeenAfterSpell, Text::RuneKeenAfterSpellDescription},
    {ItemBuff::RuneMagicCritical, MageRune, Text::RuneMagicCritical, Text::RuneMagicCriticalDescription},
    {ItemBuff::RuneSpellChain, MageRune, Text::RuneSpellChain, Text::RuneSpellChainDescription},
    {ItemBuff::RuneSeedEater, HunterRune, Text::RuneSeedEater, Text::RuneSeedEaterDescription},
    {ItemBuff::RuneArcher, HunterRune, Text::RuneArcher, Text::RuneArcherDescription},
    {ItemBuff::RuneMightOnGrass, HunterRune, Text::RuneMightOnGrass, Text::RuneMightOnGrassDescription},
    {ItemBuff::RuneRangedAmbush, HunterRune, Text::RuneRangedAmbush, Text::RuneRangedAmbushDescription},
    {ItemBuff::RuneSeedShield, HunterRune, Text::RuneSeedShield, Text::RuneSeedShieldDescription},
    {ItemBuff::RuneSkirmisher, HunterRune, Text::RuneSkirmisher, Text::RuneSkirmisherDescription},
    {ItemBuff::RunePinningShot, HunterRune, Text::RunePinningShot, Text::RunePinningShotDescription},
    {ItemBuff::RuneMultiShot, HunterRune, Text::RuneMultiShot, Text::RuneMultiShotDescription},
    {ItemBuff::RuneCriticalRate, CommonRune, Text::RuneCriticalRate, Text::RuneCriticalRateDescription},
    {ItemBuff::RuneVitality, CommonRune, Text::RuneVitality, Text::RuneVitalityDescription},
    {ItemBuff::RuneDamage, CommonRune, Text::RuneDamage, Text::RuneDamageDescription},
    {ItemBuff::RuneLightArmor, CommonRune, Text::RuneLightArmor, Text::RuneLightArmorDescription},
    {ItemBuff::RuneHeartyMeal, CommonRune, Text::RuneHeartyMeal, Text::RuneHeartyMealDescription},
    {ItemBuff::RuneRepair, CommonRune, Text::RuneRepair, Text::RuneRepairDescription},
    {ItemBuff::RuneAppraisal, CommonRune, Text::RuneAppraisal, Text::RuneAppraisalDescription},
    {ItemBuff::RuneParryRate, CommonRune, Text::RuneParryRate, Text::RuneParryRateDescription},
    {ItemBuff::RuneBlockRate, CommonRune, Text::RuneBlockRate, Text::RuneBlockRateDescription},
    {ItemBuff::RuneStun, CommonRune, Text::RuneStun, Text::RuneStunDescription},
    {ItemBuff::RuneSkillHaste, WarriorRune, Text::RuneSkillHaste, Text::RuneSkillHasteDescription},
    {ItemBuff::RunePoison, ThiefRune, Text::RunePoison, Text::RunePoisonDescription},
    {ItemBuff::RuneEnergyMeal, MageRune, Text::RuneEnergyMeal, Text::RuneEnergyMealDescription},
    {ItemBuff::RuneEnergyOnAmbush, HunterRune, Text::RuneEnergyOnAmbush, Text::RuneEnergyOnAmbushDescription},
    {ItemBuff::RuneTireless, CommonRune, Text::RuneTireless, Text::RuneTirelessDescription},
    {ItemBuff::RunePlayDead, CommonRune, Text::RunePlayDead, Text::RunePlayDeadDescription},
    {ItemBuff::MinorMagicDamage, Rollable, Text::OptionMinorMagicDamage, Text::OptionMinorMagicDamageDescription},
    {ItemBuff::AmbushCritical, Rollable, Text::OptionAmbushCritical, Text::OptionAmbushCriticalDescription},
    {ItemBuff::RangedHex, Rollable, Text::OptionRangedHex, Text::OptionRangedHexDescription},
    {ItemBuff::StunOnHit, Rollable, Text::OptionStunOnHit, Text::OptionStunOnHitDescription},
}};

// Ties each row's position to its option, since the lookup below trusts the position alone.
// ElementalWard sits at 2 and Discount at 3; were the two rows swapped without this check, a
// lookup of Discount would return the ward's texts and its threshold of 30, while the ward would
// lose its threshold. A new enumerator therefore needs its row at the matching place, not merely
// somewhere in the list. Only the option field is named here: a wrong kind, text or threshold in a
// row still builds. The array's size does not reveal a forgotten row either, as missing trailing
// rows are filled with zero values.
static_assert(isIndexedBy(itemBuffTable, &ItemBuffRow::option));

}  // namespace

// The option must be one that has a row. ItemBuff::None has none, yet it is the default of
// ItemRow::defaultOption, so a caller that starts from an item's row has to rule it out before
// asking. The result refers to the table itself, so it may be kept, and two lookups of the same
// option give the same address.
const ItemBuffRow& itemBuffRow(ItemBuff option) {
    // The subscript does no range check, unlike the `at` in itemRow, so an index outside the table
    // is undefined behaviour rather than an exception. For MagicDamage the index is 0, the first
    // row; for Discount it is 3, the fourth.
    return itemBuffTable[toIndex(option)];
}

}  // namespace vorthane
