#pragma once

#include <memory>

#include "rules/creature/buff_type.h"
#include "rules/gas/gas_type.h"
#include "state/persistant_object.h"
#include "support/cell.h"

namespace vorthane {

class Actor;
class GasView;
class Item;

/// What standing in a gas leaves on a creature: action points, strength and action points between ticks.
struct Affliction {
    BuffType buff;
    int turns;
    int value = -1;
    int tickInterval = -1;
};

void afflict(Actor& victim, const Affliction& affliction);

/// A cloud or a fire on one cell. It acts on whoever stands there, spreads while it is young, and thins out.
class Gas : public PersistantObject {
public:
    /// Makes a gas that has not yet appeared or acted: see `start`.
    static std::unique_ptr<Gas> create(GasType type, int amount, int generation, Cell cell);

    ~Gas() override;

    const GasType gasType;
    Cell cell;
    /// The strength left; the gas is gone below 1.
    int amount;
    /// How many decay steps lie between this gas and its source.
    int generation;

    /// Shows a new gas and lets it do what it does on arrival.
    void start();
    /// Shows a loaded gas on its cell.
    void resetPosition();
    void addActionPoint(int points);
    /// Takes one decay step when it is due. The last one deletes the gas.
    void progress();
    virtual bool canBeSpread(Cell to) const = 0;

    int getDataSize() const override { return 28; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

protected:
    Gas(ObjectTypeCode typeCode, GasType type, int amount, int generation, Cell cell);

    /// Whether a cloud no older than `lastGeneration` can drift onto `to`.
    bool canDrift(Cell to, int lastGeneration) const;
    void doEffect();
    virtual void affect(Actor& victim) = 0;
    virtual void onStart() { doEffect(); }
    virtual void onRemove() {}

private:
    void spread();
    /// The record, for both directions. The type is read apart, to be checked against the class.
    template <typename Io>
    void fields(Io& io, GasType& savedType);

    /// The action points that a step takes, and the amount it loses.
    int decayStep_ = 10;
    int actionPoints_ = 0;
    std::unique_ptr<GasView> sprite_;
};

/// Burns briefly whatever amount is asked for, and spreads only from one piece of furniture to the next.
class Flame final : public Gas {
public:
    explicit Flame(int generation = 0, Cell cell = {0, 0});

    /// Cooks a seed or a piece of meat in place. Answers false for an item that burns up, which the caller discards.
    static bool applyFlame(Item& item);
    bool canBeSpread(Cell to) const override;

private:
    void affect(Actor& victim) override;
    void onStart() override;
    void onRemove() override;
};

class ToxicGas final : public Gas {
public:
    explicit ToxicGas(int amount = 0, int generation = 0, Cell cell = {0, 0});
    bool canBeSpread(Cell to) const override;

private:
    void affect(Actor& victim) override;
};

class SleepGas final : public Gas {
public:
    explicit SleepGas(int amount = 0, int generation = 0, Cell cell = {0, 0});
    bool canBeSpread(Cell to) const override;

private:
    void affect(Actor& victim) override;
};

class RegenGas final : public Gas {
public:
    explicit RegenGas(int amount = 0, int generation = 0, Cell cell = {0, 0});
    bool canBeSpread(Cell) const override { return false; }

private:
    void affect(Actor& victim) override;
};

/// Does nothing itself: a creature about to be hurt looks for it underfoot.
class NoDamageGas final : public Gas {
public:
    explicit NoDamageGas(int amount = 0, int generation = 0, Cell cell = {0, 0});
    bool canBeSpread(Cell) const override { return false; }

private:
    void affect(Actor&) override {}
};

class StunGas final : public Gas {
public:
    explicit StunGas(int amount = 0, int generation = 0, Cell cell = {0, 0});
    bool canBeSpread(Cell to) const override;

private:
    void affect(Actor& victim) override;
};

}  // namespace vorthane
