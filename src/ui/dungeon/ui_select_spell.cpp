/*
 * Shows the identified spells one school at a time, as a row of cards under tabs. A tab leads to
 * onTabChanged, which rebuilds the cards and selects the first; updateSelectedItem then sets the
 * description and the three action buttons and has markSelectedCard move the highlight. The
 * actions work on selected_, which holds a scroll type and not an item. Learned spells and carried
 * scrolls are looked up afresh at each use, so no item pointer is kept between calls.
 */
#include "ui/dungeon/ui_select_spell.h"

#include <algorithm>
#include <vector>

#include "engine/action/actions.h"
#include "engine/widget/scroll_view.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/text_format.h"
#include "text/spell_book.h"
#include "ui/dungeon/item_card.h"
#include "ui/dungeon/spell_card.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

namespace act = engine::act;

constexpr float cardGap = 10;
constexpr float bobHeight = 5;
/// A quarter of one rise and fall.
constexpr float bobSeconds = 0.8F;
constexpr engine::Color otherTabColor{166, 166, 166};

Player& hero() {
    return *Player::getInstance();
}

MagicGroup groupOf(ItemType spell) {
    return Item::getMagicGroupByMagicType(spell);
}

/// The spells, each as its scroll, that the hero can tell in this run.
std::vector<ItemType> identifiedSpells() {
    std::vector<ItemType> spells;
    // Steps through the enum by number, so the types from DeathWishScroll to RemoveCurseScroll
    // must stay an unbroken run of spell scrolls. DivineShieldScroll is appended separately and so
    // comes last, whatever its number.
    for (int type = toInt(ItemType::DeathWishScroll); type <= toInt(ItemType::RemoveCurseScroll); ++type) {
        spells.push_back(ItemType{type});
    }
    spells.push_back(ItemType::DivineShieldScroll);
    std::erase_if(spells, [](ItemType spell) { return !GameData::isIdentified(spell); });
    return spells;
}

std::vector<ItemType> identifiedSpells(MagicGroup group) {
    std::vector<ItemType> spells = identifiedSpells();
    std::erase_if(spells, [group](ItemType spell) { return groupOf(spell) != group; });
    return spells;
}

/// Null when the hero has not learned it.
Item* findLearned(ItemType spell) {
    // Matches on the magic type, which elder scrolls share with plain ones, and not on the item's
    // own type.
    for (const Bag::Stack& learned : hero().spellBag->stacks()) {
        if (learned.item->getMagicType() == spell) return learned.item.get();
    }
    return nullptr;
}

/// One item for each carried stack, scrolls and elder scrolls alike.
std::vector<Item*> findScrolls(ItemType spell) {
    std::vector<Item*> scrolls;
    // The bags are searched in the order 0, 2, 1, and the result keeps that order. A bag that the
    // hero lacks is null and is passed over.
    for (const std::size_t index : {0U, 2U, 1U}) {
        if (!hero().bags[index]) continue;
        for (const Bag::Stack& stack : hero().bags[index]->stacks()) {
            if (stack.item->getMagicType() == spell) scrolls.push_back(stack.item.get());
        }
    }
    return scrolls;
}

/// The spell as the hero has it: learned, or else on its best scroll, or else by hearsay.
std::string describe(ItemType spell) {
    if (spell == ItemType::None) return {};
    if (const Item* learned = findLearned(spell)) return learned->getDescriptions(true, markup::lineBreak);

    const std::vector<Item*> scrolls = findScrolls(spell);
    if (scrolls.empty()) return Item::getDescriptionsByItemType(spell, markup::lineBreak, true, false, false);
    // The first of equals wins: among levels 1, 3 and 3 the second scroll is described, so the
    // search order of findScrolls settles ties.
    return (*std::ranges::max_element(scrolls, {}, &Item::upgradeLevel))->getDescriptions(true, markup::lineBreak);
}

}  // namespace

