#pragma once

#include <iosfwd>

#include "bot/garble.h"

namespace vorthane::bot {

/// Plays a run in a chain of processes, each killed with SIGKILL at a seeded instant: at random in play, in the
/// middle of a save, during a change of floor, or on a disk that has filled up. Each next process checks that the
/// account and the last completed save load and play on. `count` kills in all, over `jobs` chains; answers whether
/// there was no fault.
bool killRuns(const DamageOrders& orders, std::ostream& out);

}  // namespace vorthane::bot
