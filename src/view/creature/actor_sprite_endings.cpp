// How each action ends: its line in the log, what the rules left for last, and the next pass of the turn loop.

#include "rules/creature/action_ending.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/game_runtime.h"
#include "text/log.h"
#include "text/sprites.h"
#include "text/structure_use.h"
#include "view/creature/actor_sprite.h"

namespace vorthane {
namespace {

constexpr float retintSeconds = 0.335F;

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
    resumeTurns(actor_);
}

bool ActorSprite::conclude(ActionCode action) {
    if (action == ActionCode::Dying) isDown_ = true;
    const Cell missileLands = target() ? target()->actor_.cell : targetCell;
    const ActionEnding ending = concludeAction(actor_, action, usedItem, missileLands);

    if (ending.offersToRise) {
        setRemoved();
        hud().openResurrectionPopup();
    }
    if (ending.fadesAway) {
        if (currentAction != ActionCode::Dead) currentAction = ActionCode::Dying;
        fadeOut(timeScale_ * actor_.getActionDuration(), [this] { setRemoved(); });
    }
    if (ending.fadesBar) figure().fadeOutBar(timeScale_ * actor_.getActionDuration());
    if (ending.retintsCell) mapView().updateCellFOV(actor_.cell, retintSeconds);
    return ending.goesIdle;
}

void ActorSprite::setRemoved() {
    if (hero() && currentAction == ActionCode::FallenRising) return;
    markRemoved(actor_);
    showRemoved();
}

void ActorSprite::showRemoved() {
    currentAction = hero() ? ActionCode::FallenRising : ActionCode::Dead;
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
