#pragma once

#include <array>

#include "rules/item/rune_type.h"
#include "state/text_id.h"

namespace vorthane {

/// One number of a rune's effect: `(base + perLevel * level) * scale`.
struct RuneValue {
    float base = 0;
    float perLevel = 0;
    float scale = 1;

    /// A number that grows with the level is 0 for a rune that is not owned.
    constexpr float at(int level) const { return level < 0 && perLevel != 0 ? 0 : (perLevel * level + base) * scale; }
};

/// How a value is written in a line of the effect text.
enum class RuneUnit {
    /// A fraction, as a percentage.
    Percent,
    /// As it is, with decimals.
    Decimal,
    Whole,
    /// A fraction for each point of hunger, as the percentage for a whole stomach.
    PercentPerStomach,
};

struct RuneLine {
    TextId text = TextId::None;
    /// The same with the next level's value; `None` for a line that never shows it.
    TextId textWithNext = TextId::None;
    int valueIndex = 0;
    RuneUnit unit = RuneUnit::Percent;
};

struct RuneRow {
    RuneType type;
    std::array<RuneValue, 3> values;
    /// Unused lines have no text.
    std::array<RuneLine, 3> lines = {};
};

const RuneRow& runeRow(RuneType type);

}  // namespace vorthane
