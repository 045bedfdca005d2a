#pragma once

#include <cstdint>
#include <random>

#include "bot/headless_game.h"

namespace vorthane::bot {

/// Touches the screen at random, in bursts, and at any moment: during fades, walks and waits for the server too.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint64_t seed, int touches) : game_(game), random_(seed), touchesLeft_(touches) {}

    bool isSpent() const { return touchesLeft_ <= 0; }
    /// Now and then takes over for a burst, and answers whether it did. Sensible play in between gets it further in.
    bool interfere();

private:
    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint64_t>(limit)); }
    engine::Vec2 anyPoint();
    engine::Vec2 anyButton();
    engine::Vec2 nearHero();
    void touch();
    void pressTogether();
    void hold(engine::Vec2 point);

    HeadlessGame& game_;
    std::mt19937_64 random_;
    int touchesLeft_;
};

}  // namespace vorthane::bot
