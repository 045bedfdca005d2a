#pragma once

#include <optional>

#include "rules/combat/attack_hit_queue.h"
#include "rules/creature/action_code.h"
#include "state/text_id.h"

namespace vorthane {

class Actor;

/// How a struck creature answers a blow, for its view to show.
struct Reaction {
    /// What the struck creature plays, toward its attacker: `None` when it is past reacting, `Dying` when the blow
    /// killed it.
    ActionCode action = ActionCode::None;
    TextId sound = TextId::None;
    /// The blow was a hit that took life, to be shown as a number over the struck creature.
    bool showsDamage = false;
    /// This hit took the last of the creature's life, and its death is shown with its cry.
    bool slain = false;
    /// A guard, parry or counter is slowed down to be seen.
    bool slows = false;
    /// What a strong parry returned to the attacker.
    std::optional<int> returned;
};

/// Settles what a blow that came to `damageCode` does to the creature that it struck, at the moment the struck
/// creature is shown reacting: it learns of the attack, the hero may gain from a dodge, the attacker from a kill,
/// and a strong parry returns the blow. `alreadyDown` tells that the struck creature is already shown dying, when a
/// hit does nothing more.
Reaction resolveReaction(Actor& attacker, Actor& struck, int damageCode, HitKind hitKind, bool alreadyDown);

}  // namespace vorthane
