#pragma once

#include "rules/item/item_type.h"
#include "ui/popup/wording.h"

namespace vorthane::engine {
class Node;
}

namespace vorthane {

/// Fills in a card with a spell's emblem, a name and what casting it would cost the hero. `spell` is a scroll or an
/// elder scroll.
void dressSpellCard(engine::Node& card, ItemType spell, const Wording& name);

/// Shows what is on a card in full colour, or dimmed.
void lightSpellCard(engine::Node& card, bool lit);

}  // namespace vorthane
