/*
 * Turns a finished rest into a summary window: the constructor writes the figures and the event as
 * text and keeps nothing of the result, and closing the window wakes the hero.
 */
#include "ui/dungeon/ui_rest.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "state/text_format.h"
#include "text/camp.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

constexpr float wakingSeconds = 1;

Wording describe(const RestEvent& event) {
    switch (event.kind) {
        case RestEventKind::GoldStolen: return SPRINTF2(Text::RestGoldStolen, event.count);
        case RestEventKind::ItemStolen: {
            // The item's name text type chooses between two wordings of the same sentence: zero
            // takes the first, anything else the second. Both take the count and then the name, so
            // their placeholders must match.
            const bool secondForm = Item::getNameTextTypeByItemType(event.itemType) != 0;
            return SPRINTF2(secondForm ? Text::RestItemStolenSecondForm : Text::RestItemStolen, event.count,
                            Item::getNameTextByItemType(event.itemType));
        }
        case RestEventKind::MonsterCame: return Text::RestMonsterCame;
        // Also catches any kind without a case of its own.
        default: return Text::RestUneventful;
    }
}

}  // namespace

std::unique_ptr<UIRest> UIRest::create(const RestResult& result) {
    return std::make_unique<UIRest>(result);
}

UIRest::UIRest(const RestResult& result) {
    UILayer::setBackground(*this, true);
    engine::Node& layout = addLayout("Rest.csb");
    findTextAndSetText(layout, "labelHP", SPRINTF2(Text::RestHitPoints, result.hpGained));
    findTextAndSetText(layout, "labelEnergy", SPRINTF2(Text::RestEnergy, result.energyGained));
    findTextAndSetText(layout, "labelTiredness", SPRINTF2(Text::RestTiredness, result.tirednessShed));
    convert2RichTextAndSetText(layout, "labelEvent", describe(result.event));
}

void UIRest::onSystemBackKey() {
    uiLayer().closePopup(false);
    uiLayer().fadeIn({}, wakingSeconds);
    // The window closes and the screen fades in even when there is no hero left to stand up.
    if (Player* hero = Player::getInstance()) hero->sprite().playAnimation("ani_rest_stand");
}

}  // namespace vorthane
