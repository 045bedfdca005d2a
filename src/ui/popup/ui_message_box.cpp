/*
 * Runs the message and confirmation boxes, whose layout, texts and buttons follow from one kind.
 * The constructor loads the layout, lets a build method bind the buttons and then fills in the
 * prices; a tap leads to `onOk`, `onYes`, `onNo` or a handler of its own. `dismiss()` also ends
 * the wait of a structure, so paths that settle the structure themselves call `closePopup()`
 * directly. Server requests are prepared on the net object first and then sent through the UI
 * layer. A video reports back by an event, which the box has to be open to receive.
 */
#include "ui/popup/ui_message_box.h"

#include "engine/scene/director.h"
#include "engine/widget/text_field.h"
#include "platform/host/host_events.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "rules/hero/player.h"
#include "rules/item/item_type.h"
#include "rules/structure/structure.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/account_prices.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/common.h"
#include "text/message_boxes.h"
#include "text/server_notices.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

using enum MessageBoxKind;

// Used both as the field's limit and as the exact length a code must have before it is sent.
constexpr std::size_t couponLength = 10;
constexpr int medalPacksTab = 1;
/// Lets the host's video screen get out of the way first.
constexpr float afterVideoSeconds = 0.1F;

// `layoutOf` and the constructor both ask this, so that a kind with one button gets both the
// layout and the builder for it. A kind that is not listed, and has no case of its own, becomes a
// question with two buttons.
bool isNotice(MessageBoxKind kind) {
    return isOneOf(kind, Notice, FatalError, NetworkError, FatalServerError, ResurrectionRefused);
}

// The layout must hold the child names that the kind's build method binds: change the two
// together.
std::string_view layoutOf(MessageBoxKind kind) {
    switch (kind) {
        case StructureVideoOffer: return "message_box_ad_skip.csb";
        case Coupon: return "message_box_coupon.csb";
        case Spring: return "message_box_spring.csb";
        case Resurrection: return "message_box_resurrection.csb";
        default: return isNotice(kind) ? "message_box.csb" : "message_box_OX.csb";
    }
}

ProgressInfo& account() {
    return ProgressInfo::getInstance();
}

GameNet& net() {
    return uiLayer().gameNet();
}

// The structure has to be marked as modified, or `saveRun()` would pass it over.
void changeState(Structure& structure, StructureState state) {
    structure.state = state;
    structure.setModified();
}

void saveRun() {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
}

// The game-over screen opens even when there is no hero to mark as dying.
void acceptDeath() {
    if (Player* hero = Player::getInstance()) {
        hero->actionCode = ActionCode::Dying;
        hero->removeAllBuff();
        hero->removeAllDebuff();
        hero->setModified();
    }
    uiLayer().openGameOver();
}

// One of the two amounts is 0, as the player pays either in ankhs or in medals.
void requestResurrection(int ankhs, int medals) {
    net().prepareResurrection(ankhs, medals);
    uiLayer().sendPacket();
}

void keepThisAccount() {
    net().prepareGameCenterSignin(account().userId, true, NativeWrapper::getGamePlayerId());
    uiLayer().sendPacket();
}

// The contents are worked out here, before the request, and travel with it.
void openBoxAtOnce(int slot, int price) {
    net().prepareInstantRewardBox(slot, account().calcGambleResult(slot), price);
    uiLayer().sendPacket();
}

void buyMedalBox() {
    net().prepareRewardMedalBox(account().calcGambleResult(medalBox));
    uiLayer().sendPacket();
}

void claimFreeBox() {
    net().prepareRewardAdBox(account().calcGambleResult(advertisementBox));
    uiLayer().sendPacket();
}

void returnToMenu() {
    uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());
}

/// The host sends 0 for a video that was watched; a paid skip sends nothing.
bool wasWatched(const std::any& result) {
    // The pointer form of `any_cast` gives null instead of throwing. An int 0 counts as watched,
    // an int 1 does not; an empty value counts as watched, and a value of another type does not.
    const int* code = std::any_cast<int>(&result);
    return code ? *code == 0 : !result.has_value();
}

}  // namespace

