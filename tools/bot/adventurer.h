#pragma once

#include "bot/explorer.h"
#include "bot/fighter.h"
#include "bot/housekeeper.h"

namespace vorthane::bot {

/// The bot's mind for as long as the hero stays on one floor.
class Adventurer {
public:
    explicit Adventurer(Tactics& tactics);

    int floorIndex() const { return floorIndex_; }
    /// Gives the hero one order. Throws `std::runtime_error` when it can find no way off the floor.
    void takeTurn();
    /// What the hero would be said to have died of.
    std::string likelyKiller() const;

private:
    Tactics& tactics_;
    int floorIndex_;
    Fighter fighter_;
    Housekeeper housekeeper_;
    Explorer explorer_;
    int turns_ = 0;
};

/// What the hero wears and carries, for seeing what it died without using.
std::string listBelongings();

/// Keeps the hero alive, and strong enough for its floor. This is the tool's doing: the game has no such thing.
void makeHeroSturdy();

}  // namespace vorthane::bot
