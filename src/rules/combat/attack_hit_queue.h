#pragma once

#include <algorithm>
#include <array>

#include "rules/combat/damage.h"
#include "state/text_id.h"

namespace vorthane {

/// One blow of an attack: planned by the attacker's act, resolved when its animation reaches the hit.
struct AttackHit {
    int damageCode = 0;  ///< Written by the sprite when the blow lands or misses.
    int animationIndex = 0;
    HitKind hitKind = HitKind::MainHand;
    DamageType damageType = DamageType::Physical;
    int actionPoints = 0;  ///< Spent when the blow lands.
    TextId swingSound = TextId::None;
    TextId effectSound = TextId::None;
};

/// The blows of the current attack, next one first. The head always exists, because shots and spells resolve
/// through it without having queued anything.
struct AttackHitQueue {
    static constexpr int capacity = 24;

    std::array<AttackHit, capacity> hits{};

    AttackHit& head() { return hits.front(); }

    /// Removes the head and answers it.
    AttackHit pop() {
        const AttackHit first = hits.front();
        std::shift_left(hits.begin(), hits.end(), 1);
        hits.back() = {};
        return first;
    }
};

}  // namespace vorthane
