/*
 * Runs the crafting screen for nine kinds of work, each with a layout from `categoryLooks`.
 * `bench_` holds the recipe, the chosen parts and the materials, and the widgets only mirror it: a
 * choice changes the bench first, and `showBench` then redraws slots, buttons and offers. A plain
 * craft goes straight to `onCraft`, while an instant one sends a request and waits for the reply
 * event. The end of the craft animation closes the screen by the same path as the close button.
 */
#include "ui/craft/ui_craft_item.h"

#include "platform/net/game_net.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/craft.h"
#include "text/sounds.h"
#include "ui/craft/recipe_look.h"
#include "ui/craft/ui_craft_animation.h"
#include "ui/craft/ui_craft_item_popup.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/hud/reply_events.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

// What differs between the kinds of work. A row that names only a layout and a title gets the
// common action text, and its null `captionLabel` means that no caption is set.
struct CategoryLook {
    const char* layout;
    TextId title;
    TextId action = Text::CraftAction;
    const char* captionLabel = nullptr;
    TextId caption = TextId::None;
};

/// By `CraftCategory`.
constexpr std::array<CategoryLook, 9> categoryLooks{{
    {"craft_cook.csb", Text::CraftCook, Text::CraftCook, "Text_14", Text::CraftCookCaption},
    {"craft_potion.csb", Text::CraftBrewTitle, Text::CraftAction, "Text_2", Text::CraftBrewCaption},
    {"craft_item.csb", Text::CraftArtifactTitle, Text::CraftAction, "Text_10", Text::CraftBaseCaption},
    {"craft_accessery.csb", Text::CraftAccessoryTitle, Text::CraftAction, "Text_28", Text::CraftBaseCaption},
    {"craft_arrow.csb", Text::CraftGoodsTitle},
    {"craft_etc.csb", Text::CraftGoodsTitle},
    {"craft_etc.csb", Text::CraftPlainWeapon},
    {"craft_etc.csb", Text::CraftPlainArmor},
    {"craft_item_break.csb", Text::CraftBreaking, Text::CraftBreakAction, "Text_12", Text::CraftBreakCaption},
}};

// The multiplier scales the price and is also kept in `craftMultiplier_` when the button is
// pressed.
struct PriceButton {
    const char* name;
    int multiplier;
};

/// A layout has one, both or neither.
constexpr std::array<PriceButton, 2> priceButtons{{{"buttonCraft_cash", 1}, {"buttonCraft_cash_0", 10}}};

constexpr float rowIconScale = 0.8F;
constexpr float nameLabelLift = 100;

// The three kinds of work without a single product have texts of their own; for other recipes the
// product's item row supplies it.
TextId descriptionOf(RecipeId recipe) {
    switch (recipe) {
        case RecipeId::PlainWeapon: return Text::CraftPlainWeaponAbout;
        case RecipeId::PlainArmor: return Text::CraftPlainArmorAbout;
        case RecipeId::Decompose: return Text::CraftBreakingAbout;
        default: return itemRow(recipeRow(recipe).product).description;
    }
}

void showMaterial(engine::Button& slot, const Workbench::Material& material) {
    const std::string_view frame = Item::getItemBackFilename(material.type);
    if (!frame.empty()) findImageViewAndAddImage(slot, "Sprite_1", frame);
    findImageViewAndAddSpine(slot, "Sprite_1", createSpineIcon(material.type));

    // Capped at the need, so 7 held of 3 needed reads "3/3", while 1 held reads "1/3" and is red
    // if the material is not ready.
    const int shown = std::min(material.held, material.needed);
    findTextAndSetText(slot, "Text_1", SPRINTF2("%d/%d", shown, material.needed))
        .setColor(material.isReady() ? engine::white : colors::red)
        .setVisible(true);
}

}  // namespace

std::unique_ptr<UICraftItem> UICraftItem::create(CraftCategory category, Structure* structure, RecipeId recipe,
                                                 bool higherRate) {
    return std::make_unique<UICraftItem>(category, structure, recipe, higherRate);
}

