/*
 * Holds the numbers and the effect text of every rune in one constant table and hands out rows by
 * rune type. Small helpers build the values, each with the scale of its unit, and spread one or
 * two of them over the three places of a row. A `Wording` then makes the text lines, which point
 * back at those values by index. A line's unit has to suit the helper that made its value, as
 * nothing ties the two together.
 */
#include "rules/tables/rune_table.h"

#include "support/enums.h"
#include "text/runes.h"

namespace vorthane {
namespace {

using enum RuneUnit;

// Written in percent but stored as a fraction: `percent(12, 0.5F)` is 0.12 at level 0 and 0.135 at
// level 3.
constexpr RuneValue percent(float base, float perLevel) {
    return {base, perLevel, 0.01F};
}

// The result is a fraction for each point of hunger: `perHunger(22, 2)` gives 30 * 0.00001 =
// 0.0003 at level 4. Lines that show it need the unit `PercentPerStomach`.
constexpr RuneValue perHunger(float base, float perLevel) {
    return {base, perLevel, 0.00001F};
}

// Used as it stands, with no scaling. Without `perLevel` the number is the same at every level,
// and `RuneValue::at` returns it even for a rune that is not owned, so it says nothing about
// ownership.
constexpr RuneValue points(float base, float perLevel = 0) {
    return {base, perLevel};
}

// Already a fraction, so 0.5 means 50%. It has no growth and, like plain `points`, does not fall
// to 0 below level 0.
constexpr RuneValue fraction(float value) {
    return {value};
}

/// The last value given also stands for those after it.
constexpr std::array<RuneValue, 3> values(RuneValue first, RuneValue second, RuneValue third) {
    return {first, second, third};
}

// Retaliation relies on the repeat: its 0.5 sits at index 1 for the damage line and again at index
// 2 for the critical line.
constexpr auto values(RuneValue first, RuneValue second) {
    return values(first, second, second);
}

constexpr auto values(RuneValue only) {
    return values(only, only);
}

/// The starting runes of three classes have their effects written into the rules that read them.
constexpr auto noValues = values(points(-1));

// The call operator is for values that grow, as its line can also show the next level. `fixed`
// leaves that second text out, for values that stay the same. `valueIndex` must be 0 to 2, the
// places of a row.
struct Wording {
    TextId text;
    TextId textWithNext;

