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

void openPicker(SelectItemMode mode, int value = 1) {
    hud().openSelectItem(mode, nullptr, nullptr, nullptr, value);
}

/// Runs every row that leaves the damage of the blow alone.
void perform(const Step& step) {
    using enum ItemOperationType;
    const ItemOperation& row = step.row;
    Actor* user = step.context.user;
    const Item* item = step.context.item;

    switch (row.type) {
        case Sequence: return sequence(step);
        case ByBlessing: return byBlessing(step);
        case Chance: return chance(step);
        case AimAtCreature:
        case AimAtCell: return aimed(step);
        case SpellChance: return spellChance(step, 1);
        case SteepSpellChance: return spellChance(step, 4);
        case Area: return area(step, row.p2);
        case GrowingArea: return area(step, grownRadius(row, step.level()));
        case ByAllegiance: return byAllegiance(step);
        case ByRank: return byRank(step);
        case ByFooting: return byFooting(step);
        case Repeat: return repeat(step, row.p2);
        case GrowingRepeat: return repeat(step, row.p2 + step.level());
        case OthersInSight: return inSight(step, true);
        case AllInSight: return inSight(step, false);

        case Feed:
        case Energise:
        case Refresh:
        case Experience:
        case RaiseRandomStat:
        case RaiseStrength:
        case RaiseDexterity:
        case RaiseIntelligence:
        case RaiseStamina:
        case RaiseLuck: return changeHeroOnCell(step);
        case SpellFeed: return spellFeed(step);
        case PrayerHeal: return prayerHeal(step);
        case PrayerRefresh: return prayerRefresh(step);
        case SiphonEnergy: return siphonEnergy(step);
        case MirrorImage: return mirrorImage(step);
        case UncurseOne: return uncurseOne();
        case Disarm: return disarm(step);

        case Heal:
        case SpellHeal:
        case CureAll:
        case CureOne:
        case Dispel:
        case UncurseAll:
        case Dew: return changeCreature(step);
        case Buff: return setBuff(step);
        case BuffAndFlinch: return buffAndFlinch(step);
        case DrainLife: return drainLife(step);
        case UserBuff:
            if (user) setBuff(step);
            return;
        case RemoveUserBuff:
            if (user) user->removeBuff(BuffType{row.p1});
            return;
        case KillUser:
            if (user) user->updateHP(0);
            return;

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
        case WeaponDamage: return damageCreature(step);
        case DecayCloud: damageCreature(step); [[fallthrough]];
        case PoisonGas: return layGas(step, GasType::Poison);
        case SleepGas: return layGas(step, GasType::Sleep);
        case Fire: return layGas(step, GasType::Fire);
        case RegenerationGas: return layGas(step, GasType::Regeneration);
        case InvulnerabilityGas: return layGas(step, GasType::Invulnerability);
        case StunGas: return layGas(step, GasType::Stun);

        case CreateStructure: return createStructure(step);
        case GrowPlant: return growPlant(step);
        case RaiseStructure: return raiseStructure(step);
        case Demolish: return demolish(step);
        case TransformItem: return transformItem(step);
        case DropItem: return dropItem(step);
        case FreezeMeat: return freezeMeat(step);
        case Light: return light(step);

        case Blink: return blink(step);
        case Banish: return banish(step);
        case KnockBack: return knockBack(step);
        case SlideBack: return slideBack(step);
        case FadeTeleport: return fadeTeleport(step);
        case Levitate: return levitate(step);
        case SummonAlly: return summonAlly(step);
        case SummonMonsters: return summonMonsters(step);

        case PickUpgrade: return openPicker(SelectItemMode::Upgrade, 1 + (item ? item->getUpgradeLevel() : 0));
        case PickSpellUpgrade: return hud().openSelectSpellUpgrade(nullptr);
        case PickWeaponToEnchant: return openPicker(SelectItemMode::EnchantWeapon);
        case PickArmorToEnchant: return openPicker(SelectItemMode::EnchantArmor);
        case PickItemToIdentify: return openPicker(SelectItemMode::Identify);
        case PickItemToUncurse: return openPicker(SelectItemMode::RemoveCurse);

        case Doom:
        case AbsorbBlow:
        case None: return;
    }
}

}  // namespace
}  // namespace operations

int GameRuntime::runItemOperation(OperationId operation, const OperationContext& context) {
    if (toInt(operation) < 0 || !checkIndex(operationCount, toInt(operation))) return context.damage;

    const operations::Step step{*this, operationRow(operation), context};
    if (step.row.type == ItemOperationType::Doom) return operations::fatalDamage;
    if (step.row.type == ItemOperationType::AbsorbBlow) return operations::absorbBlow(step);
    operations::perform(step);
    return context.damage;
}

}  // namespace vorthane
