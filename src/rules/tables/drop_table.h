#pragma once

#include <array>
#include <span>

#include "rules/item/drop_source_kind.h"
#include "rules/item/item_traits.h"

namespace vorthane {

/// A source's odds are out of this many. What they leave over is the chance of nothing.
inline constexpr int dropOddsTotal = 1000;

struct DropOdds {
    /// A group that is split further is named by its first sub-group.
    DropGroupId group;
    int weight;
};

/// The groups that a source draws from.
std::span<const DropOdds> dropOddsOf(DropSourceKind kind);

}  // namespace vorthane