    constexpr RuneLine operator()(int valueIndex = 0, RuneUnit unit = Percent) const {
        return {text, textWithNext, valueIndex, unit};
    }
    constexpr RuneLine fixed(int valueIndex, RuneUnit unit = Percent) const {
        return {text, TextId::None, valueIndex, unit};
    }
};

// A wording fixes neither value nor unit, so it can serve many runes: `damage` shows a percentage
// for `TwoHanded` and a decimal number for `MightOnKill`.
constexpr Wording blessedChance{Text::RuneLineBlessedChance, Text::RuneLineBlessedChanceNext};
constexpr Wording block{Text::RuneLineBlock, Text::RuneLineBlockNext};
constexpr Wording chance{Text::RuneLineChance, Text::RuneLineChanceNext};
constexpr Wording counterDamage{Text::RuneLineCounterDamage, Text::RuneLineCounterDamageNext};
constexpr Wording critical{Text::RuneLineCritical, Text::RuneLineCriticalNext};
constexpr Wording damage{Text::RuneLineDamage, Text::RuneLineDamageNext};
constexpr Wording defence{Text::RuneLineDefence, Text::RuneLineDefenceNext};
constexpr Wording dodge{Text::RuneLineDodge, Text::RuneLineDodgeNext};
constexpr Wording doubleAttack{Text::RuneLineDoubleAttack, Text::RuneLineDoubleAttackNext};
constexpr Wording duration{Text::RuneLineDuration, Text::RuneLineDurationNext};
constexpr Wording energy{Text::RuneLineEnergy, Text::RuneLineEnergyNext};
constexpr Wording energyPerHunger{Text::RuneLineEnergyPerHunger, Text::RuneLineEnergyPerHungerNext};
constexpr Wording healingPerMeal{Text::RuneLineHealingPerMeal, Text::RuneLineHealingPerMealNext};
constexpr Wording hpThreshold{Text::RuneLineHpThreshold, Text::RuneLineHpThresholdNext};
constexpr Wording maxHp{Text::RuneLineMaxHp, Text::RuneLineMaxHpNext};
constexpr Wording momentum{Text::RuneLineMomentum, Text::RuneLineMomentumNext};
constexpr Wording offHandTime{Text::RuneLineOffHandTime, Text::RuneLineOffHandTimeNext};
constexpr Wording repairLoss{Text::RuneLineRepairLoss, Text::RuneLineRepairLossNext};
constexpr Wording restoring{Text::RuneLineRestoring, Text::RuneLineRestoringNext};
constexpr Wording shield{Text::RuneLineShield, Text::RuneLineShieldNext};
constexpr Wording skirmishStrike{Text::RuneLineSkirmishStrike, Text::RuneLineSkirmishStrikeNext};
constexpr Wording stealth{Text::RuneLineStealth, Text::RuneLineStealthNext};
constexpr Wording tiredness{Text::RuneLineTiredness, Text::RuneLineTirednessNext};
constexpr Wording unawareChance{Text::RuneLineUnawareChance, Text::RuneLineUnawareChanceNext};

// For rows that keep a duration without growth as their second value, such as the 20 of
// `Momentum`. Putting another number at index 1 of such a row would show it as a duration.
constexpr RuneLine fixedDuration = duration.fixed(1, Whole);

// Lines need not follow the order of the values: `PinningShot` shows index 1 first. Two lines may
// share a number, as in `PlayDead`, where one value fills all three places. A value may also have
// no line, like the 0.04 of `EnergyOnHit`.
constexpr std::array<RuneRow, runeTypeCount> runeTable{{
    {RuneType::HealingMeal, values(perHunger(22, 2)), {healingPerMeal(0, PercentPerStomach)}},
    {RuneType::TwoHanded, values(percent(12, 0.5F)), {damage()}},
    {RuneType::Retaliation, values(percent(21, 10), fraction(0.5F)), {chance(), damage.fixed(1), critical.fixed(2)}},
    {RuneType::Momentum, values(percent(6, 4.0F / 3), points(20)), {momentum(), fixedDuration}},
    {RuneType::HeavyArmor, values(percent(24, 1)), {defence()}},
    {RuneType::MightOnKill, values(points(30, 2), points(80)), {damage(0, Decimal), fixedDuration}},
    {RuneType::Hardening, values(points(56, 12), points(30)), {defence(0, Decimal), fixedDuration}},

    {RuneType::LightStep, noValues},
    {RuneType::DoubleAttack, values(percent(10, 3), fraction(0.04F)), {doubleAttack(), dodge.fixed(1)}},
    {RuneType::Swordsman, values(percent(12, 0.5F)), {damage()}},
    {RuneType::CounterOnDodge, values(percent(18, 4)), {counterDamage(), chance(1)}},
    {RuneType::Ambush, values(percent(45, 3)), {damage()}},
    {RuneType::CriticalDamage, values(percent(60, 4)), {damage()}},
    {RuneType::ParryFlurry,
     values(points(21, 10), points(10.5F, 5), points(21, 10)),
     {doubleAttack(0, Decimal), offHandTime(1, Decimal), critical(2, Decimal)}},

    {RuneType::EnergyRecovery, noValues},
    {RuneType::FreeSpell, values(percent(18, 4)), {chance()}},
    {RuneType::EnergyOnHit, values(percent(12, 0.5F), fraction(0.04F)), {chance()}},
    {RuneType::Brewer, values(percent(15, 1)), {chance()}},
    {RuneType::KeenAfterSpell, values(points(18, 4), points(60)), {critical(0, Decimal), fixedDuration}},
    {RuneType::MagicCritical, values(percent(45, 3)), {damage()}},
    {RuneType::SpellChain, values(percent(21, 10)), {damage(), critical(1)}},

    {RuneType::SeedEater, values(percent(24, 1), percent(15, 0.25F)), {restoring(), blessedChance(1)}},
    {RuneType::Archer, noValues},
    {RuneType::MightOnGrass, values(points(60, 4), points(20)), {damage(0, Decimal), fixedDuration}},
    {RuneType::RangedAmbush, values(percent(36, 8)), {damage()}},
    {RuneType::SeedShield, values(percent(22.5F, 1.5F), points(50)), {shield(), fixedDuration}},
    {RuneType::Skirmisher,
     values(percent(9, 2), percent(9, 2), fraction(1)),
     {chance.fixed(2), dodge(), skirmishStrike(1)}},
    {RuneType::PinningShot, values(points(20), percent(15, 1)), {chance(1), duration(0, Whole)}},
    {RuneType::MultiShot, values(percent(15, 3)), {chance()}},

    {RuneType::CriticalRate, values(percent(10, 0.6F)), {critical()}},
    {RuneType::Vitality, values(percent(18, 4)), {maxHp()}},
    {RuneType::Damage, values(fraction(0.15F)), {damage()}},
    {RuneType::LightArmor, values(percent(24, 1)), {defence()}},
    {RuneType::HeartyMeal, values(percent(15, 1), percent(4.5F, 0.3F)), {restoring(), tiredness(1)}},
    {RuneType::Repair, values(percent(12, 0.5F), percent(6, 0.25F)), {restoring(), repairLoss(1)}},
    {RuneType::Appraisal, values(percent(9, 2)), {chance()}},
    {RuneType::ParryRate, values(percent(15, 1)), {chance()}},
    {RuneType::BlockRate, values(percent(12, 0.5F)), {block()}},
    {RuneType::Stun, values(percent(14, 7)), {chance()}},

    {RuneType::SkillHaste, values(percent(36, 8)), {chance()}},
    {RuneType::Poison, values(percent(18, 4), percent(36, 8)), {chance(), unawareChance(1)}},
    {RuneType::EnergyMeal, values(perHunger(50, 10)), {energyPerHunger()}},
    {RuneType::EnergyOnAmbush, values(percent(3, 4.0F / 6)), {energy()}},
    {RuneType::Tireless, values(percent(9, 2)), {chance()}},
    {RuneType::PlayDead, values(points(25, 5)), {hpThreshold(0, Whole), stealth(1, Whole)}},
}};

// The lookup below goes by position, so a row out of order or left out has to stop the build.
static_assert(isIndexedBy(runeTable, &RuneRow::type));

}  // namespace

// There is no range check, so `type` must be a real rune with a row. The reference points into the
// constant table and stays valid for the whole run.
const RuneRow& runeRow(RuneType type) {
    return runeTable[toIndex(type)];
}

}  // namespace vorthane
