/*
 * Spoils copies of byte sequences at random and spreads the cases built on them over several
 * processes. Both damage functions go through harmed, which draws a kind of harm, has it done to a
 * copy and sees to it that the copy differs. All chance comes from the caller's source, so a
 * source in the same state gives the same damage. shareCases forks one worker per job, and each
 * sends its tally back through a pipe for the parent to add up.
 */
#include "bot/damage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "bot/garble.h"
#include "support/log.h"

namespace vorthane::bot {
namespace {

/// Values that an unchecked index or count turns into a crash.
constexpr std::array<std::int32_t, 8> extremes{
    -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000), 0x10000, 255, -129, 1 << 20, 47};

void flipBits(Bytes& bytes, RandomSource& random) {
    // Makes 1 to 8 flips. The same bit can be drawn twice, which restores it, and harmed catches
    // the case where nothing has changed. The bytes must not be empty, since pick divides by their
    // number.
    for (std::size_t flips = 1 + pick(random, 8); flips > 0; --flips) {
        bytes[pick(random, bytes.size())] ^= static_cast<std::uint8_t>(1U << pick(random, 8));
    }
}

void overwrite(Bytes& bytes, RandomSource& random) {
    const std::size_t start = pick(random, bytes.size());
    // Between 1 and 64 bytes, but never past the end: from byte 90 of 100, at most 10.
    const std::size_t length = 1 + pick(random, std::min<std::size_t>(64, bytes.size() - start));
    for (std::size_t i = start; i < start + length; ++i) bytes[i] = static_cast<std::uint8_t>(random.next());
}

/// A big-endian or little-endian int32 at a word boundary, where most fields lie.
void writeExtreme(Bytes& bytes, RandomSource& random) {
    if (bytes.size() < 4) return flipBits(bytes, random);
    // Only whole words are hit: in 10 bytes the value goes to 0 or 4, and the last two stay as
    // they are.
    const std::size_t at = pick(random, bytes.size() / 4) * 4;
    const auto value = static_cast<std::uint32_t>(extremes[pick(random, extremes.size())]);
    const bool big = random.next() % 2 == 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The first byte takes the highest bits, a shift of 24, in big-endian order, and the
        // lowest, a shift of 0, otherwise.
        const std::size_t shift = 8 * (big ? 3 - i : i);
        bytes[at + i] = static_cast<std::uint8_t>(value >> shift);
    }
}

void harm(Bytes& bytes, Harm kind, RandomSource& random) {
    switch (kind) {
        case Harm::FlippedBits: return flipBits(bytes, random);
        case Harm::Truncated: return bytes.resize(pick(random, bytes.size()));
        case Harm::Extended: {
            const std::size_t end = bytes.size();
            bytes.resize(end + 1 + pick(random, 300));
            for (std::size_t i = end; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(random.next());
            return;
        }
        case Harm::Overwritten: return overwrite(bytes, random);
        case Harm::Extremes: return writeExtreme(bytes, random);
        case Harm::RandomBytes:
            for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.next());
            return;
    }
}

Bytes harmed(ByteSpan original, RandomSource& random, bool keepLength) {
    if (original.empty()) return Bytes(1, static_cast<std::uint8_t>(random.next()));
    Bytes bytes(original.begin(), original.end());
    constexpr std::array sameLength{Harm::FlippedBits, Harm::Overwritten, Harm::Extremes, Harm::RandomBytes};
    // Flipped bits and extremes are listed twice, so each is drawn two times in eight.
    constexpr std::array any{Harm::FlippedBits, Harm::Truncated,   Harm::Extended, Harm::Overwritten,
                             Harm::Extremes,    Harm::FlippedBits, Harm::Extremes, Harm::RandomBytes};
    const Harm kind = keepLength ? sameLength[pick(random, sameLength.size())] : any[pick(random, any.size())];
    harm(bytes, kind, random);
    // Chance may have written back what was there. A truncated copy is always shorter than the
    // original, so back is never called on an empty one.
    if (std::ranges::equal(bytes, original)) bytes.back() ^= 0x80;
    return bytes;
}

}  // namespace

Bytes damage(ByteSpan original, RandomSource& random) {
    return harmed(original, random, false);
}

Bytes damageInPlace(ByteSpan original, RandomSource& random) {
    return harmed(original, random, true);
}

DamageTally shareCases(const DamageOrders& orders, const std::function<DamageTally(int first, int step)>& work,
                       std::ostream& out) {
    // The step is larger than the number of cases, so the worker's loop ends after this one: with
    // 100 cases and case 7, the next index would be 108. It runs in this process, without a fork.
    if (orders.onlyCase >= 0) return work(orders.onlyCase, orders.count + 1);

    struct Worker {
        pid_t process;
        int tally;
    };
    std::vector<Worker> workers;
    // Text still in the buffer would be copied into every worker and printed again by each.
    out.flush();
    for (int job = 0; job < orders.jobs; ++job) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) fatal("cannot make a pipe");
        const pid_t process = fork();
        if (process < 0) fatal("cannot start a worker");
        if (process == 0) {
            close(ends[0]);
            // Of 4 jobs, job 1 takes the cases 1, 5, 9 and so on.
            const DamageTally tally = work(job, orders.jobs);
            if (write(ends[1], &tally, sizeof tally) != sizeof tally) fatal("cannot send a tally");
            // Not `_exit`: the leak checker runs with the exit handlers.
            std::exit(EXIT_SUCCESS);
        }
        // The parent must let go of the writing end before the next fork. Otherwise a worker that
        // dies without a tally would leave the read below waiting instead of seeing the end of the
        // pipe.
        close(ends[1]);
        workers.push_back({process, ends[0]});
    }

    DamageTally total;
    for (int job = 0; job < orders.jobs; ++job) {
        DamageTally tally;
        const bool heard = read(workers[job].tally, &tally, sizeof tally) == sizeof tally;
        close(workers[job].tally);
        int status = 0;
        waitpid(workers[job].process, &status, 0);
        // A crashed worker counts as one fault, however many of its cases had gone well, and none
        // of those enter the total.
        if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
            out << "FAULT: the worker of cases " << job << ", " << job + orders.jobs << ", ... ended with status "
                << status << '\n';
            ++total.faults;
            continue;
        }
        total.cases += tally.cases;
        total.refused += tally.refused;
        total.taken += tally.taken;
        total.faults += tally.faults;
    }
    return total;
}

}  // namespace vorthane::bot