std::unique_ptr<UIMessageBox> UIMessageBox::create(MessageBoxKind kind, const Wording& text,
                                                   const MessageBoxSubject& subject) {
    return std::make_unique<UIMessageBox>(kind, text, subject);
}

void UIMessageBox::open(MessageBoxKind kind, const Wording& text, const MessageBoxSubject& subject) {
    uiLayer().openPopup(create(kind, text, subject));
}

UIMessageBox* UIMessageBox::getInstance() {
    return uiLayer().findPopup<UIMessageBox>();
}

UIMessageBox::UIMessageBox(MessageBoxKind kind, const Wording& text, const MessageBoxSubject& subject)
    : kind_(kind), subject_(subject), layout_(addDialog(layoutOf(kind))) {
    switch (kind) {
        case StructureVideoOffer: buildVideoOffer(text); break;
        case Coupon: buildCoupon(text); break;
        case Spring: buildSpring(); break;
        case Resurrection: buildResurrection(); break;
        case AskForReview: buildQuestion(text, Text::BoxWriteReview, Text::Cancel); break;
        case NetworkError: buildNotice(text, Text::BoxTryAgain); break;
        default: isNotice(kind) ? buildNotice(text, Text::Ok) : buildQuestion(text, Text::Yes, Text::No); break;
    }
    // Must follow the switch, since it uses the buttons that the build methods store.
    showPrices();
    if (isOneOf(kind, StructureVideoOffer, FreeBoxVideoOffer)) {
        // Only these two kinds start a video, so no other box reacts to the event.
        listen(std::string(HostEvents::videoCompleted),
               [this](const std::any& result) { onCompleteUnityAds(wasWatched(result)); });
    }
}

void UIMessageBox::appeared() {
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
    // The player may be back from the store.
    showPrices();
}

void UIMessageBox::onSystemBackKey() {
    // A fallen hero has no game to go back to, so these two have to be answered.
    if (kind_ == Resurrection) return;
    // A refused resurrection goes through `onOk()`, so that Back also leads to the game-over
    // screen. For a spring or a structure's video, `dismiss()` lets the turn go on.
    kind_ == ResurrectionRefused ? onOk() : dismiss();
}

void UIMessageBox::buildNotice(const Wording& text, TextId buttonTitle) {
    findTextAndSetText(layout_, "labelText", text);
    firstButton_ = &bindButton(
        layout_, "buttonOk", [this] { onOk(); }, buttonTitle);
}

void UIMessageBox::buildQuestion(const Wording& text, TextId yes, TextId no) {
    findTextAndSetText(layout_, "labelText", text);
    firstButton_ = &bindButton(
        layout_, "buttonYes", [this] { onYes(); }, yes);
    bindButton(
        layout_, "buttonNo", [this] { onNo(); }, no);
}

// The coupon layout needs the same text and button names as a plain question, plus the input
// field.
void UIMessageBox::buildCoupon(const Wording& text) {
    buildQuestion(text, Text::Ok, Text::Cancel);
    auto& field = layout_.get<engine::TextField>("TextField_1");
    field.setPlaceholder(getText(Text::BoxCouponHint));
    field.setMaxLength(couponLength);
}

void UIMessageBox::buildVideoOffer(const Wording& text) {
    findTextAndSetText(layout_, "Text_5", text);
    firstButton_ = &bindButton(
        layout_, "buttonOk", [this] { onYes(); }, Text::Yes);
    // `findButton` looks for a "Button_1" inside this node, so what is kept here is the inner
    // button, where `setCashButton` then finds its texts.
    priceButton_ = &bindButton(layout_, "FileNode_1", [this] { skipVideo(); });
    bindButton(
        layout_, "buttonCancel", [this] { onNo(); }, Text::No);
}

// The spring has handlers of its own, so `onYes()` and `onNo()` play no part here. Closing it goes
// through `dismiss()`, which makes the spring fresh again.
void UIMessageBox::buildSpring() {
    firstButton_ = &bindButton(
        layout_, "Button_5", [this] { useSpring(); }, Text::BoxDrinkFromSpring);
    bindButton(
        layout_, "Button_5_0", [this] { offerToSpring(); }, Text::BoxOfferToSpring);
    bindButton(layout_, "buttonClose", [this] { dismiss(); });
}

