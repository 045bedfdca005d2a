// Who is on the floor, and where.

#include <algorithm>

#include "rules/creature/monster.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "runtime/generator/dungeon_generator.h"
#include "state/ground_level_data.h"
#include "support/log.h"

namespace vorthane {
namespace {

/// The camera aims a little past the corner of the hero's cell, which centres the figure.
constexpr float cameraLead = 0.75F;

// These two kinds need the summoned class; every other kind becomes a plain monster.
std::unique_ptr<Actor> makeCreature(int floorIndex, Cell cell, ActorKind kind) {
    if (isOneOf(kind, ActorKind::BoneServant, ActorKind::BloodGolem)) {
        return std::make_unique<SummonedActor>(floorIndex, cell, kind);
    }
    return std::make_unique<Monster>(floorIndex, cell, kind);
}

void showHeroOnHud(Player& hero) {
    hero.showStat();
    hud().updateClassSkill();
    hud().updateWeaponSkill(hero.equipment[EquipmentSlot::MainHand]);
    hud().updateRangeAttack();
    hud().updateRegisteredMagic();
    hud().updateCraftBadge(false);
    hud().updatePlayerLevelAndStrength();
    hud().updatePlayerClassIcon();
}

}  // namespace

// `ActorKind::None` matches every kind and `noOid` every master, so passing both counts all actors
// that aren't down.
int GameRuntime::countActor(ActorKind kind, int masterOid) const {
    return static_cast<int>(std::ranges::count_if(actors_, [&](const Actor* actor) {
        return (kind == ActorKind::None || actor->kind == kind) &&
               (masterOid == noOid || actor->summonerOid == masterOid) && !actor->isDown();
    }));
}

Actor* GameRuntime::getActorFromOID(int oid) const {
    const auto found = std::ranges::find(actors_, oid, &Actor::savedOID);
    // Refusing `noOid` keeps the search from answering with some actor that merely has no id of
    // its own.
    return oid != noOid && found != actors_.end() ? *found : nullptr;
}

bool GameRuntime::isBossAlive() const {
    return std::ranges::any_of(actors_, [](const Actor* actor) { return actor->isBoss() && !actor->isDyingOrDead(); });
}

// Takes ownership of an actor that must not be null and must already have its cell set, since
// `enlist` files it there. Off the grid the actor is destroyed and the answer is null.
Actor* GameRuntime::addActor(std::unique_ptr<Actor> actor) {
    if (!isOnGrid(actor->cell)) return nullptr;
    Actor& added = *ownedActors_.emplace_back(std::move(actor));
    enlist(added);
    return &added;
}

Actor* GameRuntime::addActor(Cell cell, ActorKind kind) {
    // The hero is a single shared instance, so it is placed, not created.
    if (kind == ActorKind::Hero) return addHero(cell);
    if (!isOnGrid(cell) || !isValid(kind)) return nullptr;
    auto creature = makeCreature(floorIndex, cell, kind);
    creature->resetActorSprite();
    creature->setModified();
    markRosterChanged();
    return addActor(std::move(creature));
}

Actor* GameRuntime::addRandomMonster(Cell cell, ActorKind kind) {
    // An occupied cell is refused here, because `enlist` would overwrite the cell's actor pointer.
    if (getActor(cell)) return nullptr;
    if (kind == ActorKind::None) kind = DungeonGenerator::getAvailableMonsterType(floorIndex, false);
    Actor* monster = addActor(cell, kind);
    if (!monster) return nullptr;
    monster->actionState = ActionState::Ready;
    monster->createDropItem();
    return monster;
}

// The hero is enlisted but not added to `ownedActors_`: this class doesn't own the instance.
Player* GameRuntime::addHero(Cell cell) {
    Player* hero = Player::getInstance();
    if (!hero || !isOnGrid(cell)) return nullptr;
    placeHero(*hero, cell);
    showHeroOnHud(*hero);
    enlist(*hero);
    return hero;
}

// The old body stays behind as a clone, owned here from now on, and the newly made player takes
// the given cell. The hero is fetched after `recreatePlayer`, since before that call the instance
// is still the old body.
void GameRuntime::replaceHeroByClone(Cell cell) {
    if (!isOnGrid(cell)) return;
    std::unique_ptr<Player> oldBody = Player::recreatePlayer();
    Player& clone = *oldBody;
    ownedActors_.push_back(std::move(oldBody));

    Player& hero = *Player::getInstance();
    placeHero(hero, cell);
    clone.makeClone();
    showHeroOnHud(hero);
    enlist(hero);
}

void GameRuntime::placeHero(Player& hero, Cell cell) {
    // Clears the old cell only if it still points at this hero; another actor, such as the clone,
    // may hold it. The new cell isn't marked here, so callers must follow up with `enlist`.
    if (getActor(hero.cell) == &hero) at(hero.cell).actor = nullptr;
    hero.cell = cell;
    hero.setModified();
    if (hero.hasSprite()) {
        mapView().resetActorPosition(hero.sprite(), false);
    } else {
        hero.resetActorSprite();
    }
    markRosterChanged();
}

void GameRuntime::enlist(Actor& actor) {
    at(actor.cell).actor = &actor;
    actor.actionCode = ActionCode::Idle;
    // The hero can be enlisted more than once, and a second entry would make `countActor` count it
    // twice.
    if (std::ranges::find(actors_, &actor) == actors_.end()) actors_.push_back(&actor);
}

// Drops the plain pointers to the actor without freeing it. It leaves the roster before the others
// are told, so it is never asked to forget itself.
void GameRuntime::forgetActor(const Actor& actor) {
    if (getActor(actor.cell) == &actor) at(actor.cell).actor = nullptr;
    if (pathRules_.actor == &actor) pathRules_.actor = nullptr;
    std::erase(actors_, &actor);
    for (Actor* other : actors_) other->forget(actor);
}

void GameRuntime::moveActor(Actor& actor, Cell to, bool scroll) {
    if (!isOnGrid(to)) return;
    if (getActor(actor.cell) == &actor) at(actor.cell).actor = nullptr;
    // An occupied target is only logged, and the newcomer takes the cell. The displaced actor
    // keeps its coordinates, which is why the line above compares pointers before clearing.
    if (at(to).actor) logDiagnostic("Creature Data Mismatch  2");
    at(to).actor = &actor;
    actor.cell = to;
    actor.movedThisTurn = true;
    actor.setModified();

    const Player* hero = Player::getInstance();
    if (!hero) return;
    const float seconds = hero->getActionDuration();
    // Runs after any actor's move, not just the hero's, and is timed by the hero's action.
    redrawFieldOfView(seconds);
    if (&actor == hero && cameraFollow) {
        mapView().centerOn(static_cast<float>(to.x) + cameraLead, static_cast<float>(to.y) + cameraLead,
                           scroll ? seconds : 0);
    }
}

void GameRuntime::markRosterChanged() {
    if (GroundLevelData* floor = getFloor()) floor->actorList->setModified();
}

}  // namespace vorthane
