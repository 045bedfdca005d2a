#pragma once

#include <array>
#include <bitset>

#include "bot/tactics.h"

namespace vorthane::bot {

/// Finds the way through one floor: loots, uses what stands about, opens what is shut, searches the walls when there
/// is no way on, and goes down.
class Explorer {
public:
    explicit Explorer(Tactics& tactics) : tactics_(tactics) {}

    /// Takes in what is in sight. Once for each decision, whoever makes it.
    void observe();
    /// Answers false when it has run out of ideas.
    bool act(const Routes& routes);

private:
    using CellSet = std::bitset<gridCellCount>;

    bool recuperate(const Routes& routes);
    bool lightTorchForCamp(const Routes& routes);
    /// Sparing a lair, it leaves alone what lies near one.
    bool explore(const Routes& routes, bool sparesLair);
    bool burnBarricade(const Routes& routes);
    bool descend(const Routes& routes);
    bool trample(const Routes& routes);
    bool search(const Routes& routes);
    bool leap(const Routes& routes);
    bool startOver();

    /// Walks to the nearest such cell and taps it. A cell is given up after a few taps.
    bool visit(const Routes& routes, const std::function<bool(Cell)>& isWanted, std::string_view why);
    bool isFrontier(Cell cell) const;
    bool hasLoot(Cell cell) const;
    /// Whether a wall next to the cell has not been searched, and has at least so much unknown ground behind it, or
    /// ground that cannot be reached.
    bool adjoinsSuspectWall(const Routes& routes, Cell cell, int depth) const;

    Tactics& tactics_;
    /// What lay on top of each cell when it was last seen, by its worth; 0 for nothing.
    std::array<int, gridCellCount> lootWorth_{};
    std::array<int, gridCellCount> taps_{};
    std::array<int, gridCellCount> stepsToward_{};
    Cell goal_ = noCell;
    /// Where the key to the way down was last seen lying.
    Cell keyCell_ = noCell;
    /// Where the hero is on the way to search.
    Cell searchSpot_ = noCell;
    CellSet trodden_;
    CellSet searched_;
    /// Since starting over.
    CellSet seen_;
    int rounds_ = 0;
    int turnsRested_ = 0;
    bool isResting_ = false;
};

}  // namespace vorthane::bot