// Offers two ways to pay: the first button takes ankhs through `onYes()`, the price button takes
// medals.
void UIMessageBox::buildResurrection() {
    findTextAndSetText(layout_, "labelText", Text::BoxFallen);
    findTextAndSetText(layout_, "Text_5", Text::BoxAskRiseAgain);
    findImageViewAndAddSpine(layout_, "Sprite_1", createSpineIcon(ItemType::Ankh));
    firstButton_ = &bindButton(
        layout_, "buttonOk", [this] { onYes(); }, Text::BoxRiseForAnkhs);
    priceButton_ = &bindButton(layout_, "FileNode_1", [this] { resurrectForMedals(); });
    bindButton(
        layout_, "buttonCancel", [this] { onNo(); }, Text::No);
}

// Runs again when the box reappears, so each branch sets colours and enabled states both ways and
// not only when something is lacking.
void UIMessageBox::showPrices() {
    if (kind_ == StructureVideoOffer) {
        const bool affordable = account().medals >= getSkipVideoCoinNum();
        setCashButton(*priceButton_, getSkipVideoCoinNum(), Text::BoxSkipVideo, affordable);
        priceButton_->setEnabled(affordable);
    } else if (kind_ == Resurrection) {
        const int medals = account().getResurrectionCoinNum();
        // The medal button stays enabled even when the amount is red, because a tap then opens the
        // store.
        setCashButton(*priceButton_, medals, Text::BoxRiseForMedals, account().medals >= medals);

        const int ankhs = account().getResurrectionAnkhNum();
        // With 3 ankhs and a price of 4 the text reads " x 4" in red and the first button is
        // disabled; with 4 ankhs it can be pressed.
        const bool affordable = account().ankhs >= ankhs;
        findTextAndSetText(layout_, "Text_8", SPRINTF2(" x %d", ankhs))
            .setColor(affordable ? colors::parchment : colors::red);
        firstButton_->setEnabled(affordable);
    }
}

void UIMessageBox::onOk() {
    // A fatal error ends the program, so there is nothing left to dismiss.
    if (isOneOf(kind_, FatalError, FatalServerError)) return engine::director().end();
    dismiss();
    if (kind_ == ResurrectionRefused) acceptDeath();
}

// Kinds in the first switch return before `dismiss()`; the rest close the box and then act. The
// second switch still reads `kind_` and `subject_`, and the coupon its text field, so the box has
// to outlive `closePopup()` until this handler returns.
void UIMessageBox::onYes() {
    // These keep the box open until what they set going closes it.
    switch (kind_) {
        case StructureVideoOffer:
        case FreeBoxVideoOffer: return NativeWrapper::presentUnityAds();
        case LeaveRun: return uiLayer().leaveRun();
        case QuitApplication: return engine::director().end();
        case BuyMedalBox: return buyMedalBox();
        default: break;
    }

    dismiss();
    switch (kind_) {
        case ConfirmFall: return GameRuntime::getInstance().letPlayerFall(subject_.cell);
        case StartNewGame: return UIMainmenu::offerRun();
        case SwitchAccount: return uiLayer().adoptServiceAccount();
        case OpenBoxAtOnce: return openBoxAtOnce(subject_.boxSlot, subject_.price);
        case Coupon: return redeemCoupon();
        // The price is asked for again at the tap, and 0 medals marks this as paid in ankhs.
        case Resurrection: return requestResurrection(account().getResurrectionAnkhNum(), 0);
        case AskForReview: returnToMenu(); return NativeWrapper::gotoReview();
        case Decompose:
            uiLayer().closePopup();  // The item's detail.
            UICraftItem::breakDown(*subject_.item);
            return;
        case ConfirmArtifactUpgrade:
            // `dismiss()` has already closed this box, so this second call closes the window
            // beneath it before the picker opens.
            uiLayer().closePopup();
            return uiLayer().openSelectItem(SelectItemMode::UpgradeWithArtifact, nullptr, Player::getInstance(),
                                            subject_.item, 1);
        default: return;
    }
}

