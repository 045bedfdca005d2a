/*
 * Limits the stay of a creature on the hero's side and charges the hero for it. Each action point
 * spent shortens the time left and fills the upkeep counter; after the creature acts, whole
 * intervals in that counter become damage to the hero. Once the time is out, its next turn goes to
 * dying.
 */
#include "rules/creature/summoned_actor.h"

#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "support/bytes.h"
#include "support/record_io.h"

namespace vorthane {

SummonedActor::SummonedActor() : SummonedActor(0, noCell, ActorKind::None) {}

SummonedActor::SummonedActor(int floor, Cell at, ActorKind actorKind, ObjectTypeCode typeCode)
    : Actor(floor, at, actorKind, typeCode) {}

void SummonedActor::setSummonTime(int ap) {
    summonTime = ap;
    setModified();
}

void SummonedActor::setDecHPInfo(int interval, int amount) {
    upkeepInterval = interval;
    upkeepAmount = amount;
    // Points gathered under the old terms are not charged at the new rate.
    upkeepAccumulator = 0;
    setModified();
}

template <typename Io>
void SummonedActor::fields(Io& io) {
    // This order is the record's layout for saving and loading alike.
    io(summonTime, upkeepInterval, upkeepAmount, upkeepAccumulator);
}

void SummonedActor::onSave(ByteWriter& out) {
    Actor::onSave(out);
    RecordWriter io(out);
    fields(io);
}

bool SummonedActor::onLoad(ByteReader& in) {
    if (!Actor::onLoad(in)) return false;
    RecordReader io(in);
    fields(io);
    // Code takes a creature of the hero's kind for a `Player`.
    return in.ok() && isHeroSide(kind) && (!isHero() || typeCode() == ObjectTypeCode::Player);
}

int SummonedActor::spendActionPoint(int ap) {
    upkeepAccumulator += ap;
    summonTime -= ap;
    return Actor::spendActionPoint(ap);
}

bool SummonedActor::ai() {
    // A creature already dying is left to the base class, so its death is not started twice.
    if (summonTime >= 1 || isDyingOrDead()) return Actor::ai();

    sprite().setAttacked(sprite(), DamageCode::death, getActionDuration(), HitKind::MainHand);
    removeAllBuff();
    removeAllDebuff();
    return true;
}

void SummonedActor::afterAct() {
    Actor::afterAct();
    Player* hero = Player::getInstance();
    if (!hero || upkeepAmount < 1 || upkeepInterval < 1 || upkeepAccumulator < upkeepInterval) return;

    // With 25 points gathered, an interval of 10 and an amount of 3, the hero is charged 6 and 5
    // points stay for next time. The check above also keeps the interval from being zero here.
    const int charge = upkeepAccumulator / upkeepInterval * upkeepAmount;
    upkeepAccumulator %= upkeepInterval;
    hero->sprite().setDecHP(hero->applyDamage(DamageSource::Upkeep, charge, DamageType::Magic, nullptr));
}

}  // namespace vorthane
