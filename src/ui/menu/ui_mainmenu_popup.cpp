#include "ui/menu/ui_mainmenu_popup.h"

#include "engine/scene/director.h"
#include "state/game_data.h"
#include "text/main_menu.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {

std::unique_ptr<UIMainmenuPopup> UIMainmenuPopup::create() {
    return std::make_unique<UIMainmenuPopup>();
}

UIMainmenuPopup* UIMainmenuPopup::getInstance() {
    return uiLayer().findPopup<UIMainmenuPopup>();
}

UIMainmenuPopup::UIMainmenuPopup() {
    // No veil: it would go on darkening the door after this popup has hidden itself.
    engine::Node& layout = addLayout("mainmenu_popup.csb");
    newGameButton_ = &bindButton(
        layout, "Button_1", [this] { onNewGame(); }, Text::MenuNewRun);
    engine::Button& resume = bindButton(
        layout, "Button_1_0", [this] { onContinue(); }, Text::MenuContinueRun);
    if (!GameData::checkIfExistSavedData()) resume.title().setColor(colors::dimmed);
}

void UIMainmenuPopup::appeared() {
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
}

void UIMainmenuPopup::onSystemBackKey() {
    // Hidden, it is waiting for the door; and a second finger may lift after the first has closed it.
    if (isVisible() && uiLayer().topPopup() == this) uiLayer().closePopup();
}

void UIMainmenuPopup::onNewGame() {
    uiLayer().clearTextLine();
    uiLayer().closePopup();
    uiLayer().openPopupFade(UISelectClass1::create());
}

void UIMainmenuPopup::onContinue() {
    if (!GameData::checkIfExistSavedData()) return;

    uiLayer().clearTextLine();
    setVisible(false);
    engine::director().events().post(openDungeonGateEvent, HeroClassId::None);
}

}  // namespace vorthane
