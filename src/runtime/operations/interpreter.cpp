/*
 * Runs one row of the operation table on one cell and answers the damage of the blow in progress.
 * `runItemOperation` checks the id, bundles runtime, row and context into a `Step`, and answers
 * the two damage-changing kinds itself. Other rows go to `perform`, which offers them to four
 * dispatchers by kind until one claims the row, and then tries the popups. `Step::run` leads back
 * to `runItemOperation` for rows named in parameters, but drops its answer, so `Doom` and
 * `AbsorbBlow` alter a blow only when the caller starts from them.
 */
#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/operations/step.h"
#include "support/log.h"

namespace vorthane {
namespace operations {
namespace {

/// What a doom enchant makes of a blow; the attacker's sprite turns it into doom damage.
constexpr int fatalDamage = 999'999;

// Only the upgrade picker passes a value of its own; the others open with 1.
void openPicker(SelectItemMode mode, int value = 1) {
    hud().openSelectItem(mode, nullptr, nullptr, nullptr, value);
}

/// Steers the row's children: which run, where and how often. False when the row is of another kind.
bool runFlow(const Step& step) {
    using enum ItemOperationType;
    const ItemOperation& row = step.row;

    // True means that the kind was recognised, not that anything happened.
    switch (row.type) {
        case Sequence: sequence(step); return true;
        case ByBlessing: byBlessing(step); return true;
        case Chance: chance(step); return true;
        case AimAtCreature:
        case AimAtCell: aimed(step); return true;
        // The second argument is what each spell level adds to the chance: at level 5 this row
        // gains 5 points, and the steep one below 20.
        case SpellChance: spellChance(step, 1); return true;
        case SteepSpellChance: spellChance(step, 4); return true;
        case Area: area(step, row.p2); return true;
        // The division drops the remainder: with p2 = 1 and p3 = 4, level 9 gives 1 + 9 / 4 = 3. A
        // row of this kind must not have p3 = 0, since `grownRadius` divides by it.
        case GrowingArea: area(step, grownRadius(row, step.level())); return true;
        case ByAllegiance: byAllegiance(step); return true;
        case ByRank: byRank(step); return true;
        case ByFooting: byFooting(step); return true;
        case Repeat: repeat(step, row.p2); return true;
        // With p2 = 2 at level 3 the child runs five times.
        case GrowingRepeat: repeat(step, row.p2 + step.level()); return true;
        // The flag spares the user's own cell; `AllInSight` below passes false and so includes it.
        case OthersInSight: inSight(step, true); return true;
        case AllInSight: inSight(step, false); return true;
        default: return false;
    }
}

/// Changes the hero, or what the hero holds. False when the row is of another kind.
bool changeHero(const Step& step) {
    using enum ItemOperationType;
    const ItemOperation& row = step.row;

    switch (row.type) {
        case Feed:
        case Energise:
        case Refresh:
        case Experience:
        case RaiseRandomStat:
        case RaiseStrength:
        case RaiseDexterity:
        case RaiseIntelligence:
        case RaiseStamina:
        // All ten kinds share this handler, which gets the whole step and so can still read the
        // kind from `step.row.type`.
        case RaiseLuck: changeHeroOnCell(step); return true;
        case SpellFeed: spellFeed(step); return true;
        case PrayerHeal: prayerHeal(step); return true;
        case PrayerRefresh: prayerRefresh(step); return true;
        case SiphonEnergy: siphonEnergy(step); return true;
        case MirrorImage: mirrorImage(step); return true;
        // Takes no step, so the outcome cannot depend on the row's parameters, the target cell or
        // the user.
        case UncurseOne: uncurseOne(); return true;
        case Disarm: disarm(step); return true;
        default: return false;
    }
}

/// Heals, buffs, hurts or gasses the creatures the row reaches. False when the row is of another kind.
bool reachCreatures(const Step& step) {
    using enum ItemOperationType;
    const ItemOperation& row = step.row;
    // May be null, for an effect that nobody caused; the user rows below test it before use.
    Actor* user = step.context.user;

    switch (row.type) {
        case Heal:
        case SpellHeal:
        case CureAll:
        case CureOne:
        case Dispel:
        case UncurseAll:
        case Dew: changeCreature(step); return true;
        case Buff: setBuff(step); return true;
        case BuffAndFlinch: buffAndFlinch(step); return true;
        case DrainLife: drainLife(step); return true;
        case UserBuff:
            // The test belongs here because `setBuff` also serves plain `Buff` rows, which may
            // lack a user. The row counts as handled either way, so the later dispatchers are not
            // asked.
            if (user) setBuff(step);
            return true;
        case RemoveUserBuff:
            // The buff leaves the user, whoever stands on the target cell.
            if (user) user->removeBuff(BuffType{row.p1});
            return true;
        case KillUser:
            if (user) user->updateHP(0);
            return true;

        case RandomDamage:
        case ShareDamage:
        case SourcedShareDamage:
        case SpellDamage:
        case AreaSpellDamage:
        case DepthDamage:
        case HalfDepthDamage:
        case EnchantDamage:
        case EnchantShock:
        case BlastDamage:
        case WeaponDamage: damageCreature(step); return true;
        // The blow lands first and the gas follows on the same cell. Ending the case here would
        // lose the cloud.
        case DecayCloud: damageCreature(step); [[fallthrough]];
        case PoisonGas: layGas(step, GasType::Poison); return true;
        case SleepGas: layGas(step, GasType::Sleep); return true;
        case Fire: layGas(step, GasType::Fire); return true;
        case RegenerationGas: layGas(step, GasType::Regeneration); return true;
        case InvulnerabilityGas: layGas(step, GasType::Invulnerability); return true;
        case StunGas: layGas(step, GasType::Stun); return true;
        default: return false;
    }
}

/// Changes the map and its structures, or moves and summons creatures. False when the row is of another kind.
bool changeWorld(const Step& step) {
    using enum ItemOperationType;
    const ItemOperation& row = step.row;

    switch (row.type) {
        case CreateStructure: createStructure(step); return true;
        case GrowPlant: growPlant(step); return true;
        case RaiseStructure: raiseStructure(step); return true;
        case Demolish: demolish(step); return true;
        case TransformItem: transformItem(step); return true;
        case DropItem: dropItem(step); return true;
        case FreezeMeat: freezeMeat(step); return true;
        case Light: light(step); return true;

        case Blink: blink(step); return true;
        case Banish: banish(step); return true;
        case KnockBack: knockBack(step); return true;
        case SlideBack: slideBack(step); return true;
        case FadeTeleport: fadeTeleport(step); return true;
        case Levitate: levitate(step); return true;
        case SummonAlly: summonAlly(step); return true;
        case SummonMonsters: summonMonsters(step); return true;
        default: return false;
    }
}

/// Runs every row that leaves the damage of the blow alone.
void perform(const Step& step) {
    using enum ItemOperationType;
    // The first dispatcher to answer true ends the search. No kind appears in two of them, so
    // their order does not affect the result; a kind added to two would run only in the earlier
    // one.
    if (runFlow(step) || changeHero(step) || reachCreatures(step) || changeWorld(step)) return;

    const Item* item = step.context.item;
    switch (step.row.type) {
        // Offers the level after the item's present one: an item at level 3 gives 4, and a missing
        // item gives 1.
        case PickUpgrade: return openPicker(SelectItemMode::Upgrade, 1 + (item ? item->getUpgradeLevel() : 0));
        case PickSpellUpgrade: return hud().openSelectSpellUpgrade(nullptr);
        case PickWeaponToEnchant: return openPicker(SelectItemMode::EnchantWeapon);
        case PickArmourToEnchant: return openPicker(SelectItemMode::EnchantArmor);
        case PickItemToIdentify: return openPicker(SelectItemMode::Identify);
        case PickItemToUncurse: return openPicker(SelectItemMode::RemoveCurse);

        // The first two are answered in `runItemOperation` before it calls `perform`, so they have
        // nothing to do here.
        case Doom:
        case AbsorbBlow:
        case None:
        default: return;
    }
}

}  // namespace
}  // namespace operations

int GameRuntime::runItemOperation(OperationId operation, const OperationContext& context) {
    // An unset parameter is -1, so a control row that runs one ends here without effect. The range
    // must be checked before `operationRow`, which requires a valid id.
    if (toInt(operation) < 0 || !checkIndex(operationCount, toInt(operation))) return context.damage;

    // The step only refers to the row and the context. Both must outlive this call, and a handler
    // that finishes later must copy what it needs.
    const operations::Step step{*this, operationRow(operation), context};
    // The incoming damage is ignored and no creature is touched here; the caller has to apply the
    // answer.
    if (step.row.type == ItemOperationType::Doom) return operations::fatalDamage;
    // Kept out of `perform`, which returns nothing and could not hand back the changed damage.
    if (step.row.type == ItemOperationType::AbsorbBlow) return operations::absorbBlow(step);
    operations::perform(step);
    return context.damage;
}

}  // namespace vorthane
