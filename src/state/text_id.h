#pragma once

#include <cstdint>

namespace vorthane {

/// A row of the text table. The rows are named in `Text::`, a header for each file of content/text.
enum class TextId : std::int32_t { None = -1 };

/// The text `steps` rows further on, for texts that are numbered in a run.
constexpr TextId operator+(TextId first, int steps) {
    return TextId{static_cast<std::int32_t>(first) + steps};
}

}  // namespace vorthane
