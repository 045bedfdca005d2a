#include "ui/dungeon/spell_card.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/text_format.h"
#include "text/spell_book.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

constexpr engine::Color dimmed{127, 127, 127};

std::unique_ptr<KTRSpineAnimation> createEmblem(ItemType spell) {
    auto emblem = KTRSpineAnimation::createWithFile("icon_magic.json", "icon_magic.atlas");
    emblem->setAttachment("icon", getText(itemRow(spell).image));
    for (const char* counter : {"turn_10", "turn_01", "turn_06", "curse_num"}) emblem->clearAttachment(counter);
    return emblem;
}

}  // namespace

void dressSpellCard(engine::Node& card, ItemType spell, const Wording& name) {
    const MagicGroup group = Item::getMagicGroupByMagicType(Item::getMagicTypeByItemType(spell));
    const int energy = Player::getInstance()->getRequiredEnergyToSpell(group, spell);
    findImageViewAndAddSpine(card, "face/spriteItem", createEmblem(spell));
    convert2RichTextAndSetText(card.get("face"), "labelName", name);
    findTextAndSetText(card, "face/selectedEnergy", SPRINTF2(Text::SpellEnergy, energy));
}

void lightSpellCard(engine::Node& card, bool lit) {
    card.get("face").setColor(lit ? engine::white : dimmed);
}

}  // namespace vorthane
