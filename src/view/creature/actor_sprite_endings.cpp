// How each action ends: its line in the log, what the rules left for last, and the next pass of the turn loop.

#include "rules/depths.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"
#include "text/log.h"
#include "text/sprites.h"
#include "text/structure_use.h"
#include "view/creature/actor_sprite.h"

namespace vorthane {
namespace {

constexpr float retintSeconds = 0.335F;
constexpr float arrowRecoveryChance = 0.3F;
constexpr float dartRecoveryChance = 0.4F;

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
        hero.spellEnergyDiscount = worn.grown(6, 2) * 0.01F;
    }
    hero.spellLevelBonus = 0;
}

bool breaksSpellDiscount(ActionCode action) {
    using enum ActionCode;
    return isOneOf(action, Move, Pickup, Plant, Eat, Throw, Drop, UseStructure);
}

bool survivesShot(const Item& missile) {
    if (missile.row().dropGroup == DropGroupId::None) return false;
    if (missile.isArrow()) return rng::chance(arrowRecoveryChance);
    return missile.isDart() && rng::chance(dartRecoveryChance);
}

}  // namespace

void ActorSprite::onCompleteAnimation(ActionCode action) {
    if (action == ActionCode::Dying && !hero()) {
        if (actor_.actionCode != ActionCode::Dying && actor_.actionCode != ActionCode::Dead) finish(action);
    } else if (performance_) {
        // It will end by itself, and resume the turn loop then.
        currentAction = performance_->action;
    } else {
        finish(currentAction == ActionCode::Drop ? ActionCode::Drop : ActionCode::Idle);
    }
}

void ActorSprite::finish(ActionCode action) {
    cancel();
    if (action == ActionCode::Attack) logBlow();
    if (Player* player = hero(); player && breaksSpellDiscount(action)) player->spellEnergyDiscount = 0;

    const bool goesIdle = conclude(action);
    showKnockBacks();
    actor_.showStat();
    // A step can lead straight to something else: plucking a herb, or dying on a trap.
    if (performance_) return;

    usedItem.reset();
    targetSprite = nullptr;
    shotTargets.clear();
    isAnimating = false;
    if (!isDown_) {
        currentAction = ActionCode::Idle;
        if (goesIdle) standIdle(actionSeconds_);
    }
    actor_.doesNeedToMoreAction();
    GameRuntime::getInstance().progressAct();
}

bool ActorSprite::conclude(ActionCode action) {
    using enum ActionCode;
    switch (action) {
        // The next step of a walk carries on with the same stride.
        case Move: actor_.onAfterMove(actor_.cell); return false;
        case Attack: concludeAttack(); break;
        case Dying: concludeDeath(); break;
        case FallenRising:
        case FallenExploding: concludeFall(action); break;
        case Resurrection: actor_.actionCode = Idle; break;
        case Pickup:
        case Drop: mapView().updateCellFOV(actor_.cell, retintSeconds); break;
        // These end in their last pose, which holds until the creature does something else.
        case Plant: plant(); return false;
        case Take: actor_.onAfterPluck(actor_.cell); return false;
        case Burn:
        case StrongParry: return false;
        default: break;
    }
    return true;
}

void ActorSprite::concludeDeath() {
    isDown_ = true;
    if (hero()) {
        setRemoved();
        hud().openResurrectionPopup();
        return;
    }

    actor_.actionCode = ActionCode::Dying;
    actor_.setModified();
    actor_.removeAllBuff();
    actor_.removeAllDebuff();
    if (currentAction != ActionCode::Dead) currentAction = ActionCode::Dying;
    fadeOut(timeScale_ * actor_.getActionDuration(), [this] { setRemoved(); });
    recordKill(actor_);
}

void ActorSprite::concludeFall(ActionCode fallen) {
    actor_.actionCode = fallen;
    actor_.actionPoints = 0;
    actor_.updateHP(1);
    figure().fadeOutBar(timeScale_ * actor_.getActionDuration());
}

bool ActorSprite::setRemoved() {
    if (hero() && currentAction == ActionCode::FallenRising) return false;

    currentAction = hero() ? ActionCode::FallenRising : ActionCode::Dead;
    actor_.actionCode = currentAction;
    actor_.setModified();
    return true;
}

void ActorSprite::concludeAttack() {
    if (usedItem) {
        if (hero() && (usedItem->isScroll() || usedItem->isElderScroll())) renewSpellDiscount(*hero());
        spendAmmunition();
    }
    if (actor_.target && actor_.target->isDown()) actor_.target = nullptr;
    actor_.setActivatedSkill(SkillId::None);
}

void ActorSprite::spendAmmunition() {
    ItemPtr spent = usedItem.release();
    if (!spent || !survivesShot(*spent)) return;
    const Cell cell = target() ? target()->actor_.cell : targetCell;
    GameRuntime::getInstance().dropItem(cell, std::move(spent), DropStyle::Dropped);
}

void ActorSprite::plant() {
    actor_.hitCount = 0;
    if (usedItem) runOperation(usedItem->row().plantOperation, actor_.cell, usedItem.get());
    actor_.onAfterPluck(actor_.cell);
}

void ActorSprite::addTextLine() {
    switch (performance_ ? performance_->action : currentAction) {
        case ActionCode::Attack: return usedItem ? logPickup() : logBlow();
        case ActionCode::UseStructure: return logStructureUse();
        // Besides a plain pickup: a purchase, or whatever a popup has had a structure do.
        default: return pendingMessageText == TextId::None ? logPickup() : logStructureUse();
    }
}

void ActorSprite::logPickup() {
    const ItemType type = actor_.lastPickedType;
    const bool inShop = GameRuntime::getInstance().getTileType(actor_.cell) == TileType::ShopFloor;
    if (type == ItemType::Dew) {
        if (actor_.pickedCount == 1) hud().log(Text::LogDewDrunk);
    } else if (type == ItemType::None) {
        hud().log(inShop ? Text::LogNoRoomToBuy : Text::LogNoRoomToTake);
    } else {
        hud().log(inShop ? Text::LogBought : Text::LogPickedUp, type, actor_.pickedCount, actor_.lastPicked);
    }
}

void ActorSprite::logStructureUse() {
    if (pendingMessageText == TextId::None || !hero()) return;
    if (pendingMessageArg < 0) {
        hud().log(pendingMessageText, interactKind);
    } else {
        hud().log(pendingMessageText, pendingMessageArg, -1, actor_.lastPicked);
    }
    pendingMessageText = TextId::None;
    interactKind = StructureKind{-1};
}

void ActorSprite::logBlow() {
    const ActorSprite* victim = target();
    if (!victim || usedItem || actor_.activeSkill != SkillId::None) return;
    // The dead that will not stay down are not reported slain.
    if (!victim->hero() && isFallen(victim->currentAction)) return;

    const TextId attacks = hero() ? Text::LogHeroAttacks : Text::LogCreatureAttacks;
    const TextId kills = hero() ? Text::LogHeroKills : Text::LogCreatureKills;
    hud().log(victim->isDown_ ? kills : attacks, victim->actor_.kind, actor_.kind);
}

}  // namespace vorthane
