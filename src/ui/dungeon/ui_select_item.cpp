/*
 * Lists the items that suit a request and carries the request out on the one tapped. `appeared`
 * pauses the game and fills the list, and a tap goes to `choose`, which either finishes the matter
 * through `apply` or hands the item on to be sold, thrown or read. The effect in `apply` comes
 * before `onSystemBackKey`, because closing resets a structure that is still waiting and resumes
 * the turn. A thrown offering skips that method and leaves the resuming to the end of the throw.
 */
#include "ui/dungeon/ui_select_item.h"

#include "engine/widget/scroll_view.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/text_format.h"
#include "text/inventory.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

using enum SelectItemMode;

constexpr float rowGap = 8;
constexpr std::string_view wideSpace = "    ";

Player& hero() {
    return *Player::getInstance();
}

TextId titleOf(SelectItemMode mode) {
    switch (mode) {
        case EnchantWeapon: return Text::PickWeaponToEnchant;
        case EnchantArmor: return Text::PickArmourToEnchant;
        case Upgrade:
        case UpgradeWithScroll:
        case UpgradeWithArtifact: return Text::PickToUpgrade;
        case Identify: return Text::PickToIdentify;
        case RemoveCurse: return Text::PickToUncurse;
        case MakeArtifact: return Text::PickToMakeArtifact;
        case Transmute: return Text::PickToTransmute;
        case Repair: return Text::PickToRepair;
        case Sell: return Text::PickToSell;
        case Lighten: return Text::PickToLighten;
        case OfferToSpring: return Text::PickForSpring;
        case CastScroll: return Text::PickScrollToRead;
    }
    // Reached only by a value with no case above. Leaving out a `default` label lets a compiler
    // warn when a mode is added without a title.
    return TextId::None;
}

void identify(Item& item) {
    item.setIdentified(true, true);
    GameData::setFindSecret(item.type, true);
}

/// One unit is cleansed, and comes off if it is worn. What has nowhere to go is cleansed where it is.
void liftCurse(Item& item) {
    // Taking out a single unit leaves the rest of a stack as it was: of 3 cursed units, 2 stay
    // cursed.
    ItemPtr unit = hero().removeFromBag(item);
    if (!unit) return item.removeCurse(true);

    // Has to come before the unit is moved on, as `unit` is empty afterwards.
    unit->removeCurse(true);
    hero().storeOrDrop(std::move(unit));
}

}  // namespace

std::unique_ptr<UISelectItem> UISelectItem::create(const SelectItemRequest& request) {
    return std::make_unique<UISelectItem>(request);
}

UISelectItem::UISelectItem(const SelectItemRequest& request)
    : request_(request),
      layout_(addDialog("popup_list_upgrade.csb")),
      rowTemplate_(engine::detach(layout_.get<engine::Button>("scrollView/buttonInfo"))) {
    findTextAndSetText(layout_, "labelTitle", titleOf(mode()));
    bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); });
}

UISelectItem::~UISelectItem() = default;

void UISelectItem::appeared() {
    // Reading a scroll is the one mode that does not pause here, and `onSystemBackKey` makes the
    // same test before it resumes the turn. The two conditions have to stay in step.
    if (mode() != CastScroll) GameRuntime::getInstance().setPause(true);
    loadItemList();

    engine::Node& purse = layout_.get("purse").setVisible(mode() == Sell);
    findTextAndSetText(purse, "Text_1", std::to_string(hero().haveItemNum(ItemType::Gold)));
}

void UISelectItem::onSystemBackKey() {
    if (uiLayer().topPopup() != this) return;

    // A shop waits for good; anything else that is still waiting has been turned down.
    Structure* structure = request_.structure;
    // `choose` comes through here after `apply` too, so a structure that was used must have left
    // the waiting state by then, or it would be set back to fresh.
    if (structure && structure->state == StructureState::Waiting && mode() != Sell) {
        structure->state = StructureState::Fresh;
        structure->setModified();
    }
    uiLayer().closePopup();
    if (mode() != CastScroll) UILayer::resumeTurn();
}

void UISelectItem::loadItemList() {
    const std::vector<ItemChoice> choices = listItemChoices(hero(), request_);
    layout_.get("labelEmpty").setVisible(choices.empty());

    auto& view = layout_.get<engine::ScrollView>("scrollView");
    const float step = rowTemplate_->size().height + rowGap;
    view.removeAllChildren();
    // One gap above the first row and one below each row: 3 rows 60 high need 3 * 68 + 8 = 212.
    // The first row is then centred at 212 - 8 - 30 = 174 and the next at 106.
    view.setInnerSize({view.size().width, step * static_cast<float>(choices.size()) + rowGap});

    float y = view.innerSize().height - rowGap - rowTemplate_->size().height / 2;
    for (const ItemChoice& choice : choices) {
        // The number is the count of children before this row is added, so the names start at
        // `row0`; it has to be read before `addChild`.
        const std::string name = SPRINTF2("row%d", static_cast<int>(view.children().size()));
        view.addChild(makeRow(choice)).setName(name).setPosition(rowTemplate_->position().x, y);
        y -= step;
    }
}

