/*
 * Shows the account's memory box slots and lets the player start a box, collect it when its time
 * is up, or pay to open it early. The drawing has two halves: updateBoxInfo sets what a slot
 * holds, and updateTimer, which also runs with every update, sets what depends on the time. Taps
 * send a request or open a message box, and the reply events then redraw from the account.
 */
#include "ui/menu/ui_get_rune.h"

#include <algorithm>

#include "platform/net/game_net.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "state/text_format.h"
#include "text/memory_boxes.h"
#include "text/sounds.h"
#include "ui/hud/reply_events.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

struct SlotNames {
    const char* name;
    const char* clock;
};

// Indexed by slot. The layout's numbering does not follow the slots, so the clock names are
// written out: slot 0 has icon_clock_1, but slot 3 has icon_clock_1_0.
constexpr std::array<SlotNames, boxSlotCount> slotNames{{
    {"Text_2", "icon_clock_1"},
    {"Text_2_0", "icon_clock_1_3"},
    {"Text_2_1", "icon_clock_1_4"},
    {"Text_2_2", "icon_clock_1_0"},
    {"Text_2_3", "icon_clock_1_1"},
    {"Text_2_4", "icon_clock_1_2"},
}};

// A negative openAt marks a box that is held but not started.
bool isStarted(const MemoryBoxSlot& box) {
    return !box.isEmpty() && box.openAt >= 0;
}

// For a started box this falls to zero and below once it is ready: with openAt at 1000 and the
// server's clock at 1010 it is -10. Other slots get the account's timer value, which does not run
// against that clock here.
int secondsLeft(int slot) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const MemoryBoxSlot& box = account.boxSlots[slot];
    return isStarted(box) ? box.openAt - ServerTime::getSeconds() : account.getTimerValue(slot);
}

void showBoxArt(engine::Node& node, ItemType type) {
    const std::string picture = Item::getIconFilenameByItemType(type);
    findImageViewAndSetImage(node, "Sprite_2", picture);
    findImageViewAndSetImage(node, "gleam/Sprite_2_0", picture);
    findImageViewAndSetImage(node, "M_crystal_2_3", picture + "_2");
}

}  // namespace

std::unique_ptr<UIGetRune> UIGetRune::create() {
    return std::make_unique<UIGetRune>();
}

UIGetRune* UIGetRune::getInstance() {
    return uiLayer().findPopup<UIGetRune>();
}

UIGetRune::UIGetRune() : layout_(addLayout("gamble02.csb")) {
    UILayer::setBackground(*this, false);
    ProgressInfo::getInstance().unlockByBestFloor();

    findTextAndSetText(layout_, "labelTitle", Text::MemoryBoxesTitle);
    shiftToScreenEdge(bindButton(layout_, "closeButton", [this] { onSystemBackKey(); }));
    for (int index = 0; index < boxSlotCount; ++index) {
        engine::Node& box = layout_.get(SPRINTF2("box%d", index));
        slots_[index] = {.box = &box,
                         .button = &box.get<engine::Button>("Button_1"),
                         .name = &layout_.get<engine::Label>(slotNames[index].name),
                         .time = &layout_.get<engine::Label>(SPRINTF2("label%d", index)),
                         .clock = &layout_.get(slotNames[index].clock)};
        onTap(*slots_[index].button, [index] { onBoxTapped(index); });
    }
    updateBoxInfo();

    listen(ReplyEvent::boxOpened, [this] {
        updateTimer();
        progressTutorialSoon();
    });
    // A full redraw, because a reward can change the slot's contents and the purse, which
    // updateTimer does not draw.
    listen(ReplyEvent::boxRewarded, [this] { updateBoxInfo(); });
    setUpdating(true);
    uiLayer().playSoundBG(Text::BoxRoomSound);
}

// Null when no box is in the state asked for, so callers must test it.
engine::Button* UIGetRune::getButton(bool waiting) const {
    return waiting ? waitingBox_ : notStartedBox_;
}

void UIGetRune::appeared() {
    updateBoxInfo();
    progressTutorialSoon();
}

void UIGetRune::onSystemBackKey() {
    uiLayer().stopSoundBG();
    uiLayer().closePopupFade();
}

void UIGetRune::update(float /*seconds*/) {
    updateTimer();
}

