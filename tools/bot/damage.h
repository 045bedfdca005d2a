#pragma once

#include "support/bytes.h"
#include "support/random.h"

namespace vorthane::bot {

/// The ways in which a file or a packet comes to harm.
enum class Harm { FlippedBits, Truncated, Extended, Overwritten, Extremes, RandomBytes };

/// One harm, chosen by the source, done to a copy of the bytes. The copy always differs from the original.
Bytes damage(ByteSpan original, RandomSource& random);
/// The same, keeping the length: for data that must still fit its frame or page.
Bytes damageInPlace(ByteSpan original, RandomSource& random);

/// An index below `count`, which must be above 0.
inline std::size_t pick(RandomSource& random, std::size_t count) {
    return static_cast<std::size_t>(random.next() % count);
}

}  // namespace vorthane::bot
