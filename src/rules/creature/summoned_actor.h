#pragma once

#include "rules/creature/actor.h"

namespace vorthane {

/// A creature of the hero's side. Allies stay for a limited time, and some cost the hero blood while they do.
class SummonedActor : public Actor {
public:
    static constexpr int recordSize = Actor::recordSize + 16;

    /// A blank, to be filled by `onLoad`.
    SummonedActor();
    SummonedActor(int floor, Cell at, ActorKind kind, ObjectTypeCode typeCode = ObjectTypeCode::SummonedActor);

    int summonTime = 0;  ///< Action points left; below 1 the creature expires.
    int upkeepInterval = 0;
    int upkeepAmount = 0;  ///< Hit points that the hero loses each interval.
    int upkeepAccumulator = 0;

    void setSummonTime(int ap);
    void setDecHPInfo(int interval, int amount);

    int getDataSize() const override { return recordSize; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

    int spendActionPoint(int ap) override;
    bool ai() override;
    void afterAct() override;

private:
    /// What the record adds to a creature's, for both directions.
    template <typename Io>
    void fields(Io& io);
};

}  // namespace vorthane
