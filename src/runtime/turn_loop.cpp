// Who acts when. A turn cycle opens with the hero's command and closes once everyone else has spent what the hero
// spent. It is played in passes, each ending when an animation has to be waited for.

#include <algorithm>
#include <utility>

#include "rules/depths.h"
#include "rules/gas/gas.h"
#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/floor_travel.h"
#include "runtime/game_runtime.h"
#include "state/ground_level_data.h"
#include "support/cell_range.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Creatures this far beyond the hero's sight, or farther, are frozen.
constexpr int wakeMargin = 2;
/// The share of an action's length that the loop waits after an enemy's animation has started.
constexpr float enemyOverlap = 0.3F;

constexpr int crowdedFloor = 20;
constexpr int respawnRadius = 10;
constexpr int respawnInterval = 500;
constexpr float respawnMoveOnChance = 0.25F;
constexpr float respawnSettleChance = 0.1F;

bool isBusy(const Actor& actor) {
    return actor.isAnimating() || actor.isWaitingTarget();
}

/// Blows are not allowed to overlap an animation that has just started.
bool mustWaitToStrike(const Actor& actor, ActResult last) {
    return last == ActResult::Animated && actor.actionCode == ActionCode::Attack;
}

bool hasFinishedTurn(const Actor& actor) {
    return actor.actionState == ActionState::Done && !actor.isAnimating();
}

/// Lets a creature plan, and answers whether it can act right now.
bool getsReady(Actor& actor, ActResult last) {
    if (actor.actionState != ActionState::Ready) {
        const bool hasYetToDie = actor.stats.hp <= 0 && !actor.isDyingOrDead();
        if (hasYetToDie) actor.ai();
        return false;
    }
    if (!actor.ai()) return false;
    if (!isBusy(actor) && !mustWaitToStrike(actor, last)) return true;
    actor.actionState = ActionState::Acting;
    return false;
}

/// Stops the hero at the first sight of an enemy.
void alertToEnemies(Player& hero) {
    if (hero.isAnimating() || !hero.checkVisibleEnemy() || hero.aware) return;
    hero.aware = true;
    hero.setIdle();
    hero.animate(hero.actionCode);
    hero.sprite().setAwareMark();
}

Cell findRespawnCell(const GameRuntime& runtime, Cell hero) {
    Cell chosen = noCell;
    for (const Cell cell : cellsAround(hero, respawnRadius)) {
        if (runtime.getTileVisible(cell) || !runtime.isVacant(cell)) continue;
        if (chosen == noCell || rng::chance(respawnMoveOnChance)) {
            chosen = cell;
        } else if (rng::chance(respawnSettleChance)) {
            break;
        }
    }
    return chosen;
}

}  // namespace

void GameRuntime::progressAct() {
    passRequested_ = true;
    if (inPass_) return;

    buried_.clear();
    inPass_ = true;
    while (std::exchange(passRequested_, false)) {
        if (runPass()) passRequested_ = true;
    }
    inPass_ = false;
}

bool GameRuntime::runPass() {
    if (!turnLoopEnabled || !Player::getInstance()) return false;
    mapView().resetIdleTimer();
    if (paused) return false;

    setReadyToAct(false);
    const float delay = letCreaturesAct();

    Player& hero = *Player::getInstance();
    bool walksOn = false;
    if (isNewCommandNeed()) {
        walksOn = closeTurnCycle(hero);
    } else {
        hud().animateTurnPass(!hero.commandAcceptable);
    }
    alertToEnemies(hero);

    if (delay > 0) {
        stage().setTimer(delay);
        return false;
    }
    if (walksOn) return true;
    // Nothing will ever change for a dead hero, so looking again would never end.
    if (hero.isDyingOrDead() || !isStalled()) return false;
    logDiagnostic("checkActorsInfo and progress");
    return true;
}

/// Answers how long to wait before the next pass, or 0 when no timer is needed.
float GameRuntime::letCreaturesAct() {
    float delay = 0;
    ActResult last = ActResult::Acted;
    while (Actor* next = getNextActor(last)) {
        next->actionState = ActionState::Acting;
        last = next->act(last);

        // Asked anew each time: a mirror image replaces the hero in the middle of a pass.
        Player& hero = *Player::getInstance();
        if (next->actionCode == ActionCode::Attack && next->target == &hero) hero.setIdleAnimation();
        if (last == ActResult::StopPass) break;
        if (last != ActResult::Animated) continue;
        if (next == &hero) break;
        delay = hero.getActionDuration() * (hero.isEnemy(*next) ? enemyOverlap : 1);
    }
    return delay;
}

Actor* GameRuntime::getNextActor(ActResult last) {
    Player& hero = *Player::getInstance();
    if (!hero.isNewCommandAcceptable()) {
        Actor* ally = mostEagerCreature(hero, false, last);
        return ally ? ally : mostEagerCreature(hero, true, last);
    }

    hero.actionState = ActionState::Ready;
    if (!hero.ai()) return nullptr;
    if (isBusy(hero)) {
        hero.actionState = ActionState::Acting;
        return nullptr;
    }
    return mustWaitToStrike(hero, last) || hero.actionPoints < 0 ? nullptr : &hero;
}

