#pragma once

#include <optional>

#include "bot/adventurer.h"
#include "bot/orders.h"

namespace vorthane::bot {

/// A sturdy hero played for a while in a run that is already under way, by the same mind as a career's.
class Stint {
public:
    Stint(HeadlessGame& game, const Orders& orders) : orders_(orders), hands_(game, orders_), tactics_(hands_) {}

    /// Takes that many decisions: a turn of the hero, or an answer to a window. Stops early when the run is gone.
    /// Throws `std::runtime_error` when the game halts.
    void play(int decisions);
    /// Whether a living hero is in play. The game deletes the run of a dead one once its results have been seen.
    static bool hasRun();

private:
    Orders orders_;
    Hands hands_;
    Tactics tactics_;
    std::optional<Adventurer> adventurer_;
};

}  // namespace vorthane::bot
