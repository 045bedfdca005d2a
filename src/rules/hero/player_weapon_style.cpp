/*
 * Chooses the animation variant and the sounds of the hero's blows from the weapon in each hand
 * and the active skill. Both hands go through the same helpers: `animationTypeOf` sorts a weapon
 * into an animation type and `soundsOf` into a set of sounds, and an empty hand counts as a fist
 * in both. An active skill with an animation of its own goes before the weapon. A decoy skips all
 * of this and leaves the answer to `SummonedActor`.
 */
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "support/enums.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

/// The variants of the attack animation. Those of a series of blows follow their first.
namespace Variant {
// The gaps between the numbers are the room for a series. `shortSeries` 2 is followed by 3 for its
// second blow, and 4 is already `shortOffHand`; `longSeries` has 5, 6 and 7 before `longOffHand`.
// A new value must not fall into such a gap.
constexpr int magic = 0;
constexpr int magicRaised = 1;
constexpr int shortSeries = 2;
constexpr int shortOffHand = 4;
constexpr int longSeries = 5;
constexpr int longOffHand = 8;
constexpr int twoHandedSeries = 9;
constexpr int bow = 11;
constexpr int dart = 12;
constexpr int vitalStrike = 13;
constexpr int crushingBlow = 14;
constexpr int whirlwind = 15;
constexpr int shortFinish = 16;
constexpr int longFinish = 17;
constexpr int shieldBash = 18;
constexpr int staffSeries = 19;
constexpr int martialSeries = 22;
constexpr int earthshaker = 25;
constexpr int leap = 26;
constexpr int tripleSlash = 30;
constexpr int staffFlurry = 31;
constexpr int martialFlurry = 32;
}  // namespace Variant

// A sound left at `None` means that the weapon has none of that kind.
struct WeaponSounds {
    TextId swing = TextId::None;
    TextId hit = TextId::None;
    TextId skillHit = TextId::None;

    TextId impact(bool skillBlow) const { return skillBlow ? skillHit : hit; }
};

// Classes without a case, such as bows and shields, get a set of `None`. Two-handed weapons have a
// swing of their own but share the hit sounds of swords.
WeaponSounds soundsOf(const Item* weapon) {
    constexpr WeaponSounds fist{Text::PunchSwingSound, Text::PunchHitSound, Text::PunchCriticalSound};
    constexpr WeaponSounds staff{Text::ClawSwingSound, Text::StaffHitSound, Text::StaffCriticalSound};

    if (!weapon) return fist;
    switch (weapon->row().itemClass) {
        case ItemClassCode::Dagger: return {Text::DaggerSwingSound, Text::DaggerHitSound, Text::DaggerCriticalSound};
        case ItemClassCode::Sword: return {Text::BladeSwingSound, Text::BladeHitSound, Text::BladeCriticalSound};
        case ItemClassCode::Bludgeon: return {Text::MaceSwingSound, Text::MaceHitSound, Text::MaceCriticalSound};
        case ItemClassCode::Martial:
            // The martial class covers both staves and fist weapons, so the class alone does not
            // settle the sound and the animation type decides.
            return weapon->getWeaponAnimationType() == WeaponAnimationType::Staff ? staff : fist;
        case ItemClassCode::TwoHanded: return {Text::HeavySwingSound, Text::BladeHitSound, Text::BladeCriticalSound};
        default: return {};
    }
}

// No weapon, and a weapon whose type is `None`, both become `Martial`, so callers do not have to
// handle `None`.
WeaponAnimationType animationTypeOf(const Item* weapon) {
    const WeaponAnimationType type = weapon ? weapon->getWeaponAnimationType() : WeaponAnimationType::None;
    return type == WeaponAnimationType::None ? WeaponAnimationType::Martial : type;
}

