#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/combat/attack_hit_queue.h"
#include "rules/hero/skill_id.h"

namespace vorthane {

class Actor;
class Item;

// The moment when an attack lands. The attacker's view calls one of these at its animation's event and then shows
// what it answers; the rules here roll every number, spend the points and change the creatures. Each takes the head
// of the attacker's queue off it.

/// Whether a blow or shot can still hurt a creature: it lives and is not on its way out.
bool canBeStruck(const Actor& creature);

/// What a blow or shot came to, for the attacker's view to show.
struct BlowOutcome {
    /// Whom to show reacting, with `damageCode`: null when nobody is to react.
    Actor* victim = nullptr;
    int damageCode = 0;
    HitKind reaction = HitKind::MainHand;
    /// It found its mark, rather than missing or finding nobody to strike.
    bool hit = false;
    /// The action points that a blow cost; shots are paid for when they are loosed.
    int pointsSpent = 0;
};

/// One creature struck by a skill, in the order they were struck.
struct SkillVictim {
    Actor* victim = nullptr;
    int damageCode = 0;
    HitKind reaction = HitKind::MainHand;
};

/// What a skill's strike came to.
struct SkillStrikeOutcome {
    /// The row that struck: the skill's own, or the row of a shield bash or finishing blow.
    SkillId skill = SkillId::None;
    /// False when the skill fizzled under silence, or had no strike to make.
    bool struck = false;
    std::vector<SkillVictim> victims;
};

/// Lands the next blow of a plain attack on `victim`, which may be null or already gone: a miss marks the dodge, a
/// hit runs the enchants of both sides and deals the damage. Either way the blow's points are spent and the act
/// goes on. A victim of the doom enchant takes its doom, unreduced by its own enchants.
BlowOutcome resolveBlow(Actor& attacker, Actor* victim);

/// Lands a skill at its blow: runs the skill's operation on the cell of `aimedAt` (or the attacker's own, when it
/// has no target) and strikes every enemy in the skill's square. Sweep and the ice storm strike only those whom
/// their operation has thrown back, one cell farther out. `showStruck` shows each victim's reaction at once, before
/// the next is struck, because a reaction can change the floor.
SkillStrikeOutcome resolveSkillStrike(Actor& attacker, Actor* aimedAt,
                                      const std::function<void(const SkillVictim&)>& showStruck);

/// Lands a shot or a thrown weapon on `victim`, null when it has gone: the missile's operation or the hero's
/// knock-back gear runs first, then the hit test; a hit deals the missile's damage. The shot is taken off the queue.
BlowOutcome resolveShot(Actor& archer, Actor* victim, Item& missile);

/// Deals a counter-attack's damage to the creature that provoked it, and answers it; nothing when that creature
/// cannot be struck or is the counterer itself.
std::optional<int> resolveCounter(Actor& counterer, Actor* provoker);

/// Returns the strength of a strongly parried blow to the attacker, and answers the damage that it took.
int resolveStrongParry(Actor& parrier, Actor& attacker);

}  // namespace vorthane
