/*
 * Describes every skill of heroes and monsters in one constant table and looks rows up by id. A
 * row names just what differs from the defaults of `SkillRow`. The weapon skills all have a
 * cooldown of 60 and cost 25 energy, the class skills 100 and 35, while the two follow-ups and the
 * skills from Hex onwards name neither. Rows must stand in the order of `SkillId`, which is
 * checked at compile time, because the lookup goes by position. Within a row the fields must
 * follow their order in `SkillRow`, or the initialiser does not compile.
 */
#include "rules/tables/skill_table.h"

#include <array>

#include "support/enums.h"
#include "text/skills.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

// Effects that several skills share are named once, so changing a string here changes each skill
// that uses it. This one serves Earthshaker and the monsters' Ground Slam. Both shake the map and
// play the same sound, but Earthshaker alone sets `effectAtTarget`. The views point at string
// literals, which live as long as the program, so rows can be copied without care for who owns the
// text.
constexpr std::string_view groundSlamEffect = "effect_Ground_Atk_ground.csb";
// Used by Flash Bang, which also sets `effectEndsAction`, as Ice Storm does. That flag belongs to
// the skill's row and not to the effect, so another skill that takes this effect has to set it for
// itself.
constexpr std::string_view flashEffect = "effect_FlashBang_ground.csb";
// Shared by the class skill Ice Storm and by Frost Burst, with the same sound. Just Ice Storm
// shakes the map and sets `effectEndsAction`, and its radius is 3 against 2 for Frost Burst, so
// the two rows cannot stand in for each other.
constexpr std::string_view iceStormEffect = "effect_IceStorm_ground.csb";
// Shared by Hex and by Call Shard, Vanish, Call Shades and Call Footman. The last four are marked
// `magical` and play the monsters' casting sound, while Hex is not marked and plays the sound of
// the circle itself. The effect therefore does not tell whether a skill counts as magical: Call
// Embers and Blink are magical and name no effect at all.
constexpr std::string_view castCircleEffect = "effect_CastMagicSuare_ground.csb";
// Frenzy is the one skill here that shows it. Fury and Rage name neither an effect nor a sound and
// keep the defaults.
constexpr std::string_view buffEffect = "effect_Buff_ground.csb";
// For Fire Nova, whose radius of 2 is set in its row. The effect name carries no size, so changing
// the radius leaves the effect as it is.
constexpr std::string_view explosionEffect = "effect_FireballBoom_ground.csb";

// The radius of Volley, set far above the 1 to 3 of the other skills that name one. It is an
// ordinary number to whatever reads `radius`, so code that walks over the area should limit it to
// the map first and not visit 10000 cells in each direction. It has nothing to do with the
// function `everywhere` of the item tables, which spreads a drop weight over the depths.
constexpr int everywhere = 10000;

