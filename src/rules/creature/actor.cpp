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

namespace vorthane {
namespace {

constexpr float actionSeconds = 0.67F;
constexpr float fastActionSeconds = 0.2233378F;

void writeStats(ByteWriter& out, const ActorStats& stats) {
    for (const int field : {stats.hp, stats.hpMax, stats.sight, stats.attackRange}) out.i32(field);
    for (const int field : {stats.attackMin, stats.attackMax, stats.accuracy}) out.i32(field);
    out.f32(stats.criticalRate);
    for (const int field : {stats.dodge, stats.defence, stats.apMove, stats.apAttack, stats.apOther}) out.i32(field);
}

ActorStats readStats(ByteReader& in) {
    return {.hp = in.i32(),
            .hpMax = in.i32(),
            .sight = in.i32(),
            .attackRange = in.i32(),
            .attackMin = in.i32(),
            .attackMax = in.i32(),
            .accuracy = in.i32(),
            .criticalRate = in.f32(),
            .dodge = in.i32(),
            .defence = in.i32(),
            .apMove = in.i32(),
            .apAttack = in.i32(),
            .apOther = in.i32()};
}

/// A record without a bag in this place leaves it as it is, so the two that every creature needs stay.
bool loadBag(std::unique_ptr<Bag>& bag, Oid oid) {
    if (oid == noOid) return true;
    bag = PersistantObjectManager::getInstance().load<Bag>(oid);
    return bag != nullptr;
}

}  // namespace

Actor::Actor(int level, Cell at, ActorKind actorKind, ObjectTypeCode typeCode)
    : PersistantObject(typeCode),
      kind(actorKind),
      creatureLevel(level),
      cell(at),
      stats(resolveLevelScaledStats(kindRow().stats(currentGameMode()), level, currentGameMode())),
      bags{Bag::createBag(Bag::packCapacity)},
      spellBag(Bag::createBag(Bag::spellCapacity)),
      sprite_(std::make_unique<SilentActorView>()) {}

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
    return seconds * stepCost(kind) / stepCost(ActorKind::Hero);
}

void Actor::showStat() {
    sprite_->updateStat();
}

void Actor::forget(const Actor& gone) {
    if (target == &gone) target = nullptr;
    if (sprite_->targetSprite == &gone.sprite()) sprite_->targetSprite = nullptr;
    std::erase(sprite_->shotTargets, &gone);
}

int Actor::getRandomIntFromMax(int max) {
    return max < 0 ? 0 : rng::index(max + 1);
}

int Actor::getRandomDamage(int max) {
    return max < 1 ? 1 : rng::index(max, 10'000'000) + 1;
}

void Actor::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("Actor::onSave  %d\n", savedOID());

    out.i32(kind);
    out.u8(creatureLevel);
    out.i8(cell.x);
    out.i8(cell.y);
    out.u8(movedThisTurn);
    out.u8(dodgedLastBlow);
    out.u8(shieldBlocked);
    out.fill(1);
    out.i32(holyState);
    writeStats(out, stats);
    buffs.save(out);
    for (const auto& bag : bags) out.i32(oidOf(bag.get()));
    out.i32(oidOf(spellBag.get()));
    out.u8(aware);
    out.i32(summonerOid);
    out.i32(extraActionPoints);
}

bool Actor::onLoad(ByteReader& in) {
    kind = ActorKind{in.i32()};
    creatureLevel = in.u8();
    cell = {in.i8(), in.i8()};
    movedThisTurn = in.flag();
    dodgedLastBlow = in.flag();
    shieldBlocked = in.flag();
    in.skip(1);
    holyState = in.i32();
    stats = readStats(in);
    buffs.load(in);
    std::array<Oid, bagCount> bagOids{};
    in.i32s(bagOids);
    const Oid spellBagOid = in.i32();
    aware = in.flag();
    summonerOid = in.i32();
    extraActionPoints = in.i32();

    const bool placed = isOnGrid(cell) || cell == noCell;
    const bool sightFitsGrid = stats.sight >= 0 && stats.sight <= gridSize;
    if (!in.ok() || !isValid(kind) || !placed || !sightFitsGrid || stats.hpMax < 1) return false;

    for (std::size_t index = 0; index < bags.size(); ++index) {
        if (!loadBag(bags[index], bagOids[index])) return false;
    }
    return loadBag(spellBag, spellBagOid);
}

}  // namespace vorthane
