#pragma once

#include <string_view>

#include "bot/hands.h"
#include "bot/routes.h"

namespace vorthane::bot {

/// The single moves that every part of the bot's play is made of. Each answers whether it was made.
class Tactics {
public:
    explicit Tactics(Hands& hands) : hands_(hands) {}

    Hands& hands() const { return hands_; }

    /// Takes one step toward the cell or, from next to it, taps it.
    bool approach(const Routes& routes, Cell goal, std::string_view why);
    /// Makes for the way down. A blow that lands as the hero steps onto the stairs stops it there, short of taking
    /// them: then it steps off, to come back.
    bool takeStairs(const Routes& routes, Cell stairs, std::string_view why);
    bool wait(std::string_view why);
    /// Searching doubles the cost of everything, so it is left on only for as long as it is the plan.
    bool setSearching(bool on);

    /// These three answer false for null. `at` is for whatever asks for a target.
    bool use(const Item* item, Cell at = noCell);
    bool hurl(const Item* item, Cell at);
    bool cast(const Item* spell, Cell at = noCell);
    bool pressAimed(std::string_view button, Cell at);

    /// Answers the prompt for a target: the cell last aimed at if it is marked, or else the best of the rest.
    void aim();

    /// Where a foe too strong for the hero was last seen on this floor, and with how much health.
    struct Lair {
        Cell cell = noCell;
        int floorIndex = -1;
        int hp = 0;
        /// Where the hero is going to get away from it, until it gets there.
        Cell refuge = noCell;
    };
    Lair& lair() { return lair_; }
    const Lair& lair() const { return lair_; }

private:
    Hands& hands_;
    Cell aim_ = noCell;
    Lair lair_;
};

}  // namespace vorthane::bot