std::unique_ptr<UISelectSpell> UISelectSpell::create(SpellBookTitle title) {
    return std::make_unique<UISelectSpell>(title);
}

// The sample card is detached from the scroll view to be cloned later; left inside, it would go
// with the other children when onTabChanged clears the view. Its initializer reads layout_, so
// layout_ must stay declared before cardTemplate_.
UISelectSpell::UISelectSpell(SpellBookTitle title)
    : layout_(addLayout("popup_list_magic_cast.csb")),
      cardTemplate_(engine::detach(layout_.get<engine::Button>("scrollView/buttonMagicItem"))) {
    UILayer::setBackground(*this, true);
    findTextAndSetText(layout_, "labelTitle",
                       title == SpellBookTitle::Learn ? Text::SpellBookLearnTitle : Text::SpellBookTitle);
    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    bindButton(layout_, "buttonSpell", [this] { castFromBook(); });
    bindButton(layout_, "buttonSpell_scroll", [this] { castFromScroll(); });
    bindButton(layout_, "FileNode_1", [this] { registerQuickSpell(); });
    buildTabs();

    const std::vector<ItemType> spells = identifiedSpells();
    // Opens on the school of the first identified spell, or on an empty Body page when there is
    // none. This builds the first page, so it needs the template and the layout in place.
    onTabChanged(spells.empty() ? MagicGroup::Body : groupOf(spells.front()));
}

UISelectSpell::~UISelectSpell() = default;

void UISelectSpell::onSystemBackKey() {
    uiLayer().closePopupFade();
}

engine::Button& UISelectSpell::tab(MagicGroup group) {
    // The layout counts its tabs from one and the groups count from zero: group 0 is "buttonTab1".
    return findButton(layout_, SPRINTF2("buttonTab%d", toInt(group) + 1));
}

void UISelectSpell::buildTabs() {
    for (int index = 0; index < magicGroupCount; ++index) {
        const MagicGroup group{index};
        const int count = static_cast<int>(identifiedSpells(group).size());
        findTextAndSetText(tab(group), "labelGroup", Item::getMagicGroupNameTid(group));
        findTextAndSetText(tab(group), "magic1_num", SPRINTF2("(%d)", count));
        onTap(tab(group), [this, group] { onTabChanged(group); });
    }
}

void UISelectSpell::onTabChanged(MagicGroup group) {
    markTab(group);
    showAptitude(group);

    const std::vector<ItemType> spells = identifiedSpells(group);
    layout_.get("labelEmpty").setVisible(spells.empty());
    auto& view = layout_.get<engine::ScrollView>("scrollView");
    // With cards 100 wide the step is 110. Three cards then need an inner width of 340 and have
    // their centres at 60, 170 and 280, which leaves a gap of 10 at both ends.
    const float step = cardTemplate_->size().width + cardGap;
    view.removeAllChildren();
    view.setInnerSize({step * static_cast<float>(spells.size()) + cardGap, view.size().height});
    view.scrollTo({});

    float x = cardGap + cardTemplate_->size().width / 2;
    for (const ItemType spell : spells) {
        // The number of cards already in the view serves as the index, which starts at zero
        // because the view was just cleared.
        const std::string name = SPRINTF2("spell%d", static_cast<int>(view.children().size()));
        view.addChild(makeCard(spell)).setName(name).setPosition(x, cardTemplate_->position().y);
        x += step;
    }
    // Comes after the cards are added, since the highlight is set on the view's children.
    updateSelectedItem(spells.empty() ? ItemType::None : spells.front());
}

void UISelectSpell::markTab(MagicGroup current) {
    for (int index = 0; index < magicGroupCount; ++index) {
        const bool isCurrent = MagicGroup{index} == current;
        engine::Button& button = tab(MagicGroup{index});
        // The current tab is disabled, so tapping it again cannot rebuild the page and lose the
        // selection.
        button.setEnabled(!isCurrent);
        for (const char* label : {"labelGroup", "magic1_num"}) {
            button.get(label).setColor(isCurrent ? engine::white : otherTabColor);
        }
    }
}

