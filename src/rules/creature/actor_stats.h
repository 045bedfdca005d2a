#pragma once

#include "state/game_mode.h"

namespace vorthane {

/// A creature's numbers. In the creature table a negative value is a code for a stat that grows with the level.
struct ActorStats {
    int hp = 0;
    int hpMax = 0;
    int sight = 0;
    int attackRange = 0;  ///< 0 for melee, otherwise a radius in cells.
    int attackMin = 0;
    int attackMax = 0;
    int accuracy = 0;
    float criticalRate = 0;
    int dodge = 0;
    int defence = 0;
    int apMove = 0;
    int apAttack = 0;
    int apOther = 0;

    void fields(auto& io) {
        io(hp, hpMax, sight, attackRange, attackMin, attackMax, accuracy, criticalRate, dodge, defence, apMove,
           apAttack, apOther);
    }

    bool operator==(const ActorStats&) const = default;
};

/// Replaces the level-scaled codes of a table block by their values at `level`. Unknown codes stay as they are.
ActorStats resolveLevelScaledStats(ActorStats coded, int level, GameMode mode);

}  // namespace vorthane
