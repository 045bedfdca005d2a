#pragma once

// What the screens about the account have in common.

#include <string_view>

#include "engine/scene/color.h"
#include "rules/item/item_type.h"

namespace vorthane::engine {
class Button;
class Node;
}  // namespace vorthane::engine

namespace vorthane {

/// The tint of what cannot be had yet.
inline constexpr engine::Color unavailableTint = engine::Color::grey(91);

/// What stands between the paragraphs of a description.
inline constexpr std::string_view paragraphGap = "<B15>";

/// Writes the account's medals into the layout's "purse".
void showPurse(engine::Node& layout);

/// The chosen tab is the disabled one; the others dim what they carry.
void setTabChosen(engine::Button& tab, bool chosen);

/// Moves a running lesson on once the screen has settled.
void progressTutorialSoon();

/// Fills a holder with the picture of a rune, or of a recipe's product, on the frame of its grade.
void showCollectiblePicture(engine::Node& holder, ItemType item, bool greyed = false);

}  // namespace vorthane