// Adds the number of the blow, counted from 0, to the first variant of the series: the third blow
// of a long weapon is 5 + 2 = 7. Nothing limits `blow` here, so the caller must keep it within the
// series. Bows and darts have a single variant and ignore it.
int seriesVariant(WeaponAnimationType weapon, int blow) {
    switch (weapon) {
        case WeaponAnimationType::Short: return Variant::shortSeries + blow;
        case WeaponAnimationType::Long: return Variant::longSeries + blow;
        case WeaponAnimationType::TwoHanded: return Variant::twoHandedSeries + blow;
        case WeaponAnimationType::Bow: return Variant::bow;
        case WeaponAnimationType::Dart: return Variant::dart;
        case WeaponAnimationType::Martial: return Variant::martialSeries + blow;
        case WeaponAnimationType::Staff: return Variant::staffSeries + blow;
        default: return blow;
    }
}

/// For the blows that follow the opening one of a skill.
int followUpVariant(const Item* offHand) {
    // The order matters: the null test guards the calls below it, and a shield must be caught
    // before its animation type is asked for, or it would be given a weapon's finish.
    if (!offHand) return Variant::magic;
    if (offHand->isShield()) return Variant::shieldBash;
    return animationTypeOf(offHand) == WeaponAnimationType::Short ? Variant::shortFinish : Variant::longFinish;
}

}  // namespace

WeaponAnimationType Player::getRightHandWeaponType() const {
    return animationTypeOf(getMainHand());
}

WeaponAnimationType Player::getLeftHandWeaponType() const {
    return animationTypeOf(equipment[EquipmentSlot::OffHand]);
}

// Reads the type straight from the table, without the step from `None` to `Martial` in
// `animationTypeOf`. An item without a weapon animation therefore does not count here.
bool Player::isBothHandOrKnuckle(ItemType type) {
    using enum WeaponAnimationType;
    return isOneOf(itemRow(type).weaponAnimation, TwoHanded, Martial, Staff);
}

int Player::getAttackAnimationIndex(int blow, bool offHand) const {
    if (decoy) return SummonedActor::getAttackAnimationIndex(blow, offHand);

    // The opening blow shows the skill's own animation, and later ones depend on what the off hand
    // holds. With a shield, blow 0 of Whirlwind gives 15 and blow 1 gives 18.
    const auto opensWith = [&](int variant) {
        return blow <= 0 ? variant : followUpVariant(equipment[EquipmentSlot::OffHand]);
    };
    switch (activeSkill) {
        case SkillId::VitalStrike: return opensWith(Variant::vitalStrike);
        case SkillId::TripleSlash: return opensWith(Variant::tripleSlash);
        case SkillId::CrushingBlow: return opensWith(Variant::crushingBlow);
        case SkillId::Whirlwind: return opensWith(Variant::whirlwind);
        case SkillId::Earthshaker: return opensWith(Variant::earthshaker);
        // Flurry, like the two skills after it, keeps one animation for all its blows and so does
        // not look at `blow`.
        case SkillId::Flurry:
            return getRightHandWeaponType() == WeaponAnimationType::Staff ? Variant::staffFlurry
                                                                          : Variant::martialFlurry;
        case SkillId::FlashBang: return Variant::leap;
        case SkillId::IceStorm: return Variant::magicRaised;
        default: break;
    }
    // Reached without a skill or with one that has no animation here. The off hand has one variant
    // for short weapons and one for all others, whatever the number of the blow.
    if (!offHand) return seriesVariant(getRightHandWeaponType(), blow);
    return getLeftHandWeaponType() == WeaponAnimationType::Short ? Variant::shortOffHand : Variant::longOffHand;
}

TextId Player::getRightHandSwingSound() const {
    return decoy ? SummonedActor::getRightHandSwingSound() : soundsOf(getMainHand()).swing;
}

TextId Player::getLeftHandSwingSound() const {
    return decoy ? SummonedActor::getLeftHandSwingSound() : soundsOf(equipment[EquipmentSlot::OffHand]).swing;
}

TextId Player::getRightHandEffectSound(bool skillBlow) const {
    return decoy ? SummonedActor::getRightHandEffectSound(skillBlow) : soundsOf(getMainHand()).impact(skillBlow);
}

TextId Player::getLeftHandEffectSound(bool skillBlow) const {
    if (decoy) return SummonedActor::getLeftHandEffectSound(skillBlow);
    return soundsOf(equipment[EquipmentSlot::OffHand]).impact(skillBlow);
}

}  // namespace vorthane