UICraftItem::UICraftItem(CraftCategory category, Structure* structure, RecipeId recipe, bool higherRate)
    : bench_(category, recipe, higherRate),
      structure_(structure),
      layout_(addLayout(categoryLooks[toIndex(category)].layout)) {
    // The list screen may not exist, so the pointer is tested before its flag is cleared.
    if (UICraftList* list = UICraftList::getInstance()) list->crafted = false;
    UILayer::setBackground(*this, true);

    const CategoryLook& look = categoryLooks[toIndex(category)];
    findTextAndSetText(layout_, "labelTitle", look.title);
    if (look.captionLabel) findTextAndSetText(layout_, look.captionLabel, look.caption);
    initActionTimeline(layout_.get("animation"), "back_craft.csb", true, true);
    // Must come before `showBench`, which fills the list only if it exists. Crafts whose recipe
    // names all the parts have no list.
    if (hasChosenParts(category)) offers_.emplace(layout_.get<engine::ScrollView>("scrollView"), "buttonInfo");

    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    const auto craftOnce = [this] {
        // An earlier instant request may have left 10 here.
        craftMultiplier_ = 1;
        onCraft(false);
    };
    bindButton(layout_, "buttonCraft", craftOnce, look.action);
    for (const PriceButton& price : priceButtons) {
        if (layout_.find(price.name)) {
            bindButton(layout_, price.name, [this, price] { requestInstantCraft(price.multiplier); });
        }
    }
    // Fills `slotButtons_`, which `arrangeRecipeButton` and `showBench` read, so it has to run
    // before both.
    bindSlots();
    arrangeRecipeButton();
    if (!isStationCraft(category)) showRecipe();
    showBench();

    listen(UICraftAnimation::endEvent, [this] { onSystemBackKey(); });
    listen(ReplyEvent::instantCraftAccepted, [this] { onInstantCraftReply(); });
}

void UICraftItem::bindSlots() {
    for (int slot = 0; slot < Workbench::slotCount; ++slot) {
        // Layouts differ in how many slots they have. A missing button leaves null here, and later
        // users of the array test for it or are reached only from a button that was found.
        engine::Button* button = slotButtons_[slot] = layout_.find<engine::Button>("button" + std::to_string(slot));
        if (!button) continue;

        // Slots below `partSlotCount` hold chosen parts, and a tap empties them. The rest hold
        // materials, which cannot be changed and show their name while pressed.
        if (slot < Workbench::partSlotCount) {
            onTap(*button, [this, slot] { resetSelectedItemButton(slot); });
            continue;
        }
        button->setTouchHandler([this, slot](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) uiLayer().playSoundFX(Text::ClickSound);
            // A move leaves the name as it is. Any phase other than a move or the start hides it,
            // so a touch that does not end normally cannot leave it showing.
            if (phase != engine::TouchPhase::Moved)
                setVisibleSelectedItemName(slot, phase == engine::TouchPhase::Began);
        });
    }
}

/// Hides the slot of a material that the recipe does not use, and lets the other stand between the two places.
void UICraftItem::arrangeRecipeButton() {
    engine::Button* first = slotButtons_[Workbench::materialSlotA];
    engine::Button* second = slotButtons_[Workbench::materialSlotB];
    if (!first || !second) return;

    first->setVisible(bench_.material(Workbench::materialSlotA).isUsed());
    second->setVisible(bench_.material(Workbench::materialSlotB).isUsed());
    // Only a lone visible slot moves: with the two at x 100 and 200, it goes to 150. A second call
    // would halve the remaining distance again, to 175 for the first slot, so this runs once per
    // screen.
    if (first->isVisible() != second->isVisible()) {
        (first->isVisible() ? first : second)->setPosition((first->position() + second->position()) / 2);
    }
}

void UICraftItem::showRecipe() {
    showRecipeIcon(layout_, "imageProduct", bench_.recipe());
    findTextAndSetText(layout_, "labelProduct", recipeName(bench_.recipe()));
    convert2RichTextAndSetText(layout_, "labelAbout", descriptionOf(bench_.recipe()));
}

void UICraftItem::showBench() {
    for (int slot = 0; slot < Workbench::slotCount; ++slot) {
        if (slotButtons_[slot]) showSlot(slot);
    }
    // The plain craft needs both parts and materials. The instant buttons have a rule of their own
    // in `showPriceButtons`.
    findButton(layout_, "buttonCraft").setEnabled(bench_.hasParts() && bench_.hasMaterials());
    showPriceButtons();
    if (offers_) loadItemList(*offers_);
}

void UICraftItem::showSlot(int slot) {
    engine::Button& button = *slotButtons_[slot];
    // `showBench` runs again after each choice, and a part slot that has just been emptied would
    // otherwise keep its old icon.
    resetButtonIcon(button);
    if (slot >= Workbench::partSlotCount) {
        if (const auto material = bench_.material(slot); material.isUsed()) showMaterial(button, material);
        return;
    }
    const Item* part = bench_.part(slot);
    if (part) setButtonIcon(button, *part);
    button.get("imageWanted").setVisible(part == nullptr);
}

