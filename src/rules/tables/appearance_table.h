#pragma once

#include "rules/item/item_traits.h"
#include "state/text_id.h"

namespace vorthane {

inline constexpr int potionAppearanceCount = 20;

/// Scrolls and elder scrolls have this many each, and share one shuffle.
inline constexpr int scrollAppearanceCount = 44;

/// The false name, description and picture of a potion or scroll that has not been identified.
struct AppearanceRow {
    TextId name = TextId::None;
    TextId description = TextId::None;
    TextId image = TextId::None;
    bool nameForm = false;  ///< Picks the second wording of a log line that names the item.
};

/// The appearance at `row`, which the run's shuffle gives for a type's `appearanceIndex`. `kind` is not `None`.
const AppearanceRow& appearanceRow(AppearanceKind kind, int row);

}  // namespace vorthane
