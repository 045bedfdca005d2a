#pragma once

#include <span>
#include <string>

#include "bot/tactics.h"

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
    bool saveSelf(const Routes& routes, Enemies enemies);
    bool leaveHazard(const Routes& routes);
    bool brace(Enemies enemies);
    bool strike(Enemies enemies);
    bool shoot(Enemies enemies);
    bool closeIn(const Routes& routes, Enemies enemies);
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
};

}  // namespace vorthane::bot
