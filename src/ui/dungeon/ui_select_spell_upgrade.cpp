/*
 * Offers a choice of spell cards and applies the one confirmed. The offer is settled in the
 * constructor, where makeMagicList has to come first: the cards, the initial selection and the
 * button's wording depend on whether it found spells to upgrade or had to create a new one.
 * Confirming ends in onSystemBackKey, so accepting and declining share one way out, which
 * activates the station if there is one, closes the popup and resumes the turn.
 */
#include "ui/dungeon/ui_select_spell_upgrade.h"

#include <array>
#include <utility>

#include "engine/widget/scroll_view.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/structure/structure.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "support/random.h"
#include "text/inventory.h"
#include "text/spell_book.h"
#include "ui/dungeon/item_card.h"
#include "ui/dungeon/spell_card.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

constexpr std::array cardNames{"Button_5", "Button_5_0", "Button_5_0_0"};
// The highest level at which a spell is still offered: one at 4 is, one at 5 is not.
constexpr int highestUpgradableLevel = 4;
constexpr int shufflePasses = 10;

Player& hero() {
    return *Player::getInstance();
}

template <typename T>
T& anyOf(std::vector<T>& elements) {
    // The list must not be empty, as there would be no element to refer to.
    return elements[static_cast<std::size_t>(rng::index(static_cast<int>(elements.size())))];
}

std::vector<Item*> drawUpgradableSpells() {
    std::vector<Item*> spells;
    for (const Bag::Stack& learned : hero().spellBag->stacks()) {
        Item& spell = *learned.item;
        if (spell.row().upgradable && spell.upgradeLevel <= highestUpgradableLevel) spells.push_back(&spell);
    }
    // Three or fewer are all offered, in the order of the spell bag; only a longer list needs a
    // draw.
    if (spells.size() <= cardNames.size()) return spells;

    for (int pass = 0; pass < shufflePasses; ++pass) {
        // Swaps each entry with a random one, so that the three kept by the resize below are a
        // random pick without repeats.
        for (Item*& spell : spells) std::swap(spell, anyOf(spells));
    }
    spells.resize(cardNames.size());
    return spells;
}

std::vector<ItemType> elderScrollsOf(Aptitude aptitude) {
    std::vector<ItemType> types;
    for (const ItemRow& row : itemRows()) {
        if (!Item::isElderScrollByItemType(row.type) || !row.canDrop()) continue;
        // The distance from the first elder scroll group serves as the school's index into the
        // class's aptitudes: the group right after BodyElderScrolls gives 1. Both enumerations
        // must therefore keep the schools in the same order.
        const int group = toInt(row.dropGroup) - toInt(DropGroupId::BodyElderScrolls);
        if (hero().classRow().aptitudes[static_cast<std::size_t>(group)] == aptitude) types.push_back(row.type);
    }
    return types;
}

/// From the schools that the hero's class is best at.
ItemPtr drawNewSpell() {
    std::vector<ItemType> types = elderScrollsOf(Aptitude::Good);
    // Goes down a grade only when the better one yields nothing. At least one droppable elder
    // scroll has to turn up by the last, since anyOf needs an element.
    if (types.empty()) types = elderScrollsOf(Aptitude::Fair);
    if (types.empty()) types = elderScrollsOf(Aptitude::Poor);
    return Item::createItem(anyOf(types));
}

}  // namespace

std::unique_ptr<UISelectSpellUpgrade> UISelectSpellUpgrade::create(Structure* station) {
    return std::make_unique<UISelectSpellUpgrade>(station);
}

UISelectSpellUpgrade::UISelectSpellUpgrade(Structure* station)
    : station_(station), layout_(addDialog("message_box_magic_upgrade.csb")) {
    makeMagicList();
    buildCards();
    selectMagic(0);
    bindButton(
        layout_, "FileNode_3", [this] { confirm(); }, newSpell_ ? Text::ActionLearn : Text::ActionUpgrade);
}

UISelectSpellUpgrade::~UISelectSpellUpgrade() = default;

void UISelectSpellUpgrade::appeared() {
    GameRuntime::getInstance().setPause(true);
}

void UISelectSpellUpgrade::onSystemBackKey() {
    if (station_) station_->activate(hero());
    uiLayer().closePopup();
    UILayer::resumeTurn();
}

void UISelectSpellUpgrade::makeMagicList() {
    choices_ = drawUpgradableSpells();
    if (!choices_.empty()) return;

    newSpell_ = drawNewSpell();
    // The list only borrows the item; newSpell_ owns it until confirm() hands it to the hero.
    choices_.push_back(newSpell_.get());
}

engine::Node& UISelectSpellUpgrade::card(std::size_t choice) {
    return layout_.get(cardNames[choice]);
}

void UISelectSpellUpgrade::buildCards() {
    // Fewer than three cards close up round the middle.
    const float step = card(1).position().x - card(0).position().x;
    // With cards 200 apart, one choice shifts by 200 * 2 / 2 = 200 into the middle place, and two
    // choices shift by 100 to sit evenly about it.
    const float shift = step * static_cast<float>(cardNames.size() - choices_.size()) / 2;

    for (std::size_t choice = 0; choice < cardNames.size(); ++choice) {
        engine::Button& button = findButton(layout_, cardNames[choice]);
        // The shift is added to the present position, so this may run only once for a layout.
        button.setVisible(choice < choices_.size()).setPosition(button.position() + engine::Vec2{shift, 0});
        if (!button.isVisible()) continue;

        dressSpellCard(button, choices_[choice]->type, choices_[choice]->getNameText(true));
        onTap(button, [this, choice] { selectMagic(choice); });
    }
}

void UISelectSpellUpgrade::selectMagic(std::size_t choice) {
    // Also turns away taps on the cards once confirm() has emptied the list.
    if (choice >= choices_.size()) return;

    selected_ = choice;
    for (std::size_t other = 0; other < choices_.size(); ++other) {
        lightSpellCard(card(other), other == choice);
        card(other).get("selection").setVisible(other == choice);
    }
    showScrollingText(layout_.get<engine::ScrollView>("page"), "Text_36",
                      choices_[choice]->getDescriptions(true, markup::lineBreak));
}

void UISelectSpellUpgrade::confirm() {
    // Takes the chosen pointer out and leaves choices_ empty. The item itself lives on in the
    // spell bag or in newSpell_.
    Item& spell = *std::exchange(choices_, {})[selected_];
    if (newSpell_) {
        // Done before the move below, while newSpell_ still owns the item that `spell` refers to.
        spell.setIdentified(true, true);
        hero().learn(std::move(newSpell_), true);
    } else {
        spell.upgradeSpell(1, true);
        uiLayer().updateRegisteredMagic();
    }
    onSystemBackKey();
}

}  // namespace vorthane