void UISelectSpell::showAptitude(MagicGroup group) {
    const HeroClassId heroClass = hero().heroClass;
    // The aptitude text is a format that takes the school's name.
    convert2RichTextAndSetText(
        layout_, "labelAptitude",
        SPRINTF2(Item::getAptitudeByMagicGroup(heroClass, group), Item::getMagicGroupNameTid(group)));
    findTextAndSetText(layout_, "labelAptitudeText", Item::getAptitudeByMagicGroupText(heroClass, group));
}

std::unique_ptr<engine::Button> UISelectSpell::makeCard(ItemType spell) {
    const Item* learned = findLearned(spell);
    auto card = engine::cloneOf(*cardTemplate_);
    card->setTag(toInt(spell));
    dressSpellCard(*card, spell, learned ? learned->getNameText(true) : Item::getNameTextByItemType(spell));
    // Lit when the hero has the spell in some form, learned or on a scroll; a card known only by
    // hearsay stays dim.
    lightSpellCard(*card, learned || !findScrolls(spell).empty());
    onTap(*card, [this, spell] { updateSelectedItem(spell); });
    return card;
}

void UISelectSpell::updateSelectedItem(ItemType spell) {
    selected_ = spell;
    auto& page = layout_.get<engine::ScrollView>("page");
    showScrollingText(page, "selectedDescriptions", describe(spell));
    page.scrollTo({});

    const Item* learned = findLearned(spell);
    findButton(layout_, "buttonSpell").setEnabled(learned != nullptr);
    // The quick slot takes learned spells only, and there is nothing to register when this one is
    // in it already.
    findButton(layout_, "FileNode_1").setEnabled(learned && learned->type != hero().quickSpell);
    findButton(layout_, "buttonSpell_scroll").setEnabled(!findScrolls(spell).empty());
    markSelectedCard();
}

void UISelectSpell::markSelectedCard() {
    for (const auto& card : layout_.get("scrollView").children()) {
        const bool isSelected = card->tag() == toInt(selected_);
        // The resting height comes from the template and not from the card, which may be stopped
        // in the middle of a bob and would otherwise drift a little with each selection.
        const engine::Vec2 rest{card->position().x, cardTemplate_->position().y};
        card->stopAllActions();
        card->setPosition(rest).get("selection").setVisible(isSelected);
        if (!isSelected) continue;

        const engine::Vec2 bob{0, bobHeight};
        // Up 5 in 0.8 seconds, down 10 in 1.6 and up 5 in 0.8: the speed stays even, and the cycle
        // of 3.2 seconds ends where it began, so it repeats without a jump.
        card->run(act::forever(act::moveTo(bobSeconds, rest + bob), act::moveTo(2 * bobSeconds, rest - bob),
                               act::moveTo(bobSeconds, rest)));
    }
}

void UISelectSpell::castFromBook() {
    if (Item* learned = findLearned(selected_)) GameRuntime::getInstance().letPlayerMagic(*learned, false);
}

void UISelectSpell::castFromScroll() {
    const std::vector<Item*> scrolls = findScrolls(selected_);
    // A single stack leaves nothing to choose and is cast at once. Otherwise the item list opens,
    // with the spell's number passed along to say which scrolls are meant.
    if (scrolls.size() == 1) return GameRuntime::getInstance().letPlayerMagic(*scrolls.front(), true);
    uiLayer().openSelectItem(SelectItemMode::CastScroll, nullptr, nullptr, nullptr, toInt(selected_));
}

void UISelectSpell::registerQuickSpell() {
    const Item* learned = findLearned(selected_);
    if (!learned) return;

    // Stores the learned item's own type, the value that updateSelectedItem compares with, and not
    // selected_, which is a magic type.
    hero().quickSpell = learned->type;
    hero().setModified();
    uiLayer().updateRegisteredMagic();
    findButton(layout_, "FileNode_1").setEnabled(false);
}

}  // namespace vorthane
