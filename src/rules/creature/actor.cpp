/*
 * Builds a creature from the table row of its kind, ties it to its view, times its actions and
 * reads and writes its record. A silent view stands in when there is no real one, so the other
 * methods use `sprite_` without a null test. Saving and loading share one field list, which holds
 * the bags as object ids; loading fetches the bags by those ids once the record's values have
 * passed their checks.
 */
#include "rules/creature/actor.h"

#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/bytes.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

constexpr float actionSeconds = 0.67F;
constexpr float fastActionSeconds = 0.2233378F;

/// A record without a bag in this place leaves it as it is, so the two that every creature needs stay.
bool loadBag(std::unique_ptr<Bag>& bag, Oid oid) {
    if (oid == noOid) return true;
    bag = PersistantObjectManager::getInstance().load<Bag>(oid);
    return bag != nullptr;
}

}  // namespace

// Members are initialised in the order of their declaration, so `kind` must stay declared before
// `stats`: `kindRow()` reads it here.
Actor::Actor(int level, Cell at, ActorKind actorKind, ObjectTypeCode typeCode)
    : PersistantObject(typeCode),
      kind(actorKind),
      creatureLevel(level),
      cell(at),
      stats(resolveLevelScaledStats(kindRow().stats(currentGameMode()), level, currentGameMode())),
      bags{Bag::createBag(Bag::packCapacity)},
      spellBag(Bag::createBag(Bag::spellCapacity)),
      sprite_(std::make_unique<SilentActorView>()) {}

// Defined here because the header only forward-declares `Bag` and `ActorView`, and `unique_ptr`
// needs the complete types to delete them.
Actor::~Actor() = default;

const ActorKindRow& Actor::kindRow() const {
    return actorKindRow(kind);
}

bool Actor::isGroundUnit() const {
    return !kindRow().flying;
}

bool Actor::isBoss() const {
    return kindRow().rank == BossRank::Boss;
}

bool Actor::isSemiBoss() const {
    return kindRow().rank == BossRank::SemiBoss;
}

bool Actor::standsInWater() const {
    return GameRuntime::getInstance().isWater(cell);
}

// `hasSprite_` is set first, since `view` is null once it has been moved from.
void Actor::setSprite(std::unique_ptr<ActorView> view) {
    hasSprite_ = view != nullptr;
    sprite_ = hasSprite_ ? std::move(view) : std::make_unique<SilentActorView>();
}

void Actor::resetActorSprite() {
    if (!isValid(kind)) return;
    if (!hasSprite_) setSprite(mapView().createActorSprite(*this));
    showStat();
    mapView().resetActorPosition(*sprite_, true);
}

void Actor::setVisible(bool visible) {
    sprite_->setVisible(visible);
}

bool Actor::isVisible() const {
    return sprite_->isVisible();
}

bool Actor::isAnimating() const {
    return sprite_->isAnimating || sprite_->isTeleporting;
}

// The duration follows `actionCode`, not `action`, so a step is timed as one only if `actionCode`
// is already Move.
void Actor::animate(ActionCode action, Cell toward) {
    sprite_->runAction(action, getActionDuration(), toward);
}

float Actor::getActionDuration() const {
    const Player* hero = Player::getInstance();
    const bool fast = (hero && hero->fastAnimation) || ProgressInfo::getInstance().fastMode;
    const float seconds = fast ? fastActionSeconds : actionSeconds;
    if (actionCode != ActionCode::Move) return seconds;

    const auto stepCost = [](ActorKind of) {
        return static_cast<float>(actorKindRow(of).stats(currentGameMode()).apMove);
    };
    // A kind whose table cost per step is twice the hero's takes 0.67 x 2 = 1.34 seconds at normal
    // speed.
    return seconds * stepCost(kind) / stepCost(ActorKind::Hero);
}

void Actor::showStat() {
    sprite_->updateStat();
}

// Must run while `gone` still exists, because its sprite is looked up for the comparison.
void Actor::forget(const Actor& gone) {
    if (target == &gone) target = nullptr;
    if (sprite_->targetSprite == &gone.sprite()) sprite_->targetSprite = nullptr;
    std::erase(sprite_->shotTargets, &gone);
}

int Actor::getRandomIntFromMax(int max) {
    return max < 0 ? 0 : rng::index(max + 1);
}

// With `max` 6 the index runs from 0 to 5 and the result from 1 to 6; below 1 nothing is drawn.
int Actor::getRandomDamage(int max) {
    return max < 1 ? 1 : rng::index(max, 10'000'000) + 1;
}

// The order of these calls is the layout of the record, so changing it makes existing records read
// wrongly.
template <typename Io>
void Actor::fields(Io& io, BagIds& bagIds) {
    io(kind);
    io.u8(creatureLevel);
    io.i8(cell.x, cell.y);
    io.u8(movedThisTurn, dodgedLastBlow, shieldBlocked);
    io.pad(1);
    io(holyState, stats, buffs, bagIds.bags, bagIds.spells);
    io.u8(aware);
    io(summonerOid, extraActionPoints);
}

void Actor::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("Actor::onSave  %d\n", savedOID());
    BagIds bagIds;
    for (std::size_t index = 0; index < bags.size(); ++index) bagIds.bags[index] = oidOf(bags[index].get());
    bagIds.spells = oidOf(spellBag.get());
    RecordWriter io(out);
    fields(io, bagIds);
}

bool Actor::onLoad(ByteReader& in) {
    BagIds bagIds;
    RecordReader io(in);
    fields(io, bagIds);

    const bool placed = isOnGrid(cell) || cell == noCell;
    const bool sightFitsGrid = stats.sight >= 0 && stats.sight <= gridSize;
    if (!in.ok() || !isValid(kind) || !placed || !sightFitsGrid || stats.hpMax < 1) return false;

    // A failure here answers false with the fields, and perhaps some bags, already replaced.
    for (std::size_t index = 0; index < bags.size(); ++index) {
        if (!loadBag(bags[index], bagIds.bags[index])) return false;
    }
    return loadBag(spellBag, bagIds.spells);
}

}  // namespace vorthane
