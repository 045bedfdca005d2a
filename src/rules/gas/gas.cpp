/*
 * Runs the life of a gas, from its arrival on a cell to its last decay step. Action points build
 * up until `progress` can take a step, which thins the gas, lets the subclass act through
 * `affect`, ages it and offers it to the neighbouring cells. The subclasses decide the effect and
 * how far it may spread.
 */
#include "rules/gas/gas.h"

#include "rules/creature/actor.h"
#include "runtime/display/display.h"
#include "runtime/display/gas_view.h"
#include "runtime/game_runtime.h"
#include "support/bytes.h"
#include "support/log.h"
#include "support/record_io.h"

namespace vorthane {

void afflict(Actor& victim, const Affliction& affliction) {
    victim.addBuff(affliction.buff, affliction.turns, affliction.value, affliction.tickInterval);
}

std::unique_ptr<Gas> Gas::create(GasType type, int amount, int generation, Cell cell) {
    switch (type) {
        // A flame has a fixed amount of its own, so the one passed in is dropped.
        case GasType::Fire: return std::make_unique<Flame>(generation, cell);
        case GasType::Poison: return std::make_unique<ToxicGas>(amount, generation, cell);
        case GasType::Sleep: return std::make_unique<SleepGas>(amount, generation, cell);
        case GasType::Regeneration: return std::make_unique<RegenGas>(amount, generation, cell);
        case GasType::Invulnerability: return std::make_unique<NoDamageGas>(amount, generation, cell);
        case GasType::Stun: return std::make_unique<StunGas>(amount, generation, cell);
    }
    // Reached only by a value outside the enum, so a caller with an unchecked type must expect
    // null.
    return nullptr;
}

Gas::Gas(ObjectTypeCode typeCode, GasType type, int amount, int generation, Cell cell)
    : PersistantObject(typeCode), gasType(type), cell(cell), amount(amount), generation(generation) {}

Gas::~Gas() = default;

void Gas::start() {
    setModified();
    resetPosition();
    onStart();
}

void Gas::resetPosition() {
    // The sprite is made on the first call and only moved afterwards, so new and loaded gases can
    // share this method.
    if (sprite_) {
        sprite_->resetPosition();
    } else {
        sprite_ = mapView().addGasSprite(gasType, cell);
    }
}

void Gas::addActionPoint(int points) {
    actionPoints_ += points;
    setModified();
}

void Gas::progress() {
    // Takes at most one step per call and keeps the rest: 25 points pay for one step of 10 and
    // leave 15.
    if (actionPoints_ < decayStep_) return;
    actionPoints_ -= decayStep_;
    amount -= decayStep_;
    if (amount < 1) {
        // Must come before the reset, which deletes this object; no member may be touched after
        // that.
        onRemove();
        GameRuntime::getInstance().resetGas(gasType, cell);
        return;
    }
    doEffect();
    // Raised before spreading, so that neighbours receive the older generation and the thinned
    // amount. Otherwise a cloud would reach one step further.
    ++generation;
    setModified();
    spread();
}

void Gas::doEffect() {
    if (Actor* victim = GameRuntime::getInstance().getActor(cell)) affect(*victim);
}

void Gas::spread() {
    for (const Cell side : {Cell{0, -1}, Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}}) {
        // The amount is copied, not shared out: a gas of 30 thins to 20 and offers 20 to each of
        // its four sides.
        if (canBeSpread(cell + side)) GameRuntime::getInstance().setGas(amount, generation, cell + side, gasType);
    }
}

bool Gas::canDrift(Cell to, int lastGeneration) const {
    const TileType tile = GameRuntime::getInstance().getTileType(to);
    return generation <= lastGeneration && (isWalkableTerrain(tile) || tile == TileType::Chasm);
}

template <typename Io>
void Gas::fields(Io& io, GasType& savedType) {
    // Seven values of four bytes make up the 28 of `getDataSize`; a change here must change both.
    io(cell.x, cell.y, generation, amount, decayStep_, savedType, actionPoints_);
}

void Gas::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("Gas::onSave  %d\n", savedOID());
    GasType savedType = gasType;
    RecordWriter io(out);
    fields(io, savedType);
}

bool Gas::onLoad(ByteReader& in) {
    // The type code has chosen the class; the type in the record must agree with it.
    GasType savedType{};
    RecordReader io(in);
    fields(io, savedType);
    // A step of zero would never use up the amount, so the gas would never end.
    return in.ok() && savedType == gasType && isOnGrid(cell) && decayStep_ > 0;
}

}  // namespace vorthane
