/*
 * Builds the camp window from the state of one structure and the contents of the hero's bag, then
 * carries out the choice that is tapped. Availability is worked out once, in the constructor, and
 * the cards are not refreshed afterwards; lighting the fire closes the window instead. Resting and
 * lighting both leave through `onSystemBackKey`, which closes the popup and resumes the turn,
 * while cooking replaces this popup with the crafting one and does not resume the turn here.
 */
#include "ui/dungeon/ui_camp.h"

#include <algorithm>
#include <array>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "state/text_format.h"
#include "text/camp.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

/// One unit of each is enough for a fire, though it takes more when there is more.
struct Fuel {
    ItemType type;
    // Upper limit on the units one fire takes, not the number required: with 1 Pine in the bag one
    // is burnt, with 5 two are.
    int mostBurnt;
    std::string_view picture;
    std::string_view counter;
};

constexpr std::array<Fuel, 2> fuels{{
    {ItemType::Emberbloom, 1, "image2_1", "imageLabel2_1"},
    {ItemType::Pine, 2, "image2_2", "imageLabel2_2"},
}};

constexpr engine::Color unavailable{122, 122, 122};

bool isCarried(const Fuel& fuel) {
    return Player::getInstance()->haveItemNum(fuel.type) > 0;
}

void showFuel(engine::Node& card, const Fuel& fuel) {
    findImageViewAndAddSpine(card, fuel.picture, createSpineIcon(fuel.type));
    // The counter tells whether the one required unit is there, not how many are carried: 7 Pine
    // still reads 1/1.
    engine::Label& counter = findTextAndSetText(card, fuel.counter, isCarried(fuel) ? "1/1" : "0/1");
    if (!isCarried(fuel)) counter.setColor(colors::red);
}

engine::Button& bindChoice(engine::Node& layout, int number, bool available, TapHandler handler) {
    engine::Button& card = bindButton(layout, SPRINTF2("button%d", number), std::move(handler));
    card.setEnabled(available);
    if (!available) {
        card.get(SPRINTF2("label%d", number)).setColor(unavailable);
        card.get("picture").setColor(unavailable);
    }
    return card;
}

}  // namespace

std::unique_ptr<UICamp> UICamp::create(Structure& camp) {
    return std::make_unique<UICamp>(camp);
}

UICamp::UICamp(Structure& camp) : camp_(camp) {
    UILayer::setBackground(*this, true);
    engine::Node& layout = addLayout("list_menu02.csb");
    layout.setAnchor(0.5F, 0).setPosition(layout.position().x, 0);
    shiftToScreenEdge(bindButton(layout, "buttonClose", [this] { onSystemBackKey(); }));
    findTextAndSetText(layout, "labelState", isLit() ? Text::CampIsLit : Text::CampIsCold);

    // Fuel matters only while the fire is out, and one kind cannot stand in for the other:
    // Emberbloom without Pine leaves the card disabled.
    const bool canLight = !isLit() && std::ranges::all_of(fuels, isCarried);
    bindChoice(layout, 1, isLit(), [this] { rest(); });
    engine::Button& lighting = bindChoice(layout, 2, canLight, [this] { lightFire(); });
    bindChoice(layout, 3, isLit(), [this] { cook(); });
    for (const Fuel& fuel : fuels) showFuel(lighting, fuel);
}

void UICamp::onSystemBackKey() {
    uiLayer().closePopupFade();
    UILayer::resumeTurn();
}

bool UICamp::isLit() const {
    return camp_.state == StructureState::Switched;
}

void UICamp::rest() {
    // The card was enabled from the state at building time, so the fire is checked again at the
    // tap. A cold one gives a notice and leaves the window open.
    if (!isLit()) return UIMessageBox::open(MessageBoxKind::Notice, Text::FireIsOutNotice);
    // Resuming the turn stands the hero idle, so it comes before sitting down.
    onSystemBackKey();
    GameRuntime::getInstance().rest(camp_);
}

void UICamp::lightFire() {
    for (const Fuel& fuel : fuels) {
        for (int unit = 0; unit < fuel.mostBurnt; ++unit) Player::getInstance()->removeFromBag(ItemMatch{fuel.type});
    }
    // The new state has to be set before the structure is marked and saved, and the fuel is
    // already out of the bag by then, so the save comes after both halves of the exchange.
    camp_.state = StructureState::Switched;
    camp_.setModified();
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    camp_.view().animateActivation(false);
    onSystemBackKey();
}

void UICamp::cook() {
    uiLayer().closePopupAndOpenPopupFade(UICraftItem::create(CraftCategory::Cooking, &camp_, RecipeId::None, true));
}

}  // namespace vorthane
