#pragma once

#include <string_view>

#include "rules/item/item_type.h"
#include "runtime/display/actor_view.h"
#include "view/effect/projectile.h"

namespace vorthane {

/// What shows at the caster's feet besides the spell's own effect.
enum class CastFlourish {
    None,
    Circle,
    Rings,  ///< They rise once the spell has taken hold.
    RingsBehind,
};

/// How a spell gets from the caster to where it works.
enum class SpellDelivery {
    AtOnce,
    AfterCircle,  ///< When the casting circle is gone, whatever the caster's arms are doing.
    Missile,
    FromAbove,
    Lightning,
    CasterFades,
    TargetFades,
};

/// Where the spell is seen to work.
enum class SpellImpact {
    None,
    OnTarget,      ///< `hit` on the creature aimed at.
    OnTargetCell,  ///< `hit` on whoever is on the cell now.
    Summon,        ///< The same, in a summoning circle.
    InRadius,      ///< `hit` on everyone within the spell's radius.
    InSight,       ///< `hit` on everyone in the hero's sight.
    OnWholeFloor,  ///< `hit` on everyone.
    Conduction,
    EarthFury,
    Telekinesis,
};

struct SpellLook {
    ItemType spell = ItemType::None;

    // The casting.
    std::string_view cast{};      ///< At the caster's feet.
    std::string_view castBody{};  ///< On the caster's body.
    CastFlourish flourish = CastFlourish::Circle;
    bool thrusts = false;  ///< Cast with an outstretched hand instead of raised arms.

    // The way there.
    SpellDelivery delivery = SpellDelivery::AtOnce;
    std::string_view missile{};
    int missiles = 1;  ///< They fly one after another.
    float secondsPerPoint = swiftFlight;

    // The arrival.
    SpellImpact impact = SpellImpact::None;
    std::string_view hit{};
    EffectAnchor hitAnchor = EffectAnchor::Body;
    bool hitLingers = false;       ///< For the usual time of an effect, instead of that of one action.
    std::string_view hitGround{};  ///< At the target's feet.
    std::string_view area{};       ///< On the cell aimed at.
    bool waitsForArea = true;
    bool shakesMap = false;
};

/// Null for a magic type that is no spell.
const SpellLook* findSpellLook(ItemType magicType);

}  // namespace vorthane
