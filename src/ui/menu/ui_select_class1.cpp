/*
 * Builds a card for each hero class and turns a tap on an unlocked one into a fade to that class's
 * page. Card order, unlock test and icons come from UISelectClass2, so a page number means the
 * same class on both screens. The music starts in the constructor and stops in
 * afterCloseAnimation.
 */
#include "ui/menu/ui_select_class1.h"

#include "rules/tables/hero_class_table.h"
#include "state/text_format.h"
#include "text/main_menu.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_select_class2.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {

using namespace engine;

namespace {

constexpr float previewScale = 1.1F;
/// How far below the middle of its card a hero stands, in card heights.
constexpr float previewDrop = 0.35F;

void openClassPage(int page) {
    auto pages = UISelectClass2::create();
    // The page has to be set first, as the move below leaves the pointer empty.
    pages->setPage(page);
    uiLayer().closePopupAndOpenPopupFade(std::move(pages));
}

}  // namespace

std::unique_ptr<UISelectClass1> UISelectClass1::create() {
    return std::make_unique<UISelectClass1>();
}

UISelectClass1* UISelectClass1::getInstance() {
    return uiLayer().findPopup<UISelectClass1>();
}

UISelectClass1::UISelectClass1() : layout_(addLayout("chaselect_01.csb")) {
    shiftToScreenEdge(bindButton(layout_, "closeButton", [this] { onSystemBackKey(); }));
    findTextAndSetText(layout_, "titleLabel", Text::ChooseClass);
    for (int page = 0; page < UISelectClass2::pageCount; ++page) fillCard(page);
    uiLayer().playSoundBG(Text::ClassChoiceMusic);
}

Button& UISelectClass1::card(int page) const {
    // Page 0 is found under "class1Button"; the button's parent there also holds the plate, label
    // and icon.
    return findButton(layout_, SPRINTF2("class%dButton/classButton", page + 1));
}

void UISelectClass1::fillCard(int page) {
    const HeroClassRow& row = heroClassRow(UISelectClass2::getClassFromIndex(page));
    const bool isLocked = !UISelectClass2::isUnlocked(row.id);
    Button& button = card(page);
    Node& holder = *button.parent();
    // The name plate under the card looks like a button, and takes the card's tap.
    Button& plate = findButton(holder, "classPlate");

    const auto [costume, weapon] = row.previewItems;
    // For a button 200 high, the hero stands at y = -0.35 * 200 = -70 in the holder.
    setJobClassActor(costume, weapon, {0, -previewDrop * button.size().height}, holder, previewScale, isLocked);

    button.setEnabled(!isLocked);
    plate.setEnabled(!isLocked);
    if (isLocked) {
        // Floors count from 0, so an unlockFloor of 4 is shown as 5.
        findTextAndSetText(holder, "classLabel", SPRINTF2(Text::ClassLocked, row.unlockFloor + 1));
        findImageViewAndSetImage(holder, "classSprite", "rune_lock");
    } else {
        findTextAndSetText(holder, "classLabel", row.name);
        findImageViewAndSetImage(holder, "classSprite", UISelectClass2::getClassIconFromIndex(page));
        // The handler carries only the page number and nothing of this window, which the fade
        // replaces.
        for (Button* each : {&button, &plate}) onTap(*each, [page] { openClassPage(page); });
    }
}

void UISelectClass1::appeared() {
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
}

void UISelectClass1::afterCloseAnimation() {
    uiLayer().stopSoundBG();
}

void UISelectClass1::onSystemBackKey() {
    uiLayer().closePopupFade();
}

}  // namespace vorthane
