// The rules of an action's end. A walk's step, a plant and a pluck set off the cell; a death and a fall change the
// creature for good. Missiles draw from the random source here, so the order of the steps is part of the game.

#include "rules/creature/action_ending.h"

#include "rules/depths.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float arrowRecoveryChance = 0.3F;
constexpr float dartRecoveryChance = 0.4F;
/// Gear that makes a spell cheaper right after another: the discount is base + per level x upgrade level, in
/// hundredths.
constexpr int spellDiscountBase = 6;
constexpr int spellDiscountPerLevel = 2;

Player* asHero(Actor& actor) {
    return actor.isHero() ? static_cast<Player*>(&actor) : nullptr;
}

void recordKill(const Actor& victim) {
    ProgressInfo& account = ProgressInfo::getInstance();
    if (const Player* hero = Player::getInstance(); hero && victim.isBoss()) {
        const auto depth = static_cast<std::size_t>(hero->creatureLevel / floorsPerDepth);
        if (depth < account.bossClassBits.size()) account.bossClassBits[depth] |= 1 << toInt(hero->heroClass);
    }
    ++account.monstersKilled;
    if (GameData* run = GameData::getInstance()) {
        ++run->runKills;
        run->setModified();
    }
    GameData::setFindSecret(victim.kind, false);
    account.save();
}

/// Some gear makes a spell cheaper when it follows another at once.
void renewSpellDiscount(Player& hero) {
    hero.spellEnergyDiscount = 0;
    for (const WornItem worn : hero.equipment.withOption(ItemBuff::DiscountAfterSpell)) {
        hero.spellEnergyDiscount = worn.grown(spellDiscountBase, spellDiscountPerLevel) * 0.01F;
    }
    hero.spellLevelBonus = 0;
}

/// Anything but another spell or blow loses the discount of the spell before.
bool breaksSpellDiscount(ActionCode action) {
    using enum ActionCode;
    return isOneOf(action, Move, Pickup, Plant, Eat, Throw, Drop, UseStructure);
}

bool survivesShot(const Item& missile) {
    if (missile.row().dropGroup == DropGroupId::None) return false;
    if (missile.isArrow()) return rng::chance(arrowRecoveryChance);
    return missile.isDart() && rng::chance(dartRecoveryChance);
}

/// An arrow or dart may be found again where it landed; anything else loosed or read is used up.
void spendAmmunition(ItemInUse& usedItem, Cell lands) {
    ItemPtr spent = usedItem.release();
    if (!spent || !survivesShot(*spent)) return;
    GameRuntime::getInstance().dropItem(lands, std::move(spent), DropStyle::Dropped);
}

void concludeAttack(Actor& attacker, ItemInUse& usedItem, Cell missileLands) {
    if (usedItem) {
        Player* hero = asHero(attacker);
        if (hero && (usedItem->isScroll() || usedItem->isElderScroll())) renewSpellDiscount(*hero);
        spendAmmunition(usedItem, missileLands);
    }
    if (attacker.target && attacker.target->isDown()) attacker.target = nullptr;
    attacker.setActivatedSkill(SkillId::None);
}

ActionEnding concludeDeath(Actor& creature) {
    if (creature.isHero()) return {.offersToRise = true};

    creature.actionCode = ActionCode::Dying;
    creature.setModified();
    creature.removeAllBuff();
    creature.removeAllDebuff();
    recordKill(creature);
    return {.fadesAway = true};
}

void concludeFall(Actor& creature, ActionCode fallen) {
    creature.actionCode = fallen;
    creature.actionPoints = 0;
    creature.updateHP(1);
}

void plant(Actor& gardener, const ItemInUse& seed) {
    gardener.hitCount = 0;
    if (seed) {
        GameRuntime::getInstance().runItemOperation(
            seed->row().plantOperation,
            {.user = &gardener, .cell = gardener.cell, .item = seed.get(), .targeted = true});
    }
    gardener.onAfterPluck(gardener.cell);
}

}  // namespace

ActionEnding concludeAction(Actor& actor, ActionCode action, ItemInUse& usedItem, Cell missileLands) {
    if (Player* hero = asHero(actor); hero && breaksSpellDiscount(action)) hero->spellEnergyDiscount = 0;

    using enum ActionCode;
    switch (action) {
        // The next step of a walk carries on with the same stride.
        case Move: actor.onAfterMove(actor.cell); return {.goesIdle = false};
        case Attack: concludeAttack(actor, usedItem, missileLands); return {};
        case Dying: return concludeDeath(actor);
        case FallenRising:
        case FallenExploding: concludeFall(actor, action); return {.fadesBar = true};
        case Resurrection: actor.actionCode = Idle; return {};
        case Pickup:
        case Drop: return {.retintsCell = true};
        // These end in their last pose, which holds until the creature does something else.
        case Plant: plant(actor, usedItem); return {.goesIdle = false};
        case Take: actor.onAfterPluck(actor.cell); return {.goesIdle = false};
        case Burn:
        case StrongParry: return {.goesIdle = false};
        default: return {};
    }
}

void markRemoved(Actor& creature) {
    creature.actionCode = creature.isHero() ? ActionCode::FallenRising : ActionCode::Dead;
    creature.setModified();
}

void resumeTurns(Actor& actor) {
    actor.doesNeedToMoreAction();
    GameRuntime::getInstance().progressAct();
}

}  // namespace vorthane
