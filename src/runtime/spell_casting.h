#pragma once

#include "support/cell.h"

namespace vorthane {

class Actor;
class Item;

// A spell, cast from a scroll or from what the caster has learned. The caster's view calls these when the spell is
// released and as each of its missiles lands, and tells the player why a spell came to nothing.

/// Why a spell came to nothing.
enum class SpellFailure {
    None,
    /// The caster has not the energy, with the hit points that may make up for it, that a learned spell costs.
    NoEnergy,
    /// A cursed scroll or spell fizzled.
    Cursed,
};

/// Releases `spell` at the moment of the casting that lets it go. A learned spell the caster cannot pay for, or a
/// cursed one half the time, comes to nothing; a blessed one gives the hero back some energy.
SpellFailure resolveSpellRelease(Actor& caster, const Item& spell);

/// Lands `spell` on `target`. The last of its missiles pays for it: a learned spell's energy, with hit points for a
/// shortfall, while reading an elder scroll gives energy instead. The spell's effect works once however many
/// missiles land, and `hasWorked` keeps count of that across them. A failure leaves the effect unworked.
SpellFailure resolveSpellLanding(Actor& caster, Item& spell, Cell target, bool isLast, bool& hasWorked);

}  // namespace vorthane
