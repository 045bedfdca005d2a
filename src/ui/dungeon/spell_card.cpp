/*
 * Fills in and tints a card that the caller has already loaded; both functions find its widgets by
 * name, so the card's layout needs a `face` node with the children named here.
 */
#include "ui/dungeon/spell_card.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/text_format.h"
#include "text/spell_book.h"
#include "ui/hud/magic_icon.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

// Equal in all three channels, so the tint darkens without shifting the hue.
constexpr engine::Color dimmed{127, 127, 127};

}  // namespace

void dressSpellCard(engine::Node& card, ItemType spell, const Wording& name) {
    const MagicGroup group = Item::getMagicGroupByMagicType(Item::getMagicTypeByItemType(spell));
    const int energy = Player::getInstance()->getRequiredEnergyToSpell(group, spell);
    findImageViewAndAddSpine(card, "face/spriteItem", makeMagicIcon(getText(itemRow(spell).image)));
    convert2RichTextAndSetText(card.get("face"), "labelName", name);
    findTextAndSetText(card, "face/selectedEnergy", SPRINTF2(Text::SpellEnergy, energy));
}

void lightSpellCard(engine::Node& card, bool lit) {
    card.get("face").setColor(lit ? engine::white : dimmed);
}

}  // namespace vorthane