std::unique_ptr<engine::Button> UISelectItem::makeRow(const ItemChoice& choice) {
    const Item& item = *choice.item;
    auto row = engine::cloneOf(*rowTemplate_);
    setButtonIcon(row->get("buttonIcon"), item);
    convert2RichTextAndSetText(*row, "labelName", item.getNameText());
    convert2RichTextAndSetText(*row, "labelDescriptions", item.getShortDescriptions(wideSpace, ", ", wideSpace, false));
    findTextAndSetText(*row, "labelEquip",
                       choice.equipped ? Wording(Text::Equipped) : SPRINTF2(Text::CarriedCount, choice.count));
    row->userData = choice.item;
    // The choice is copied into the handler, because the list it comes from is gone once
    // `loadItemList` returns. The copy still points to the hero's own item, which must exist when
    // the row is tapped.
    onTap(*row, [this, choice] { choose(*choice.item, choice.equipped); });
    return row;
}

void UISelectItem::choose(Item& item, bool equipped) {
    // Only the first choice counts, however many fingers are down.
    if (uiLayer().topPopup() != this) return;

    switch (mode()) {
        // The list stays open under the detail, where the price is shown and the deal is made.
        case Sell: return uiLayer().openItemDetail(item, equipped, ItemDetailLayout::Sell);
        case Transmute:
        case OfferToSpring: return offer(item);
        // Closing comes first and, in this mode alone, does not resume the turn; `letPlayerMagic`
        // takes over from there.
        case CastScroll: onSystemBackKey(); return GameRuntime::getInstance().letPlayerMagic(item, true);
        default: apply(item); return onSystemBackKey();
    }
}

// Modes fall into three groups by what they involve: some change the item and nothing else, two
// also activate the structure behind the request, and the rest use up the item named in the
// request.
void UISelectItem::apply(Item& item) {
    switch (mode()) {
        case EnchantWeapon:
        case EnchantArmor: item.enchant(); return;
        case Identify: return identify(item);
        case RemoveCurse: return liftCurse(item);
        case Upgrade: item.upgrade(request_.value, request_.value, nullptr, nullptr, true); return activateStructure();
        case MakeArtifact: request_.actor->convertItemIntoArtifact(item); return activateStructure();
        default: return spendOn(item);
    }
}

void UISelectItem::spendOn(Item& item) {
    // Payment comes first, so if nothing can be taken from the bag there is no effect. The request
    // must name both an actor and an item for these modes. The unit is then moved into the chosen
    // item's method and does not return to the bag here.
    ItemPtr spent = request_.actor->removeFromBag(*request_.item);
    if (!spent) return;

    switch (mode()) {
        case Repair: return item.repair(std::move(spent));
        case Lighten: return item.applyWeightStone(std::move(spent));
        case UpgradeWithScroll: return item.upgrade(request_.value, 0, std::move(spent), nullptr, true);
        // Left for `UpgradeWithArtifact`: both numbers are 0 and the artifact goes in the second
        // pointer, whereas a scroll goes in the first along with the request's value.
        default: return item.upgrade(0, 0, nullptr, std::move(spent), true);
    }
}

void UISelectItem::activateStructure() {
    // The structure is optional, but when there is one the actor must be set as well.
    if (request_.structure) request_.structure->activate(*request_.actor);
}

/// The structure takes the item when the throw lands, and the end of the throw resumes play.
void UISelectItem::offer(const Item& item) {
    Actor& giver = *request_.actor;
    ItemPtr offering = giver.removeFromBag(item);
    // With nothing to throw, the window closes the ordinary way and the turn resumes. Past this
    // point `closePopup` is called directly, since `onSystemBackKey` would resume the turn at once
    // and set a waiting structure back to fresh.
    if (!offering) return onSystemBackKey();

    uiLayer().closePopup();
    // The sprite takes over the offering. Item and target are both set before the throw starts, so
    // that the animation finds them in place.
    giver.sprite().usedItem = ItemInUse(std::move(offering));
    giver.sprite().targetCell = request_.structure->cell;
    giver.animate(ActionCode::Throw, request_.structure->cell);
}

}  // namespace vorthane
