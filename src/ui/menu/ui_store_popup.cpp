/*
 * Runs the store screen: one layout with two tabs, whose pages are both filled while the window is
 * being built. From then on `update` keeps the parts that can change while it is open, which are
 * the purse, the countdown to the free reward and the notice that no video can be shown. A tap on
 * an offer first checks its conditions, then opens either a notice or the window that carries the
 * purchase on. Tabs, pages and packs are matched purely by index, so their tables must stay in the
 * same order as the layout.
 */
#include "ui/menu/ui_store_popup.h"

#include <algorithm>

#include "engine/widget/page_view.h"
#include "platform/host/in_app_purchase.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/medal_packs.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "text/memory_boxes.h"
#include "text/rune_screens.h"
#include "text/server_notices.h"
#include "text/store.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/menu/ui_progress_iap_popup.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

// An entry's place in `tabs` is also the number of the page that its button turns to.
struct Tab {
    const char* button;
    TextId label;
};

constexpr std::array<Tab, 2> tabs{{{"tabButton2", Text::Runes}, {"tabButton3", Text::Medals}}};
// Button n sells pack n. The size comes from the packs, so a pack added without a button here
// still compiles and leaves a null name at the end, while removing a pack stops the build.
constexpr std::array<const char*, medalPackProductIds.size()> packButtons{"Button_8", "Button_8_0", "Button_8_0_0",
                                                                          "Button_8_1", "Button_8_1_0"};

// Zero or less means that the reward is due. The tap and the display both ask here, so they agree
// on the moment.
int secondsToFreeReward() {
    return ProgressInfo::getInstance().nextFreeRewardTime - ServerTime::getSeconds();
}

void offerMedalBox() {
    // A purse that holds exactly the price is enough.
    if (ProgressInfo::getInstance().medals < medalBoxPrice) {
        return UIMessageBox::open(MessageBoxKind::Notice, Text::NoticeTooFewMedals);
    }
    UIMessageBox::open(MessageBoxKind::BuyMedalBox, Text::MedalBoxQuestion);
}

void offerFreeReward() {
    // The wait is tested before the video, so a player who comes too early is told about the time
    // even when there is no video either.
    if (secondsToFreeReward() > 0) return UIMessageBox::open(MessageBoxKind::Notice, Text::FreeBoxNotDue);
    if (!NativeWrapper::canShowUnityAds()) return UIMessageBox::open(MessageBoxKind::Notice, Text::NoVideo);
    UIMessageBox::open(MessageBoxKind::FreeBoxVideoOffer, Text::FreeBoxQuestion);
}

void buyPack(const std::string& productId) {
    // Asked again at the tap, because `buildMedalPage` binds the button of every pack, including
    // those that were not for sale when the page was built.
    if (!InAppPurchase::isAvailable(productId)) {
        return UIMessageBox::open(MessageBoxKind::Notice, Text::PacksUnavailable);
    }
    auto window = UIProgressIAPPopup::create();
    UIProgressIAPPopup& overlay = *window;
    uiLayer().openPopup(std::move(window));
    overlay.setItemProductId(productId);
}

}  // namespace

std::unique_ptr<UIStorePopup> UIStorePopup::create() {
    return std::make_unique<UIStorePopup>();
}

UIStorePopup* UIStorePopup::getInstance() {
    return uiLayer().findPopup<UIStorePopup>();
}

void UIStorePopup::requestIAPLocalPrices() {
    for (const MedalPack& pack : medalPackProductIds) InAppPurchase::getLocalizedPrice(std::string(pack.productId));
}

int UIStorePopup::getIAPItemIndex(std::string_view productId) {
    // Compares the product ids alone. A match on the third pack gives 2, and a miss leaves the
    // iterator at the end, which becomes -1.
    const auto pack = std::ranges::find(medalPackProductIds, productId, &MedalPack::productId);
    return pack == medalPackProductIds.end() ? -1 : static_cast<int>(pack - medalPackProductIds.begin());
}

// `freeReward_` is looked up through `layout_`, so `layout_` has to stay declared first in the
// class: members are initialised in that order.
UIStorePopup::UIStorePopup()
    : layout_(addLayout("list_menu_shop.csb")), freeReward_(layout_.get("PageView_1/Panel_5/FileNode_1/FileNode_2")) {
    UILayer::setBackground(*this, false);
    ProgressInfo::getInstance().unlockByBestFloor();

    findTextAndSetText(layout_, "labelTitle", Text::Store);
    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        // `tab` is captured by value, since the loop variable is gone by the time of a tap.
        engine::Button& button = bindButton(layout_, tabs[tab].button, [this, tab] { onTabChanged(tab); });
        findTextAndSetText(button, "labelTab", tabs[tab].label);
    }
    // Sets `freeRewardButton_`, which `update` dereferences without a check.
    buildBoxPage();
    buildMedalPage();
    onTabChanged(0);
    showPurse(layout_);
    setUpdating(true);
}

void UIStorePopup::onTabChanged(int tab) {
    for (int other = 0; other < std::ssize(tabs); ++other) {
        setTabChosen(findButton(layout_, tabs[other].button), other == tab);
    }
    layout_.get<engine::PageView>("PageView_1").setCurrentPage(tab);
}

void UIStorePopup::appeared() {
    progressTutorialSoon();
}

void UIStorePopup::onSystemBackKey() {
    uiLayer().closePopupFade();
}

void UIStorePopup::update(float /*seconds*/) {
    showPurse(layout_);

    const int wait = secondsToFreeReward();
    const bool isReady = wait <= 0;
    // Plays an animation only when the state flips. The flag starts out false, so a store opened
    // with 5 seconds to wait plays nothing at first, while one opened with the reward due plays
    // "animation_1" at its first update.
    if (std::exchange(shownAsReady_, isReady) != isReady) {
        engine::timelineOf(freeReward_).play(isReady ? "animation_1" : "animation_0", isReady);
    }
    findTextAndSetText(*freeRewardButton_, "Text_1",
                       isReady ? getText(Text::FreeBoxReady) : ServerTime::convertHHMMSS(wait));
    freeReward_.get("unavailable").setVisible(!NativeWrapper::canShowUnityAds());
}

void UIStorePopup::buildBoxPage() {
    engine::Node& medalBox = layout_.get("PageView_1/Panel_5/FileNode_1/FileNode_1");
    findTextAndSetText(bindButton(medalBox, "Button_1", offerMedalBox), "Text_1", std::to_string(medalBoxPrice));
    freeRewardButton_ = &bindButton(freeReward_, "Button_1", offerFreeReward);
}

void UIStorePopup::buildMedalPage() {
    engine::Node& page = layout_.get("PageView_1/Panel_6/FileNode_2");
    bool sellsAny = false;
    for (std::size_t pack = 0; pack < packButtons.size(); ++pack) {
        // An owned string, which the button's callback copies and so keeps beyond this loop.
        const std::string productId(medalPackProductIds[pack].productId);
        const bool isSold = InAppPurchase::isAvailable(productId);
        sellsAny = sellsAny || isSold;

        engine::Button& button = bindButton(page, packButtons[pack], [productId] { buyPack(productId); });
        findTextAndSetText(button, "Text_85", std::to_string(medalPackProductIds[pack].medals));
        findTextAndSetText(button, "Text_86",
                           isSold ? InAppPurchase::getLocalizedPrice(productId) : getText(Text::PackUnavailable))
            .setColor(isSold ? colors::parchment : unavailableTint);
    }
    // One pack for sale is enough to hide the notice; a pack that is not for sale is marked on its
    // own button instead.
    page.get("unavailable").setVisible(!sellsAny);
}

}  // namespace vorthane
