/*
 * Settles a spell in two stages. The release checks energy and the curse; the landing runs the
 * spell's operation. Either one stops by returning a failure other than None. The caller keeps
 * hasWorked between landings, since it is what limits the operation to one run.
 */
#include "runtime/spell_casting.h"

#include <utility>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float cursedFailureChance = 0.5F;
/// Shares of the hero's greatest energy.
constexpr float blessedEnergyShare = 0.15F;
constexpr float elderEnergyShare = 0.6F;

void gainEnergy(Actor& caster, float share) {
    if (!caster.isHero()) return;
    auto& hero = static_cast<Player&>(caster);
    hero.updateEnergy(
        static_cast<int>(static_cast<float>(hero.energy) + static_cast<float>(hero.getEnergyMax()) * share));
}

}  // namespace

SpellFailure resolveSpellRelease(Actor& caster, const Item& spell) {
    if (!caster.isToBeRemovedMagic(spell) && !caster.checkMagicEnergy(spell, true)) return SpellFailure::NoEnergy;
    // The curse is rolled before the blessing pays out, so a failed release gives no energy.
    if (spell.isCursed() && rng::chance(cursedFailureChance)) return SpellFailure::Cursed;
    if (spell.isBlessed()) gainEnergy(caster, blessedEnergyShare);
    return SpellFailure::None;
}

SpellFailure resolveSpellLanding(Actor& caster, Item& spell, Cell target, bool isLast, bool& hasWorked) {
    if (isLast) {
        const bool isLearned = !caster.isToBeRemovedMagic(spell);
        // Returning here leaves hasWorked untouched and runs no operation.
        if (isLearned && !caster.checkMagicEnergy(spell, false)) return SpellFailure::NoEnergy;
        // A learned spell has its elder scroll's type, but only the reading of one gives energy.
        if (!isLearned && spell.isElderScroll()) gainEnergy(caster, elderEnergyShare);
    }

    caster.lastHitRanged = false;
    // The first landing finds false, sets true and runs the operation; with three landings the
    // other two only clear lastHitRanged.
    if (!std::exchange(hasWorked, true)) {
        caster.hitCount = 0;
        caster.lastPickedType = ItemType::None;
        GameRuntime::getInstance().runItemOperation(
            spell.row().useOperation, {.user = &caster, .cell = target, .item = &spell, .targeted = true});
    }
    return SpellFailure::None;
}

}  // namespace vorthane
