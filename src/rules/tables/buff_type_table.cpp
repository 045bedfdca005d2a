/*
 * Holds the fixed facts about each buff type: its name, its icon and whether it counts as a
 * debuff. The rows are constant data laid out by enumerator, so a lookup is a plain index and not
 * a search. That makes the order of the rows part of the contract with `BuffType`, and a
 * compile-time assertion guards it. `buffTypeRow` hands out references into this one array, which
 * live as long as the program.
 */
#include "rules/tables/buff_type_table.h"

#include <array>

#include "support/enums.h"
#include "text/buffs.h"

namespace vorthane {
namespace {

using enum BuffType;

// Rows follow the order of the enumerators, so a new buff type needs its row at the matching
// place. Members left out keep the defaults of `BuffTypeRow`: `Focus` has no name, no icon and is
// not a debuff. The members are independent of one another. `Root` is a debuff with neither name
// nor icon, and `DoubleStrike` has an icon but no name, so it is shown without being announced.
// The types ending in 2 have rows of their own and inherit nothing from their namesakes. The
// doubled braces are needed: the outer pair is for `std::array`, the inner pair for the array
// inside it.
constexpr std::array<BuffTypeRow, buffTypeCount> rows{{
    {.type = Stun, .name = Text::BuffStun, .icon = Text::BuffStunIcon, .debuff = true},
    {.type = Frozen, .name = Text::BuffFrozen, .icon = Text::BuffFrozenIcon, .debuff = true},
    {.type = Sleep, .name = Text::BuffSleep, .icon = Text::BuffSleepIcon, .debuff = true},
    {.type = Root, .debuff = true},
    {.type = Slow, .name = Text::BuffSlow, .icon = Text::BuffSlowIcon, .debuff = true},
    {.type = Madness, .name = Text::BuffMadness, .icon = Text::BuffMadnessIcon, .debuff = true},
    {.type = Shaken, .name = Text::BuffShaken, .icon = Text::BuffShakenIcon, .debuff = true},
    {.type = ThornRoot, .name = Text::BuffThornRoot, .icon = Text::BuffThornRootIcon, .debuff = true},
    {.type = Firefly, .name = Text::BuffFirefly, .icon = Text::BuffFireflyIcon},
    {.type = Burning, .name = Text::BuffBurning, .icon = Text::BuffBurningIcon, .debuff = true},
    {.type = Poison, .name = Text::BuffPoison, .icon = Text::BuffPoisonIcon, .debuff = true},
    {.type = Bleeding, .debuff = true},
    {.type = AttackHaste, .name = Text::BuffAttackHaste, .icon = Text::BuffAttackHasteIcon},
    {.type = Swiftness, .name = Text::BuffSwiftness, .icon = Text::BuffSwiftnessIcon},
    {.type = Might, .name = Text::BuffMight, .icon = Text::BuffMightIcon},
    {.type = ArcaneMight, .name = Text::BuffArcaneMight, .icon = Text::BuffArcaneMightIcon},
    {.type = Blindness, .name = Text::BuffBlindness, .icon = Text::BuffBlindnessIcon, .debuff = true},
    {.type = ElementWard, .name = Text::BuffElementWard, .icon = Text::BuffElementWardIcon},
    {.type = DebuffWard, .name = Text::BuffDebuffWard, .icon = Text::BuffDebuffWardIcon},
    {.type = Armour, .name = Text::BuffArmour, .icon = Text::BuffArmourIcon},
    {.type = Evasion, .name = Text::BuffEvasion, .icon = Text::BuffEvasionIcon},
    {.type = Shield, .name = Text::BuffShield, .icon = Text::BuffShieldIcon},
    {.type = Invulnerability, .name = Text::BuffInvulnerability, .icon = Text::BuffInvulnerabilityIcon},
    {.type = Levitation, .name = Text::BuffLevitation, .icon = Text::BuffLevitationIcon},
    {.type = Regeneration, .name = Text::BuffRegeneration, .icon = Text::BuffRegenerationIcon},
    {.type = Invisibility, .name = Text::BuffInvisibility, .icon = Text::BuffInvisibilityIcon},
    {.type = Clairvoyance, .name = Text::BuffClairvoyance, .icon = Text::BuffClairvoyanceIcon},
    {.type = Fortune, .name = Text::BuffFortune, .icon = Text::BuffFortuneIcon},
    {.type = StatChange, .name = Text::BuffStatChange, .icon = Text::BuffStatChangeIcon, .debuff = true},
    {.type = DelayedBlast},
    {.type = Might2, .name = Text::BuffMight2, .icon = Text::BuffMight2Icon},
    {.type = Clairvoyance2, .name = Text::BuffClairvoyance2, .icon = Text::BuffClairvoyance2Icon},
    {.type = Focus},
    {.type = Perception},
    {.type = WindWalk, .name = Text::BuffWindWalk, .icon = Text::BuffWindWalkIcon},
    {.type = Evasion2, .name = Text::BuffEvasion2, .icon = Text::BuffEvasion2Icon},
    {.type = Armour2, .name = Text::BuffArmour2, .icon = Text::BuffArmour2Icon},
    {.type = Weakness, .name = Text::BuffWeakness, .icon = Text::BuffWeaknessIcon, .debuff = true},
    {.type = AttackHaste2, .name = Text::BuffAttackHaste2, .icon = Text::BuffAttackHaste2Icon},
    {.type = ElementWard2, .name = Text::BuffElementWard2, .icon = Text::BuffElementWard2Icon},
    {.type = Sleep2, .name = Text::BuffSleep2, .icon = Text::BuffSleep2Icon, .debuff = true},
    {.type = FarSight},
    {.type = Poison2, .name = Text::BuffPoison2, .icon = Text::BuffPoison2Icon, .debuff = true},
    {.type = Shield2, .name = Text::BuffShield2, .icon = Text::BuffShield2Icon},
    {.type = Burning2, .name = Text::BuffBurning2, .icon = Text::BuffBurning2Icon, .debuff = true},
    {.type = Invisibility2, .name = Text::BuffInvisibility2, .icon = Text::BuffInvisibility2Icon},
    {.type = TimeStop, .name = Text::BuffTimeStop, .icon = Text::BuffTimeStopIcon},
    {.type = Madness2, .name = Text::BuffMadness2, .icon = Text::BuffMadness2Icon, .debuff = true},
    {.type = Fear, .name = Text::BuffFear, .icon = Text::BuffFearIcon, .debuff = true},
    {.type = Invulnerability2, .name = Text::BuffInvulnerability2, .icon = Text::BuffInvulnerability2Icon},
    {.type = Silence, .debuff = true},
    {.type = Torch},
    {.type = Injury, .name = Text::BuffInjury, .icon = Text::BuffInjuryIcon, .debuff = true},
    {.type = Root2, .name = Text::BuffRoot2, .icon = Text::BuffRoot2Icon, .debuff = true},
    {.type = GuardStance},
    {.type = CriticalGuard},
    {.type = Weakness2, .name = Text::BuffWeakness2, .icon = Text::BuffWeakness2Icon, .debuff = true},
    {.type = Block},
    {.type = Sunder, .debuff = true},
    {.type = KeenEdge},
    {.type = Exposed, .name = Text::BuffExposed, .icon = Text::BuffExposedIcon, .debuff = true},
    {.type = Skill1Charging},
    {.type = Skill1Ready},
    {.type = Riposte},
    {.type = Skill2Charging},
    {.type = Skill2Ready},
    {.type = Frenzy},
    {.type = DoubleStrike, .icon = Text::BuffDoubleStrikeIcon},
    {.type = OffHandStrike, .icon = Text::BuffOffHandStrikeIcon},
    {.type = ShieldedWard, .name = Text::BuffShieldedWard, .icon = Text::BuffShieldedWardIcon},
    {.type = Block2},
}};

// The array's size is fixed by `buffTypeCount`, so too many rows fail to compile, but too few
// would leave default rows at the end with type `None`. Comparing each row's `type` with its place
// catches that, as well as two rows in the wrong order. Without this check a swap would go
// unnoticed and one buff would appear under another's name and icon.
static_assert(isIndexedBy(rows, &BuffTypeRow::type));

}  // namespace

// Callers may keep the reference, since the rows are never changed or destroyed while the program
// runs. `BuffType::None` has no row in the table, so a caller that may hold it has to test for it
// first.
const BuffTypeRow& buffTypeRow(BuffType type) {
    // This index is not bounds-checked, unlike the `at` used for the appearances. A value outside
    // the enumerators would read past the array, so the precondition in the header has to be met
    // by the caller.
    return rows[toIndex(type)];
}

}  // namespace vorthane
