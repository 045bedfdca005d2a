#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_block.h"

namespace vorthane {

/// The byte that the two hexadecimal digits at `position` spell. Anything that is no digit counts as 0.
int get2DigitHex(std::string_view text, std::size_t position);

/// Splits tagged text into runs that begin in the given style. `<CRRGGBBAA>` sets the colour, `<S20>` the size, `<N>`
/// breaks the line and `<B15>` leaves a gap of twice that height. Other tags are dropped; a `<` that is never closed is
/// ordinary text.
std::vector<engine::TextRun> parseRichText(std::string_view text, engine::TextRun style);

}  // namespace vorthane