// clang-format off
constexpr std::array<SkillRow, skillCount> skillTable{{
    {.id = SkillId::VitalStrike, .name = Text::SkillVitalStrike, .description = Text::SkillVitalStrikeDescription,
     .group = SkillGroup::Weapon, .damageFactor = 2.7F, .icon = Text::SkillVitalStrikeIcon, .cooldown = 60,
     .energy = 25},
    {.id = SkillId::TripleSlash, .name = Text::SkillTripleSlash, .description = Text::SkillTripleSlashDescription,
     .group = SkillGroup::Weapon, .blows = 3, .icon = Text::SkillTripleSlashIcon, .cooldown = 60, .energy = 25},
    {.id = SkillId::CrushingBlow, .name = Text::SkillCrushingBlow, .description = Text::SkillCrushingBlowDescription,
     .group = SkillGroup::Weapon, .operation = OperationId::CrushingBlow, .damageFactor = 1.5F,
     .icon = Text::SkillCrushingBlowIcon, .cooldown = 60, .energy = 25},
    {.id = SkillId::Flurry, .name = Text::SkillFlurry, .description = Text::SkillFlurryDescription,
     .group = SkillGroup::Weapon, .operation = OperationId::Flurry, .speed = 0.5F, .damageFactor = 1.2F, .blows = 4,
     .icon = Text::SkillFlurryIcon, .cooldown = 60, .energy = 25},
    {.id = SkillId::Whirlwind, .name = Text::SkillWhirlwind, .description = Text::SkillWhirlwindDescription,
     .group = SkillGroup::Weapon, .radius = 1, .damageFactor = 1.5F, .blows = 2, .icon = Text::SkillWhirlwindIcon,
     .cooldown = 60, .energy = 25},
    {.id = SkillId::FinishingBlow, .name = Text::SkillFinishingBlow,
     .description = Text::SkillFinishingBlowDescription,
     .group = SkillGroup::FollowUp, .blows = 0},
    {.id = SkillId::ShieldBash, .name = Text::SkillShieldBash, .description = Text::SkillShieldBashDescription,
     .group = SkillGroup::FollowUp, .operation = OperationId::ShieldBash, .blows = 0},
    {.id = SkillId::Earthshaker, .name = Text::SkillEarthshaker, .description = Text::SkillEarthshakerDescription,
     .group = SkillGroup::Class, .operation = OperationId::Earthshaker, .radius = 1, .damageFactor = 1.5F,
     .icon = Text::SkillEarthshakerIcon, .cooldown = 100, .energy = 35, .shakesMap = true,
     .areaEffect = groundSlamEffect, .sound = Text::GroundSlamSound, .effectAtTarget = true},
    {.id = SkillId::FlashBang, .name = Text::SkillFlashBang, .description = Text::SkillFlashBangDescription,
     .group = SkillGroup::Class, .operation = OperationId::FlashBang, .radius = 3, .damageFactor = 1.2F,
     .icon = Text::SkillFlashBangIcon, .cooldown = 100, .energy = 35, .areaEffect = flashEffect,
     .sound = Text::FlameBurstSound, .effectEndsAction = true},
    {.id = SkillId::IceStorm, .name = Text::SkillIceStorm, .description = Text::SkillIceStormDescription,
     .group = SkillGroup::Class, .operation = OperationId::IceStorm, .radius = 3, .damageFactor = 1.2F,
     .icon = Text::SkillIceStormIcon, .cooldown = 100, .energy = 35, .shakesMap = true, .areaEffect = iceStormEffect,
     .sound = Text::IceStormSound, .effectEndsAction = true},
    {.id = SkillId::FrostRing, .name = Text::SkillFrostRing, .description = Text::SkillFrostRingDescription,
     .group = SkillGroup::Class, .operation = OperationId::FrostRing, .radius = 2, .damageFactor = 1.2F,
     .cooldown = 100,
     .energy = 35},
    {.id = SkillId::Volley, .name = Text::SkillVolley, .description = Text::SkillVolleyDescription,
     .group = SkillGroup::Class, .radius = everywhere, .damageFactor = 1.2F, .icon = Text::SkillVolleyIcon,
     .cooldown = 100, .energy = 35},
    {.id = SkillId::Hex, .name = Text::SkillHex, .description = Text::SkillHexDescription,
     .operation = OperationId::Hex, .areaEffect = castCircleEffect, .sound = Text::CastCircleSound},
    {.id = SkillId::VenomBite, .name = Text::SkillVenomBite, .description = Text::SkillVenomBiteDescription,
     .operation = OperationId::VenomBite},
    {.id = SkillId::FoulCloud, .name = Text::SkillFoulCloud, .description = Text::SkillFoulCloudDescription,
     .operation = OperationId::FoulCloud},
    {.id = SkillId::Sweep, .name = Text::SkillSweep, .description = Text::SkillSweepDescription,
     .operation = OperationId::Sweep, .radius = 1, .sound = Text::HeavySwingSound},
    {.id = SkillId::Lunge, .name = Text::SkillLunge, .description = Text::SkillLungeDescription},
    {.id = SkillId::GroundSlam, .name = Text::SkillGroundSlam, .description = Text::SkillGroundSlamDescription,
     .operation = OperationId::GroundSlam, .radius = 1, .shakesMap = true, .areaEffect = groundSlamEffect,
     .sound = Text::GroundSlamSound},
    {.id = SkillId::Frenzy, .name = Text::SkillFrenzy, .description = Text::SkillFrenzyDescription,
     .operation = OperationId::Frenzy, .areaEffect = buffEffect, .sound = Text::BuffSound},
    {.id = SkillId::Gore, .name = Text::SkillGore, .description = Text::SkillGoreDescription},
    {.id = SkillId::Fury, .name = Text::SkillFury, .description = Text::SkillFuryDescription,
     .operation = OperationId::Fury},
    {.id = SkillId::Rage, .name = Text::SkillRage, .description = Text::SkillRageDescription,
     .operation = OperationId::Rage},
    {.id = SkillId::CallShard, .name = Text::SkillCallShard, .description = Text::SkillCallShardDescription,
     .operation = OperationId::CallShard, .areaEffect = castCircleEffect, .sound = Text::MonsterCastSound,
     .magical = true},
    {.id = SkillId::Vanish, .name = Text::SkillVanish, .description = Text::SkillVanishDescription,
     .operation = OperationId::Vanish, .areaEffect = castCircleEffect, .sound = Text::MonsterCastSound,
     .magical = true},
    {.id = SkillId::Cleave, .name = Text::SkillCleave, .description = Text::SkillCleaveDescription,
     .sound = Text::HeavySwingSound},
    {.id = SkillId::BellToll, .name = Text::SkillBellToll, .description = Text::SkillBellTollDescription,
     .operation = OperationId::BellToll, .radius = 1},
    {.id = SkillId::Maul, .name = Text::SkillMaul, .description = Text::SkillMaulDescription},
    {.id = SkillId::Flourish, .name = Text::SkillFlourish, .description = Text::SkillFlourishDescription,
     .operation = OperationId::Flourish, .sound = Text::BladeCriticalSound},
    {.id = SkillId::Thrust, .name = Text::SkillThrust, .description = Text::SkillThrustDescription},
    {.id = SkillId::FireNova, .name = Text::SkillFireNova, .description = Text::SkillFireNovaDescription,
     .operation = OperationId::FireNova, .radius = 2, .areaEffect = explosionEffect, .sound = Text::ExplosionSound,
     .magical = true},
    {.id = SkillId::CallShades, .name = Text::SkillCallShades, .description = Text::SkillCallShadesDescription,
     .operation = OperationId::CallShades, .areaEffect = castCircleEffect, .sound = Text::MonsterCastSound,
     .magical = true},
    {.id = SkillId::Rake, .name = Text::SkillRake, .description = Text::SkillRakeDescription},
    {.id = SkillId::CallEmbers, .name = Text::SkillCallEmbers, .description = Text::SkillCallEmbersDescription,
     .operation = OperationId::CallEmbers, .magical = true},
    {.id = SkillId::Blink, .name = Text::SkillBlink, .description = Text::SkillBlinkDescription,
     .operation = OperationId::Blink, .magical = true},
    {.id = SkillId::CallMites, .name = Text::SkillCallMites, .description = Text::SkillCallMitesDescription,
     .operation = OperationId::CallMites},
    {.id = SkillId::Cataclysm, .name = Text::SkillCataclysm, .description = Text::SkillCataclysmDescription,
     .operation = OperationId::Cataclysm, .radius = 2},
    {.id = SkillId::Trample, .name = Text::SkillTrample, .description = Text::SkillTrampleDescription},
    {.id = SkillId::Gnash, .name = Text::SkillGnash, .description = Text::SkillGnashDescription},
    {.id = SkillId::FrostBurst, .name = Text::SkillFrostBurst, .description = Text::SkillFrostBurstDescription,
     .operation = OperationId::FrostBurst, .radius = 2, .areaEffect = iceStormEffect, .sound = Text::IceStormSound},
    {.id = SkillId::CallFootman, .name = Text::SkillCallFootman, .description = Text::SkillCallFootmanDescription,
     .operation = OperationId::CallFootman, .areaEffect = castCircleEffect, .sound = Text::MonsterCastSound,
     .magical = true},
}};
// clang-format on

static_assert(isIndexedBy(skillTable, &SkillRow::id));

}  // namespace

// `at` checks the range, so an id without a row throws `std::out_of_range` instead of reading past
// the table. The rune table's lookup has no such check. The row returned is constant and shared by
// all callers, and the reference stays valid for the whole run. Anything that changes during play,
// such as the cooldown still left, has to be kept elsewhere.
const SkillRow& skillRow(SkillId skill) {
    return skillTable.at(toIndex(skill));
}

}  // namespace vorthane
