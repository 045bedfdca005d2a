#pragma once

#include <span>
#include <string>

#include "bot/tactics.h"
#include "state/persistant_object.h"

namespace vorthane {
class Actor;
}

namespace vorthane::bot {

/// Deals with danger: fights, heals, falls back, and gets out of fire and clouds.
class Fighter {
public:
    explicit Fighter(Tactics& tactics) : tactics_(tactics) {}

    /// Answers false when nothing calls for it.
    bool act(const Routes& routes);
    /// The enemy that was last nearest, or empty when the hero has been left in peace since.
    const std::string& lastFoe() const { return lastFoe_; }

private:
    using Enemies = std::span<const Actor* const>;

    void noteProgress(Enemies enemies);
    bool isInPeril() const;
    /// Makes for the way down, if it is known, away from a fight that has gone on too long.
    bool leaveFight(const Routes& routes);
    bool saveSelf(const Routes& routes, Enemies enemies);
    bool leaveHazard(const Routes& routes);
    /// The one to go for: a summoner in sight before the creatures it calls up, or else the nearest.
    const Actor& chooseQuarry(Enemies enemies);
    bool isSummoner(const Actor& enemy) const;
    bool brace(Enemies enemies);
    bool strike(Enemies enemies);
    /// Shoots, casts or sets off a skill at the quarry from afar; the others in sight decide whether a burst is worth
    /// it.
    bool shoot(Enemies enemies, const Actor& enemy);
    bool closeIn(const Routes& routes, Enemies enemies, const Actor& quarry);
    bool fallBack(const Routes& routes, const Actor& nearest);
    bool pursue(const Routes& routes);

    Tactics& tactics_;
    std::string lastFoe_;
    Cell lastSighting_ = noCell;
    int lastHp_ = 0;
    /// The most that one turn of this fight has cost.
    int worstLoss_ = 0;
    int lastEnemyHp_ = 0;
    /// Decisions since anybody was hurt.
    int idleTurns_ = 0;
    int peacefulTurns_ = 0;
    int turnsWaited_ = 0;
    /// The last enemy seen calling up others in this fight.
    Oid summoner_ = noOid;
    /// The refuge picked, kept until it is reached, so that the hero is not turned back halfway.
    Cell cover_ = noCell;
    /// Steps taken back in this fight.
    int withdrawals_ = 0;
    /// Decisions in this fight made beside a foe. A fight that never ends, against foes that breed faster than they
    /// fall, is left.
    int fightTurns_ = 0;
};

}  // namespace vorthane::bot
