/*
 * Announces a granted memory box with its picture, text and sound. The button, a touch on the
 * screen and the back key share one way out. If the box came from a boss and the dungeon waits for
 * it, that way leads to the next level. Otherwise it leads to the main menu, or once to a review
 * question in its place.
 */
#include "ui/menu/ui_get_crystal.h"

#include "rules/item/item.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/common.h"
#include "text/memory_boxes.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

/// The best floor from which the player is asked, once, for a review.
constexpr int reviewFloor = 5;

void showBox(engine::Node& node, ItemType box) {
    const std::string picture = Item::getIconFilenameByItemType(box);
    findImageViewAndSetImage(node, "Sprite_1", picture);
    findImageViewAndSetImage(node, "Sprite_1_0", picture);
    findImageViewAndSetImage(node, "Sprite_1_1", picture + "_2");

    engine::Timeline& timeline = engine::timelineOf(node);
    // The first animation runs once, and its end starts the second, which loops.
    timeline.play("animation_0", false, [&timeline] { timeline.play("animation_1", true); });
}

void leaveForMainMenu() {
    using enum TutorialStepBit;
    const ProgressInfo& account = ProgressInfo::getInstance();
    UITutorial& tutorial = uiLayer().getTutorial();
    // The first time the player leaves this way sets MainMenuReached, and later times set
    // CrystalLeftTwice.
    tutorial.setTutorialStep(account.testTutorialStep(MainMenuReached) ? CrystalLeftTwice : MainMenuReached);

    if (account.testTutorialStep(ReviewAsked) || account.getMaxGroundLevel() < reviewFloor) {
        return uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());
    }
    // Set before the question opens, so that it is not put again, whatever the answer. This path
    // does not open the menu itself.
    tutorial.setTutorialStep(ReviewAsked);
    UIMessageBox::open(MessageBoxKind::AskForReview, Text::ReviewQuestion);
}

}  // namespace

std::unique_ptr<UIGetCrystal> UIGetCrystal::create(ItemType box, NewBoxKind kind) {
    return std::make_unique<UIGetCrystal>(box, kind);
}

UIGetCrystal::UIGetCrystal(ItemType box, NewBoxKind kind) : kind_(kind) {
    UILayer::setBackground(*this, true);
    engine::Node& layout = addLayout("get_M_cristal.csb");

    const TextId wording = Item::getNameTextTypeByItemType(box) != 0 ? Text::BoxEarnedSecondForm : Text::BoxEarned;
    convert2RichTextAndSetText(layout, "Text_1", SPRINTF2(wording, Item::getNameTextIDByItemType(box, true)));
    bindButton(
        layout, "FileNode_2", [this] { onSystemBackKey(); }, Text::Ok);
    showBox(layout.get("FileNode_1"), box);
    uiLayer().playSoundFX(Text::CrystalSound);
}

bool UIGetCrystal::onTouchBegan(const engine::Touch&) {
    onSystemBackKey();
    return true;
}

void UIGetCrystal::onSystemBackKey() {
    const bool followsBoss = isOneOf(kind_, NewBoxKind::NormalBoss, NewBoxKind::HardBoss);
    // The kind alone cannot decide, since the results of a won run ask for a boss box too. The
    // dungeon has to say whether it is waiting.
    if (!followsBoss || !dungeonView().awaitsMemoryBox()) return leaveForMainMenu();

    dungeonView().moveNewLevelSub();
    uiLayer().closePopupFade();
}

}  // namespace vorthane
