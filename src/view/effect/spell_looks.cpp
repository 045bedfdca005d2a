/*
 * Holds a table, fixed at compile time, that describes how each spell is shown, and finds a
 * spell's row by its item type. It draws nothing itself: a caller gets a pointer to the row and
 * reads from it the casting, the way there and the arrival. Small builder functions make the rows
 * that follow a common pattern, and the other rows are written out. Whatever a row leaves out
 * keeps the default from `SpellLook`, so a row with a spell alone still gets the casting circle.
 * Fields have to be named in the order in which the struct declares them, or the code does not
 * compile.
 */
#include "view/effect/spell_looks.h"

#include <algorithm>

#include "view/effect/effects.h"

namespace vorthane {
namespace {

using enum ItemType;
using Delivery = SpellDelivery;
using Impact = SpellImpact;

// Each of these four names serves several spells, so a change reaches all of them:
// `fireballMissile`, for instance, flies for both `FireballScroll` and `MonsterFireball`.
constexpr std::string_view holyCast = "effect_CastBHoly_ground.csb";
constexpr std::string_view arcaneCast = "effect_CastAMagic_ground.csb";
constexpr std::string_view fireCast = "effect_CastAFire_ground.csb";
constexpr std::string_view fireballMissile = "effect_FireBall_missile.csb";

// A spell that is seen only on its caster. Delivery stays `AtOnce` and impact stays `None`, so the
// effect at the feet and the rings are all that the row asks for.
constexpr SpellLook selfBuff(ItemType spell, std::string_view cast) {
    return {.spell = spell, .cast = cast, .flourish = CastFlourish::Rings};
}

// `None` has to be spelled out, because a row without a flourish gets the circle. A spell with
// nothing to show still needs a row: without one `findSpellLook` returns null, which stands for a
// magic type that is no spell.
constexpr SpellLook unadorned(ItemType spell) {
    return {.spell = spell, .flourish = CastFlourish::None};
}

// Shared by the scroll and the monsters' lightning, so both look alike. There is no `missile` or
// `hit` layout here; delivery and impact have kinds of their own instead.
constexpr SpellLook lightning(ItemType spell) {
    return {.spell = spell,
            .cast = "effect_CastALightning_ground.csb",
            .thrusts = true,
            .delivery = Delivery::Lightning,
            .impact = Impact::Conduction};
}

// The scroll passes 3 missiles and the monsters' version 1; all else is the same. As no pace is
// given, they fly at `swiftFlight`: 400 points take 0.2 seconds, against 0.6 for a fireball at
// `slowFlight`.
constexpr SpellLook magicMissile(ItemType spell, int missiles) {
    return {.spell = spell,
            .cast = fireCast,
            .thrusts = true,
            .delivery = Delivery::Missile,
            .missile = "effect_MagicMissile_missile.csb",
            .missiles = missiles,
            .impact = Impact::OnTarget,
            .hit = EffectFile::magicHit};
}

/// Darkness gathers at the feet of those whom it touches.
constexpr SpellLook shadowing(ItemType spell, std::string_view cast, Impact impact) {
    // The impact decides who is touched: the summoning scrolls pass `Summon`, madness the whole
    // floor, terror and silence a radius. Only that and the casting effect vary. Delivery is left
    // at `AtOnce`, so nothing flies to the target.
    return {.spell = spell,
            .cast = cast,
            .impact = impact,
            .hit = EffectFile::darkCast,
            .hitAnchor = EffectAnchor::Ground,
            .hitLingers = true};
}

// clang-format off
constexpr SpellLook spellLooks[] = {
    // Body
    selfBuff(DeathWishScroll, "effect_DeadthWill_ground.csb"),
    selfBuff(MindsEyeScroll, "effect_VisionOfMind_ground.csb"),
    selfBuff(WindWalkScroll, "effect_WindWalk_ground.csb"),
    selfBuff(EchoCryScroll, "effect_CryOfProvocation_ground.csb"),
    selfBuff(SteelBodyScroll, "effect_BodyOfSteel_ground.csb"),
    selfBuff(LionsRoarScroll, "effect_RoaringOfLion_ground.csb"),
    selfBuff(AdamantBodyScroll, "effect_BodyOfAdamant_ground.csb"),

    // Nature
    {.spell = SlumberScroll, .cast = holyCast},
    {.spell = FireflyScroll, .cast = holyCast},
    {.spell = ThornRootScroll, .cast = "effect_CastANormal_ground.csb"},
    {.spell = BarkSkinScroll, .cast = "effect_BarkSkin_ground.csb", .flourish = CastFlourish::RingsBehind},
    lightning(LightningScroll),
    {.spell = RainOfLifeScroll, .cast = holyCast, .delivery = Delivery::AfterCircle,
     .area = "effect_RainOfLife_ground.csb", .waitsForArea = false},
    {.spell = EarthFuryScroll, .cast = "effect_CastBFire_ground.csb", .delivery = Delivery::AfterCircle,
     .impact = Impact::EarthFury, .shakesMap = true},

    // Arcane
    magicMissile(MagicMissileScroll, 3),
    unadorned(InvisibilityScroll),
    {.spell = BlinkScroll, .flourish = CastFlourish::None, .delivery = Delivery::CasterFades},
    {.spell = BanishScroll, .cast = arcaneCast, .thrusts = true, .delivery = Delivery::TargetFades},
    {.spell = TelekinesisScroll, .cast = arcaneCast, .thrusts = true, .impact = Impact::Telekinesis},
    {.spell = TimeStopScroll},
    {.spell = FireballScroll, .cast = fireCast, .thrusts = true,
     .delivery = Delivery::Missile, .missile = fireballMissile, .secondsPerPoint = slowFlight,
     .impact = Impact::InRadius, .hit = EffectFile::fireHit, .hitAnchor = EffectAnchor::Ground,
     .area = EffectFile::explosion, .shakesMap = true},
    {.spell = FarLightScroll, .cast = "effect_MagicMapping_ground.csb"},

    // Dark
    {.spell = PsionicBlastScroll, .cast = EffectFile::darkCast,
     .impact = Impact::InSight, .hit = EffectFile::magicHit,
     .area = "effect_PsionicBlast_ground.csb", .waitsForArea = false},
    {.spell = ChillTouchScroll, .cast = "effect_CastAIce_ground.csb", .thrusts = true,
     .delivery = Delivery::Missile, .missile = "effect_ChillingTouch_missile.csb", .secondsPerPoint = slowFlight,
     .impact = Impact::OnTarget, .hit = "effect_DMGIce_body.csb"},
    shadowing(MadnessScroll, arcaneCast, Impact::OnWholeFloor),
    shadowing(SummonServantScroll, EffectFile::darkCast, Impact::Summon),
    {.spell = DecayCloudScroll, .cast = arcaneCast, .thrusts = true,
     .impact = Impact::OnTarget, .hit = "effect_DMGPoison_body.csb", .hitLingers = true,
     .area = "effect_DecayCloud_ground.csb"},
    shadowing(TerrorScroll, EffectFile::darkCast, Impact::InRadius),
    {.spell = AbsorbLifeScroll, .cast = arcaneCast, .castBody = "effect_AbsorbEnergy01_body.csb", .thrusts = true,
     .impact = Impact::OnTarget, .hit = "effect_AbsorbEnergy02_body.csb", .hitLingers = true},
    shadowing(SummonGolemScroll, EffectFile::darkCast, Impact::Summon),

    // Holy
    {.spell = PrayerScroll, .cast = "effect_Pray_ground.csb", .flourish = CastFlourish::None},
    {.spell = HealScroll, .cast = holyCast, .impact = Impact::OnTarget, .hit = EffectFile::heal},
    {.spell = PurifyScroll, .cast = holyCast, .impact = Impact::OnTarget, .hit = "effect_Purify_ground.csb"},
    {.spell = HolyLightScroll, .cast = holyCast,
     .delivery = Delivery::FromAbove, .missile = "effect_HolyLight_missile.csb",
     .impact = Impact::OnTarget, .hit = "effect_DMGHoly_body.csb", .hitGround = "effect_HolyLight_ground.csb"},
    shadowing(SilenceScroll, holyCast, Impact::InRadius),
    {.spell = SanctuaryScroll, .cast = "effect_ShieldOfGod_ground.csb", .flourish = CastFlourish::Rings,
     .thrusts = true},
    selfBuff(AbsolutionScroll, holyCast),
    selfBuff(DivineShieldScroll, "effect_DivineShield_ground.csb"),

    // These open a screen instead.
    unadorned(UpgradeScroll),
    unadorned(MasteryScroll),
    unadorned(EnchantWeaponScroll),
    unadorned(EnchantArmorScroll),
    unadorned(IdentifyScroll),
    unadorned(RemoveCurseScroll),

    // Monsters
    {.spell = MonsterFireball, .cast = fireCast, .thrusts = true,
     .delivery = Delivery::Missile, .missile = fireballMissile, .secondsPerPoint = slowFlight,
     .impact = Impact::OnTargetCell, .hit = EffectFile::fireHit, .hitAnchor = EffectAnchor::Ground, .hitLingers = true},
    lightning(MonsterLightning),
    magicMissile(MonsterMissile, 1),
};
// clang-format on

}  // namespace

// Goes through the rows one by one, so their order is free and serves only the reader. If a type
// were listed twice, the first row would win. The result points into the table itself, so it stays
// valid for the whole run and must not be deleted.
const SpellLook* findSpellLook(ItemType magicType) {
    const auto found = std::ranges::find(spellLooks, magicType, &SpellLook::spell);
    // The table is a plain array, so the search yields a pointer to a row, or to one past the last
    // when nothing matches. That end pointer must not be read, hence the null.
    return found == std::end(spellLooks) ? nullptr : found;
}

}  // namespace vorthane