// For these three kinds a refusal has a consequence of its own; for the others closing the box is
// enough.
void UIMessageBox::onNo() {
    dismiss();
    switch (kind_) {
        case SwitchAccount: return keepThisAccount();
        case AskForReview: return returnToMenu();
        case Resurrection: return acceptDeath();
        default: return;
    }
}

void UIMessageBox::dismiss() {
    uiLayer().closePopup();
    // Nothing new is prepared, so closing this box sends again what was waiting. This is what its
    // "try again" button relies on.
    if (kind_ == NetworkError) uiLayer().sendPacket();
    if (!isOneOf(kind_, Spring, StructureVideoOffer)) return;

    // A structure that is used up must stay so. Any other goes back to `Fresh`, so that the hero
    // can come to it again, and is saved at once.
    if (subject_.structure && subject_.structure->state != StructureState::UsedUp) {
        changeState(*subject_.structure, StructureState::Fresh);
        saveRun();
    }
    // The turn waits while the box is open, so it has to go on even when there is no structure to
    // reset.
    UILayer::resumeTurn();
}

// Does not use `dismiss()`, which would set the spring back to `Fresh` and resume the turn too
// early. The turn resumes here only if `activateStructure` answers true.
void UIMessageBox::useSpring() {
    uiLayer().closePopup();
    changeState(*subject_.structure, StructureState::Switched);
    if (GameRuntime::getInstance().activateStructure(subject_.structure->cell, Player::getInstance()))
        UILayer::resumeTurn();
}

void UIMessageBox::offerToSpring() {
    // Left open under the picker, the box could be answered a second time. The picker ends the spring's wait.
    uiLayer().closePopup(false);
    uiLayer().openSelectItem(SelectItemMode::OfferToSpring, subject_.structure, Player::getInstance(), nullptr, 1);
}

void UIMessageBox::redeemCoupon() {
    const std::string code = layout_.get<engine::TextField>("TextField_1").text();
    // The field stops longer input, so this catches codes that are too short: 9 characters bring
    // up the notice and nothing is sent.
    if (code.size() != couponLength) return open(Notice, Text::NoticeCouponUnknown);
    net().prepareCouponReward(code);
    uiLayer().sendPacket();
}

void UIMessageBox::resurrectForMedals() {
    const int price = account().getResurrectionCoinNum();
    if (account().medals < price) {
        // The store opens over this box, which stays open beneath it. When the player returns,
        // `appeared()` refreshes the prices and the purchase can be tried again.
        auto store = UIStorePopup::create();
        store->onTabChanged(medalPacksTab);
        return uiLayer().openPopup(std::move(store));
    }
    dismiss();
    requestResurrection(0, price);
}

// The box stays open until the completion event arrives, which for a paid skip carries no value
// and so counts as watched. `showPrices()` disables the button when there are too few medals, so
// the balance is not checked here.
void UIMessageBox::skipVideo() {
    net().prepareSkipVideo(getSkipVideoCoinNum());
    uiLayer().sendPacket();
}

void UIMessageBox::onCompleteUnityAds(bool watched) {
    after(afterVideoSeconds, [this, watched] {
        // During the delay the box may have been closed or covered, and a second event may have
        // come in. Only a box that is still on top goes on, so the reward is not claimed twice.
        if (uiLayer().topPopup() != this) return;
        // Not `dismiss()`: that would make the structure fresh again and resume the turn before
        // the result is dealt with.
        uiLayer().closePopup();
        if (kind_ == StructureVideoOffer) {
            completeUnityAdsAndroid(watched);
        } else if (watched) {
            claimFreeBox();
        }
    });
}

void UIMessageBox::completeUnityAdsAndroid(bool success) {
    // The turn resumes whatever the result, as the wait for the video is over.
    UILayer::resumeTurn();
    Structure* structure = subject_.structure;
    if (structure && success) {
        structure->activate(*Player::getInstance());
        return;
    }
    if (structure) {
        structure->view().animateActivation(false);
        // A video that was not watched to the end spends the structure. Saving at once keeps it
        // spent when the run is loaded again.
        changeState(*structure, StructureState::UsedUp);
        saveRun();
    }
    open(Notice, Text::NoticeVideoNotWatched);
}

}  // namespace vorthane