/// Among the hero's enemies, or the rest, the ready creature with the most action points; the earliest on a tie.
Actor* GameRuntime::mostEagerCreature(const Player& hero, bool enemies, ActResult last) {
    Actor* best = nullptr;
    // By index, because a creature that dies while planning may call others onto the floor.
    for (std::size_t index = 0; index < actors_.size(); ++index) {
        Actor& actor = *actors_[index];
        if (&actor == &hero || hero.isEnemy(actor) != enemies || !getsReady(actor, last)) continue;
        // A creature in debt is never chosen. Left ready, it would hold the turn cycle open for good.
        if (actor.actionPoints < 0) {
            actor.actionState = ActionState::Done;
            continue;
        }
        if (actor.actionPoints > (best ? best->actionPoints : -1)) best = &actor;
    }
    return best;
}

bool GameRuntime::isNewCommandNeed() const {
    const Player* hero = Player::getInstance();
    if (!hero || hero->commandAcceptable || paused) return false;
    return std::ranges::all_of(actors_, [hero](const Actor* actor) {
        return actor == hero ? !actor->isAnimating() : hasFinishedTurn(*actor);
    });
}

/// Whether no animation and no timer is left to start the next pass.
bool GameRuntime::isStalled() const {
    return std::ranges::all_of(actors_, [](const Actor* actor) { return hasFinishedTurn(*actor); }) &&
           !stage().isTimerExist();
}

void GameRuntime::setReadyToAct(bool ready) {
    const Player* hero = Player::getInstance();
    for (Actor* actor : actors_) {
        if (!ready) {
            if (actor->actionState == ActionState::Acting) actor->actionState = ActionState::Ready;
            continue;
        }
        if (!actor->isDown()) actor->animate(ActionCode::Idle);
        const bool isNear = hero && stepDistance(actor->cell, hero->cell) < hero->getSightRange() + wakeMargin;
        actor->actionState = isNear ? ActionState::Ready : ActionState::Done;
        if (!isNear) actor->actionPoints = 0;
    }
}

/// Answers whether the hero walks on without a new command.
bool GameRuntime::closeTurnCycle(Player& hero) {
    hero.target = nullptr;
    if (sweepTheDead() < crowdedFloor) respawnMonster();
    progressGasAction();
    setReadyToAct(true);
    hero.setNewCommandAcceptable(true);

    const bool walksOn = floorChange == FloorChange::None && hero.actionCode == ActionCode::Move;
    if (!walksOn) hud().animateTurnPass(false);
    const FloorTravel travel = resolveFloorChange(*this);
    if (travel.destination) mapView().leaveFloor(*travel.destination);
    if (travel.endsRun) mapView().showEnding();
    hud().startTutorial(TutorialContext::TurnEnd, nullptr);
    return walksOn;
}

/// Answers how many creatures live.
int GameRuntime::sweepTheDead() {
    int living = 0;
    for (Actor* actor : std::vector(actors_)) {
        if (!actor->isDyingOrDead()) {
            ++living;
        } else if (actor->actionCode == ActionCode::Dead) {
            bury(*actor);
        } else if (getActor(actor->cell) == actor) {
            at(actor->cell).actor = nullptr;
        }
    }
    return living;
}

void GameRuntime::bury(Actor& dead) {
    dead.target = nullptr;
    forgetActor(dead);
    const auto owned = std::ranges::find(ownedActors_, &dead, &std::unique_ptr<Actor>::get);
    if (owned == ownedActors_.end()) return;

    if (dead.kind == ActorKind::MirrorImage) --cloneCount;
    dead.setVisible(false);
    buried_.push_back(std::move(*owned));
    ownedActors_.erase(owned);
    markRosterChanged();
}

void GameRuntime::respawnMonster() {
    const GroundLevelData* floor = getFloor();
    if (!floor || isBossFloor(floorIndex)) return;
    ActorListData& roster = *floor->actorList;
    if (roster.getRespawnCount() <= 0 || roster.getRespawnTime() > 0) return;

    const Cell cell = findRespawnCell(*this, Player::getInstance()->cell);
    Actor* monster = cell == noCell ? nullptr : addRandomMonster(cell, ActorKind::None);
    if (!monster) return;
    monster->setVisible(false);
    roster.setRespawnCount(roster.getRespawnCount() - 1);
    roster.setRespawnTime(roster.getRespawnTime() + respawnInterval);
}

void GameRuntime::addActionPoint(int points) {
    if (const GroundLevelData* floor = getFloor()) {
        floor->actorList->setRespawnTime(floor->actorList->getRespawnTime() - points);
    }
    for (Actor* actor : std::vector(actors_)) actor->addActionPoint(points);
}

void GameRuntime::addGasActionPoint(int points) {
    for (MapCell& cell : cells_) {
        cell.lightCountdown = std::max(cell.lightCountdown - points, 0);
        for (const auto& gas : cell.gas) {
            if (gas) gas->addActionPoint(points);
        }
    }
}

void GameRuntime::progressGasAction() {
    for (MapCell& cell : cells_) {
        for (const auto& gas : cell.gas) {
            if (gas) gas->progress();
        }
    }
}

}  // namespace vorthane
