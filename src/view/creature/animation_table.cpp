/*
 * Answers which skeleton animation fits a creature's attack, action, counter-attack or use of a
 * structure. Attacks are looked up by index in a fixed table, and some rows take their timing from
 * the creature's kind; the other choices are switches over action, weapon or structure. Where
 * equipment matters it is read through asHero, whose null answer leads to a plain fallback.
 * Nothing is played or remembered here, so calls may come in any order.
 */
#include "view/creature/animation_table.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure_kind.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/structure_table.h"
#include "support/enums.h"

namespace vorthane {
namespace {

// Marks the row as not melee. With nextBlowAt left at 0 the animation plays to its end.
constexpr AttackAnimation ranged(std::string_view name, float nextBlowAt = 0) {
    return {name, nextBlowAt, false};
}

/// Every creature has the three animations from this index on, and times them its own way.
constexpr int firstPlainBlow = 5;

// The position of a row is the index the rules use, so rows must not be moved, merged or removed.
// Repeats are meant to stay: rows 16 and 17 share a name but cut in at 7/6 and 1.5 seconds.
constexpr AttackAnimation attackAnimations[] = {
    ranged(Animation::thrustCast),
    ranged(Animation::raisedCast),
    {"ani_atk_short_1", 0.5F},
    {"ani_atk_short_2", 5.0F / 6},
    {"ani_atk_short_L", 5.0F / 6},
    {"ani_atk_long_1", 2.0F / 3},
    {"ani_atk_long_2", 1},
    {"ani_atk_long_3", 7.0F / 6},
    {"ani_atk_long_L", 1},
    {"ani_atk_twohand_1", 1.5F},
    {"ani_atk_twohand_2", 1.5F},
    ranged(Animation::bow, 5.0F / 3),
    ranged(Animation::dart),
    {"ani_atk_short_S1", 5.0F / 3},
    {"ani_atk_long_S1", 1.5F},
    {"ani_atk_twohand_S1", 11.0F / 6},
    {"ani_atk_short_S2", 7.0F / 6},
    {"ani_atk_short_S2", 1.5F},
    {"ani_atk_shieldbash"},
    {"ani_atk_staff_1", 2.0F / 3},
    {"ani_atk_staff_2", 7.0F / 6},
    {"ani_atk_staff_3", 7.0F / 6},
    {"ani_atk_martial_1", 2.0F / 3},
    {"ani_atk_martial_2", 2.0F / 3},
    {"ani_atk_martial_3", 5.0F / 6},
    {"ani_skill_crash", 7.0F / 3},
    ranged("ani_skill_jump"),
    ranged(Animation::raisedCast),
    ranged(Animation::raisedCast),
    ranged("ani_skill_fastshot"),
    {"ani_atk_long_S2", 2.5F},
    {"ani_atk_staff_S1", 4.0F / 3},
    {"ani_atk_martial_S1", 3},
    {"ani_skill_1"},
    {"ani_skill_2"},
};

struct CounterAnimations {
    std::string_view afterDodge;
    std::string_view afterGuard;
};

constexpr CounterAnimations longCounters{"ani_atk_long_counter01", "ani_atk_long_counter02"};
constexpr CounterAnimations martialCounters{"ani_atk_martial_counter01", "ani_atk_martial_counter02"};
constexpr CounterAnimations shortCounters{"ani_atk_short_counter01", "ani_atk_short_counter02"};
constexpr CounterAnimations twoHandedCounters{"ani_atk_twohand_counter01", "ani_atk_twohand_counter02"};

// A mirror image counts here, whereas asHero goes by isHero() alone. Use this one for questions of
// animation and asHero for equipment.
bool hasHeroSkeleton(const Actor& actor) {
    return isOneOf(actor.kind, ActorKind::Hero, ActorKind::MirrorImage);
}

// The unchecked cast is valid only because isHero() is asked first. It requires that every actor
// answering true there is a Player.
const Player* asHero(const Actor& actor) {
    return actor.isHero() ? static_cast<const Player*>(&actor) : nullptr;
}

// The order of the tests is the priority: floating beats battle, and battle beats searching. The
// battle stance has no torch variant, so a torch makes no difference there.
std::string_view idleAnimation(const Actor& actor) {
    if (!hasHeroSkeleton(actor)) return Animation::idle;

    const bool torch = actor.isTorchEnabled();
    if (actor.isLevitation()) return torch ? "ani_float_torch" : Animation::hover;
    if (actor.inBattle) return Animation::readyToFight;
    if (const Player* hero = asHero(actor); hero && hero->searching) {
        return torch ? "ani_idle_search_torch" : "ani_idle_search";
    }
    return torch ? "ani_idle_torch" : Animation::idle;
}

std::string_view parryAnimation(const Actor& actor) {
    const Player* hero = asHero(actor);
    return hero && hero->equipment.holdsTwoHandedWeapon() ? "ani_parry_twohand" : "ani_parry_onehand";
}

// The empty main hand must be ruled out before the switch, which dereferences the weapon. Weapon
// types not listed take the long set.
CounterAnimations countersOf(const Actor& actor) {
    const Player* hero = asHero(actor);
    if (!hero) return actor.kind == ActorKind::WatchCaptain ? longCounters : twoHandedCounters;
    if (!hero->getMainHand()) return martialCounters;

    switch (hero->getMainHand()->getWeaponAnimationType()) {
        case WeaponAnimationType::Short: return shortCounters;
        case WeaponAnimationType::TwoHanded:
        case WeaponAnimationType::Staff: return twoHandedCounters;
        case WeaponAnimationType::Martial: return martialCounters;
        default: return longCounters;
    }
}

}  // namespace

AttackAnimation attackAnimation(const Actor& attacker, int index) {
    // Indices -1 and 35 both end here, the table having rows 0 to 34. The answer keeps the
    // defaults: no cut-in time, and melee.
    if (index < 0 || index >= std::ssize(attackAnimations)) return {Animation::idle};

    // A copy, so that the creature's own time can be written into it without touching the shared
    // table.
    AttackAnimation animation = attackAnimations[index];
    const auto& ownTimes = attacker.kindRow().attackStartTimes;
    // Index 6 gives plain 1, so the creature's second own time replaces the 1 second of the table.
    // If the kind has three times, index 8 gives plain 3 and keeps the table's value. Creatures on
    // the hero's skeleton always keep it.
    if (const int plain = index - firstPlainBlow;
        !hasHeroSkeleton(attacker) && plain >= 0 && plain < std::ssize(ownTimes)) {
        animation.nextBlowAt = ownTimes[static_cast<std::size_t>(plain)];
    }
    return animation;
}

std::string_view actionAnimation(const Actor& actor, ActionCode action) {
    using enum ActionCode;
    switch (action) {
        case Idle: return idleAnimation(actor);
        // Only the hero has a torch variant here, and only for Move; Walk stays plain even with a
        // torch lit.
        case Move: return actor.isHero() && actor.isTorchEnabled() ? "ani_walk_torch" : Animation::walk;
        case Walk: return Animation::walk;
        case Dying:
        case FallenRising:
        case FallenExploding: return "ani_dead";
        case Resurrection: return "ani_resurrection";
        case Pickup:
        case Plant:
        case Take: return "ani_take";
        case Eat: return "ani_drink";
        case Throw: return Animation::dart;
        case Hurt: return "ani_dmg";
        case Dodge:
        case DodgeCounter: return "ani_dodge";
        case ShieldDefence:
        case ShieldCounter: return "ani_shield_defence";
        case Parry:
        case ParryCounter:
        case StrongParry: return parryAnimation(actor);
        case Burn: return "ani_torch_burn";
        default: return Animation::idle;
    }
}

std::string_view counterAnimation(const Actor& actor, ActionCode counter) {
    const CounterAnimations counters = countersOf(actor);
    // Any action other than DodgeCounter gets the blow that follows a guard, so shield and parry
    // counters share one.
    return counter == ActionCode::DodgeCounter ? counters.afterDodge : counters.afterGuard;
}

std::string_view structureUseAnimation(const Actor& user, StructureKind kind) {
    constexpr std::string_view open = "ani_door_open";
    constexpr std::string_view puzzle = "ani_check";

    using enum StructureKind;
    switch (kind) {
        case Urn: return "ani_kick";
        case Shop:
        case GiftChest: return "ani_talk";
        case Rubble:
        case OreRubble: return user.haveItem(ItemType::Pickaxe) ? "ani_pike" : puzzle;
        // A locked door is pushed at, key or no key; a station wants what feeds it before it is worked.
        case UpgradeStation:
        case SpellUpgradeStation: {
            const ItemType key = structureRow(kind).requiredItem;
            // None must be tested apart from possession: a station whose row asks for no item
            // plays the check animation.
            return key != ItemType::None && user.haveItem(key) ? open : puzzle;
        }
        default: return open;
    }
}

}  // namespace vorthane