void UIGetRune::Slot::setDisplay(Display next) {
    // This is reached with every update, so an unchanged display returns early instead of starting
    // its looping animation over and over.
    if (std::exchange(display, next) == next) return;

    const char* animation = "animation_0";
    if (next == Display::Waiting) animation = "animation_1";
    if (next == Display::Ready) animation = "animation_3";
    engine::timelineOf(*box).play(animation, true);
}

void UIGetRune::updateBoxInfo() {
    const ProgressInfo& account = ProgressInfo::getInstance();
    for (int index = 0; index < boxSlotCount; ++index) {
        const MemoryBoxSlot& box = account.boxSlots[index];
        Slot& slot = slots_[index];

        // Disabling the button of an empty slot is what keeps onBoxTapped from being called for
        // it; that method does not test for emptiness.
        slot.button->setEnabled(!box.isEmpty());
        for (const char* art : {"Sprite_2", "gleam", "M_crystal_2_3"}) {
            slot.box->get(art).setVisible(!box.isEmpty());
        }
        if (box.isEmpty()) {
            slot.name->setText(getText(Text::BoxSlotEmpty)).setColor(unavailableTint);
            continue;
        }
        showBoxArt(*slot.box, box.type);
        // The floor is kept as an index, so 4 is shown as 5.
        slot.name->setText(SPRINTF2(Text::BoxNameAndFloor, itemRow(box.type).name, box.floor + 1));
        slot.name->setColor(colors::parchment);
    }
    showPurse(layout_);
    updateTimer();
}

void UIGetRune::updateTimer() {
    // Both are found anew on each pass, and the last match wins: with slots 1 and 4 not started,
    // notStartedBox_ ends as the button of slot 4. Ready boxes count for neither.
    notStartedBox_ = waitingBox_ = nullptr;
    for (int index = 0; index < boxSlotCount; ++index) {
        const MemoryBoxSlot& box = ProgressInfo::getInstance().boxSlots[index];
        Slot& slot = slots_[index];
        const int seconds = secondsLeft(index);

        if (box.isEmpty()) {
            slot.setDisplay(Display::Idle);
            slot.time->setText("");
        } else if (isStarted(box) && seconds <= 0) {
            slot.setDisplay(Display::Ready);
            slot.time->setText(getText(Text::BoxReady));
        } else {
            slot.setDisplay(isStarted(box) ? Display::Waiting : Display::Idle);
            slot.time->setText(ServerTime::convertHHMMSS(seconds));
            (isStarted(box) ? waitingBox_ : notStartedBox_) = slot.button;
        }
        slot.time->setColor(isStarted(box) ? colors::gold : unavailableTint);
        // Relies on setDisplay having run above, as it reads the display just chosen. The clock is
        // hidden for empty and ready slots.
        slot.clock->setVisible(!box.isEmpty() && slot.display != Display::Ready);
    }
}

void UIGetRune::onBoxTapped(int slot) {
    ProgressInfo& account = ProgressInfo::getInstance();
    const auto boxes = std::span(account.boxSlots).first<boxSlotCount>();

    // A box can be started only while no slot on this screen is started, and a ready box still
    // counts as started. With slot 0 ready and slot 2 not started, a tap on 0 asks for its reward,
    // while a tap on 2 offers to open it for medals.
    if (std::ranges::none_of(boxes, isStarted)) {
        uiLayer().gameNet().prepareOpenBox(slot);
    } else if (isStarted(boxes[slot]) && secondsLeft(slot) <= 0) {
        uiLayer().gameNet().prepareRewardBox(slot, account.calcGambleResult(slot));
    } else {
        return instantReward(slot);
    }
    uiLayer().sendPacket();
}

void UIGetRune::instantReward(int slot) {
    // For a box that is not started the price comes from its timer value, so it can be bought
    // without being started first.
    const int price = instantOpenPrice(secondsLeft(slot));
    if (ProgressInfo::getInstance().medals < price) {
        return UIMessageBox::open(MessageBoxKind::Notice, SPRINTF2(Text::BoxOpenNowTooDear, price));
    }
    // No medals are taken here. The price and the slot travel with the question, so that the
    // answer can be acted on.
    UIMessageBox::open(MessageBoxKind::OpenBoxAtOnce, SPRINTF2(Text::BoxOpenNowQuestion, price),
                       {.price = price, .boxSlot = slot});
}

}  // namespace vorthane