void UICraftItem::showPriceButtons() {
    const ProgressInfo& account = ProgressInfo::getInstance();
    // Goods are not sold to a player who has yet to be shown round the main menu.
    const bool onSale =
        hasChosenParts(bench_.category()) ? bench_.hasParts() : account.testTutorialStep(TutorialStepBit::ClassChoice);
    // With an instant price of 30 and 200 medals, the single craft can be paid for, but the
    // tenfold one costs 300 and cannot. Missing materials do not disable these buttons.
    for (const auto& [name, multiplier] : priceButtons) {
        auto* button = layout_.find<engine::Button>(name);
        if (!button) continue;

        const int price = bench_.instantPrice() * multiplier;
        const bool affordable = account.medals >= price;
        setCashButton(*button, price,
                      multiplier == 1 ? getText(Text::CraftInstantly) : SPRINTF2(Text::CraftInstantlyTimes, multiplier),
                      affordable);
        // `setCashButton` is told only whether the medals suffice; whether the craft is on sale is
        // added here.
        button->setEnabled(onSale && affordable);
    }
    if (engine::Node* purse = layout_.find("purse")) {
        findTextAndSetText(*purse, "Text_1", std::to_string(account.medals));
    }
}

void UICraftItem::loadItemList(RowList& list) {
    const std::vector<Workbench::Offer> offers = bench_.offers();
    list.reset(static_cast<int>(offers.size()));
    for (const Workbench::Offer& offer : offers) loadItem(list, offer);
    // An empty list needs explaining only while parts are still wanted. Once the bench has them
    // all, the label stays hidden.
    layout_.get("labelEmpty").setVisible(offers.empty() && !bench_.hasParts());
}

void UICraftItem::loadItem(RowList& list, const Workbench::Offer& offer) {
    // Refers to the item itself, not to the offer, which dies with the vector in `loadItemList`.
    // The row and its tap handler keep this address, so the item must outlive the row.
    Item& item = *offer.item;
    engine::Button& row = list.addRow();
    row.userData = &item;
    onTap(row, [this, &item] { onItemTapped(item); });

    setButtonIcon(row.get("buttonItem"), item, offer.count, rowIconScale);
    convert2RichTextAndSetText(row, "labelName", item.getNameText());
    convert2RichTextAndSetText(row, "labelInfo", item.getShortDescriptions("    ", ", ", "    ", false));
    row.get("labelEquip").setVisible(offer.equipped);
}

void UICraftItem::setVisibleSelectedItemName(int slot, bool visible) {
    engine::Node& label = layout_.get("imageName").setVisible(visible);
    // Hiding leaves the old text and place alone, as the next press sets both before the name is
    // seen again.
    if (!visible) return;

    const ItemType type = bench_.material(slot).type;
    findTextAndSetText(label, "Text_1", Item::getNameTextIDByItemType(type, GameData::isIdentified(type)));
    // The label keeps its own x and takes its height from the pressed slot: a slot at y 240 puts
    // it at 340.
    label.setPosition(label.position().x, slotButtons_[slot]->position().y + nameLabelLift);
}

// A part for an artifact goes through a second popup, which is handed this screen; for other work
// the tap chooses the item at once.
void UICraftItem::onItemTapped(Item& item) {
    if (bench_.category() == CraftCategory::Artifact) {
        uiLayer().openPopup(UICraftItemPopup::create(item, bench_.recipe(), *this));
    } else {
        onItemSelected(item);
    }
}

void UICraftItem::onItemSelected(Item& item) {
    bench_.choose(item);
    showBench();
}

void UICraftItem::resetSelectedItemButton(int slot) {
    // A tap on an empty slot changes nothing, so the list is not rebuilt for it.
    if (!bench_.part(slot)) return;
    bench_.clear(slot);
    showBench();
}

// Nothing is crafted yet. The multiplier is stored because the reply event carries none to
// `onInstantCraftReply`, and the packet has to be prepared before it is sent.
void UICraftItem::requestInstantCraft(int multiplier) {
    craftMultiplier_ = multiplier;
    uiLayer().gameNet().prepareInstantCraft(bench_.recipe(), bench_.instantPrice() * multiplier);
    uiLayer().sendPacket();
}

void UICraftItem::onInstantCraftReply() {
    // For cooking and brewing the reply does not lead to `onCraft` from here.
    if (!isStationCraft(bench_.category())) onCraft(true);
}

void UICraftItem::onSystemBackKey() {
    uiLayer().closePopupFade();
    // The turn loop waits while the player cooks or brews, so leaving without this call would keep
    // it waiting. Other crafts did not stop it.
    if (isStationCraft(bench_.category())) UILayer::resumeTurn();
}

}  // namespace vorthane
