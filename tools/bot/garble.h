#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace vorthane::bot {

/// What a damage harness is asked for.
struct DamageOrders {
    std::uint64_t seed = 1;
    int count = 0;
    int jobs = 1;
    /// Runs only this case, for replaying a failure.
    int onlyCase = -1;
};

/// Totals of a damage harness. A fault is a crash, a hang, an exception or a bounds line; the rest were refused or
/// taken, each with a clear outcome.
struct DamageTally {
    int cases = 0;
    int refused = 0;
    int taken = 0;
    int faults = 0;
};

/// Sends damaged requests to the server, in process and over a loopback socket, and damaged replies to the game's
/// client. Prints one line of totals for each direction; answers whether there was no fault.
bool garblePackets(const DamageOrders& orders, std::ostream& out);

/// Damages copies of a played run's files one at a time, then loads the account and the run and plays on.
bool damageSaveFiles(const DamageOrders& orders, std::ostream& out);

/// Gives a share of the cases to each of `jobs` processes, and adds up what they found. A worker that crashes counts
/// as one fault, and is named with the cases it had.
DamageTally shareCases(const DamageOrders& orders, const std::function<DamageTally(int first, int step)>& work,
                       std::ostream& out);

}  // namespace vorthane::bot
