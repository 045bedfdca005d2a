/*
 * Acts on the server's replies: dispatch reads the packet type and the result, and passes them to
 * the handler for that type. A handler sends refusals through refuse or refuseUnexpected, which
 * end the wait and open a message box. On success it usually closes the connection, brings the
 * account up to date, saves it, and then posts an event or opens a popup. Rewards go through
 * grant, which adds the winnings, saves and plays the reveal. Handlers change the account before
 * calling grant and rely on its save for those changes too.
 */
#include "ui/hud/reply_dispatcher.h"

#include "engine/scene/director.h"
#include "platform/host/host_events.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "state/account_prices.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "state/text_format.h"
#include "support/files.h"
#include "support/settings.h"
#include "text/server_notices.h"
#include "ui/hud/reply_events.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_get_crystal.h"
#include "ui/menu/ui_get_rune_animation.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using enum ReplyResult;
using Kind = MessageBoxKind;

constexpr float resurrectedShareOfHp = 0.3F;

ProgressInfo& account() {
    return ProgressInfo::getInstance();
}

void post(std::string_view event) {
    engine::director().events().post(event);
}

// Replaces the balance with the total that the server reports, whereas grant adds to it.
void storeMedals(int medals) {
    account().medals = medals;
    account().save();
}

UIGetRuneAnimation& openRewardReveal(UILayer& layer) {
    auto reveal = UIGetRuneAnimation::create();
    // The reference is taken before the pointer is moved away; it stays good because the popup
    // itself does not move, only its ownership.
    UIGetRuneAnimation& opened = *reveal;
    layer.openPopup(std::move(reveal), false);
    return opened;
}

/// Hands the host the account file and one run file, as far as they exist.
void copySavesOut() {
    std::vector<ExportedFile> files;
    const auto add = [&files](const char* name) {
        const bool exists = fileExists(settings().savePath(name));
        if (exists) files.push_back({settings().savePath(name), name});
        return exists;
    };
    add(ProgressInfo::fileName);
    // The first run file that exists is enough, so gamedata2.dat is tried only if gamedata3.dat is
    // missing.
    const bool hasRun = add("gamedata3.dat") || add("gamedata2.dat");
    // Without a run nothing is copied, not even the account file. With a run but no account file,
    // the run file goes first and an empty entry takes the second place.
    if (hasRun) NativeWrapper::copyToExternal(files.front(), files.size() > 1 ? files.back() : ExportedFile{});
}

void resurrect(Player& hero) {
    // The conversion cuts off the fraction: a maximum of 55 gives 16.
    hero.updateHP(static_cast<int>(static_cast<float>(hero.stats.hpMax) * resurrectedShareOfHp));
    hero.removeAllDebuff();
    hero.setModified();
    hero.actionCode = ActionCode::FallenRising;

    ActorView& sprite = hero.sprite();
    // The hero and the view both have to be in FallenRising, so the view is set along with the
    // actionCode above.
    sprite.currentAction = ActionCode::FallenRising;
    sprite.runAction(ActionCode::Resurrection, hero.getActionDuration(), noCell);
    sprite.addAreaEffect("effect_resurrection.csb", hero.cell);
}

}  // namespace

ReplyDispatcher::ReplyDispatcher(UILayer& layer) : layer_(layer), net_(layer.gameNet()) {}

void ReplyDispatcher::dispatch() {
    const PacketType type = net_.getPacketType();
    // This comes before the result is read, because the request simply goes out again and the wait
    // goes on.
    if (type == PacketType::SendAgain) return layer_.sendPacket();

    const ReplyResult result = net_.getResult();
    switch (type) {
        case PacketType::LoginReply: return onLogin(result);
        case PacketType::SignInReply: return onSignIn(result);
        case PacketType::GameCenterSigninReply: return onGameCenterSignin(result);
        case PacketType::OpenBoxReply: return onOpenBox(result);
        case PacketType::RewardBoxReply: return onRewardBox(result, false);
        case PacketType::InstantRewardBoxReply: return onRewardBox(result, true);
        case PacketType::RewardMedalBoxReply: return onRewardMedalBox(result);
        case PacketType::RewardAdBoxReply: return onRewardAdBox(result);
        case PacketType::NewBoxReply: return onNewBox(result);
        case PacketType::InAppBillingReply: return onInAppBilling(result);
        case PacketType::LevelUpRuneReply: return onLevelUp(result, true);
        case PacketType::LevelUpRecipeReply: return onLevelUp(result, false);
        case PacketType::InstantCraftReply: return onInstantCraft(result);
        case PacketType::AchievementRewardReply: return onAchievementReward(result);
        case PacketType::CouponRewardReply: return onCouponReward(result);
        // Takes no result because the reply carries one of its own, read with
        // getResurrectionResult.
        case PacketType::ResurrectionReply: return onResurrection();
        case PacketType::SkipVideoReply: return onSkipVideo(result);
        case PacketType::UpdateProgressInfoReply:
        case PacketType::NewGameReply: return close();
        // No request of ours is answered by it: the wait ends all the same.
        default: return refuseUnexpected();
    }
}

void ReplyDispatcher::onLogin(ReplyResult result) {
    // LoginCopySaves is a successful login that also asks for the save files to be handed out.
    const bool accepted = result == Success || result == LoginCopySaves;
    if (accepted) net_.syncServerTime();
    net_.getProgressInfo();
    if (result == LoginUnknownUser) {
        // Kept, the id would be refused at every start.
        account().userId = ProgressInfo::noUserId;
        account().save();
        return refuse(Kind::FatalError, Text::NoticeUnknownUser);
    }
    if (!accepted) return refuse(Kind::NetworkError, Text::NoticeLoginFailed);

    layer_.initTutorialButton();
    close();
    post(HostEvents::gameServiceLogin);
    // The flag is set only when copying is asked for, and then stops a second copy for as long as
    // this dispatcher lives.
    if (result == LoginCopySaves && !std::exchange(savesCopied_, true)) copySavesOut();
}

void ReplyDispatcher::onSignIn(ReplyResult result) {
    // A failed sign-in, a negative id or the id already in use changes nothing, so the wait ends
    // without a message.
    if (result != Success || net_.getUserId() < 0 || net_.getUserId() == account().userId) return close();
    account().userId = net_.getUserId();
    account().save();
    // The new id is stored before the login is prepared. The connection is not closed here, since
    // the login goes out straight away.
    net_.prepareLogin();
    layer_.sendPacket();
}

void ReplyDispatcher::onGameCenterSignin(ReplyResult result) {
    if (result != Success && result != ServiceAccountSwitched) return refuseUnexpected();
    layer_.adoptServiceAccount();
}

void ReplyDispatcher::onOpenBox(ReplyResult result) {
    if (result == NoSuchBox) return refuse(Kind::NetworkError, Text::NoticeNoSuchBox);
    if (result == BoxOutOfTurn) return refuse(Kind::NetworkError, Text::NoticeBoxOutOfTurn);
    if (result != Success) return refuseUnexpected();

    close();
    const int slot = net_.getBoxOpenIndex();
    // The time is reckoned on the server's clock, not the device's: at second 1000 with a timer of
    // 600 the box opens at 1600.
    account().boxSlots.at(slot).openAt = ServerTime::getSeconds() + account().getTimerValue(slot);
    account().save();
    post(ReplyEvent::boxOpened);
}

void ReplyDispatcher::onRewardBox(ReplyResult result, bool instant) {
    if (result == NoSuchBox) return refuse(Kind::FatalServerError, Text::NoticeNoSuchBox);
    // Opening at once does not wait for the timer, so BoxNotReady has no notice of its own there
    // and ends up with the out-of-step refusal below.
    if (result == BoxOutOfTurn || (!instant && result == BoxNotReady)) {
        return refuse(Kind::FatalServerError, Text::NoticeBoxOutOfTurn);
    }
    if (instant && result == InstantBoxTooDear) return refuse(Kind::Notice, Text::NoticeTooFewMedals);
    if (result != Success) return refuse(Kind::FatalServerError, Text::NoticeOutOfStep);

    close();
    MemoryBoxSlot& slot = account().boxSlots.at(net_.getBoxRewardIndex());
    // The type is taken out before the slot is emptied, because the reveal still needs it.
    const ItemType box = std::exchange(slot.type, ItemType::None);
    slot.openAt = MemoryBoxSlot::notStarted;
    // Nothing is saved until grant, so the emptied slot, the price and the winnings reach the file
    // together. With 50 medals, a price of 12 and 5 won, 43 are saved.
    if (instant) account().medals -= net_.getBoxRewardMedalDec();
    grant(box, {.rewards = net_.getBoxRewardInfo(),
                .medals = net_.getBoxRewardMedalAdd(),
                .ankhs = net_.getBoxRewardAnkhAdd()});
    post(ReplyEvent::boxRewarded);
}

void ReplyDispatcher::onRewardMedalBox(ReplyResult result) {
    if (result == TooDear) return refuse(Kind::Notice, Text::NoticeTooFewMedals);
    if (result != Success) return refuseUnexpected();

    close();
    layer_.closePopup(false);  // The question whether to buy it.
    // The price is taken off here, as grant only adds; its save then covers both.
    account().medals -= medalBoxPrice;
    grant(ItemType::None, {.rewards = net_.getBoxRewardInfo(), .ankhs = net_.getMedalBoxRewardAnkhAdd()});
}

void ReplyDispatcher::onRewardAdBox(ReplyResult result) {
    if (result == AdBoxNotDue) return refuse(Kind::Notice, Text::NoticeFreeBoxNotDue);
    if (result != Success) return refuseUnexpected();

    close();
    // The server sets the time of the next free box, and the save in grant keeps it.
    account().nextFreeRewardTime = net_.getNextADBoxTime();
    grant(ItemType::None, {.rewards = net_.getBoxRewardInfo(), .medals = net_.getAdBoxRewardMedalAdd()});
}

void ReplyDispatcher::onNewBox(ReplyResult result) {
    if (result != Success && result != NoBoxGranted) return refuseUnexpected();
    close();
    const NewBoxKind kind = net_.getNewBoxGetType();
    // Getting no box is a regular outcome, and the game still has to move on. After a boss, a
    // dungeon view that is waiting for the box goes on to the next level; otherwise the main menu
    // opens.
    if (result == NoBoxGranted) {
        const bool wonFromBoss = kind == NewBoxKind::NormalBoss || kind == NewBoxKind::HardBoss;
        if (wonFromBoss && dungeonView().awaitsMemoryBox()) return dungeonView().moveNewLevelSub();
        return layer_.closePopupAndOpenPopupFade(UIMainmenu::create());
    }

    const MemoryBoxSlot box{.type = net_.getNewBoxType(), .floor = net_.getNewBoxGroundLevel()};
    account().boxSlots.at(net_.getNewBoxIndex()) = box;
    // The last floor that gave a box is kept separately for each mode.
    account().lastBoxFloor[account().modeIndex()] = box.floor;
    account().save();
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    layer_.closePopupAndOpenPopupFade(UIGetCrystal::create(box.type, kind));
}

void ReplyDispatcher::onInAppBilling(ReplyResult result) {
    // Only an accepted receipt changes the balance, but the overlay is closed either way.
    if (result == Success) storeMedals(net_.getInAppBillingMedalNum());
    close();
    layer_.closePopup(false);  // The purchase overlay.
    if (result != Success) UIMessageBox::open(Kind::Notice, Text::NoticeReceiptRefused);
}

void ReplyDispatcher::onLevelUp(ReplyResult result, bool isRune) {
    if (result == LevelUpImpossible) return refuse(Kind::FatalServerError, Text::NoticeOutOfStep);
    if (result == LevelUpTooDear) return refuse(Kind::Notice, Text::NoticeTooFewMedals);
    if (result != Success) return refuseUnexpected();

    close();
    const ItemType raised = isRune ? net_.getRuneLevelAndCount() : net_.getRecipeLevelAndCount();
    layer_.closePopup(false);  // The detail that asked.
    // With nothing raised there is nothing to reveal, and the tutorial does not advance either.
    if (raised == ItemType::None) return;
    UIGetRuneAnimation& reveal = openRewardReveal(layer_);
    layer_.getTutorial().progressTutorial(tutorialSettleSeconds);
    reveal.runRuneLevelUpAnimation(raised);
}

void ReplyDispatcher::onInstantCraft(ReplyResult result) {
    if (result != Success && result != TooDear) return refuseUnexpected();
    // A refusal for too few medals also carries the server's balance, so it is stored before the
    // result is told apart.
    storeMedals(net_.getNewMedalNum());
    if (result == TooDear) return refuse(Kind::Notice, Text::NoticeTooFewMedals);
    close();
    post(ReplyEvent::instantCraftAccepted);
}

void ReplyDispatcher::onAchievementReward(ReplyResult result) {
    if (result == AchievementNotReached) return refuse(Kind::Notice, Text::NoticeDeedNotHeardOf);
    if (result != Success && result != AchievementAlreadyPaid) return refuseUnexpected();

    const int row = net_.getAchievementId();
    // An achievement that was already paid is marked as well, which brings an account that missed
    // the first reply back in line. That branch has to save for itself, since it never reaches
    // grant.
    account().setAchievementCompleted(row);
    if (result == AchievementAlreadyPaid) {
        account().save();
        return refuse(Kind::Notice, Text::NoticeDeedAlreadyPaid);
    }
    close();
    grant(ItemType::None, {.rewards = {}, .medals = net_.getAchievementReward()});
    NativeWrapper::unlockAchievement(getText(achievementTable()[row].serviceId));
}

void ReplyDispatcher::onCouponReward(ReplyResult result) {
    if (result == CouponUnknown) return refuse(Kind::Notice, Text::NoticeCouponUnknown);
    if (result == CouponAlreadyRedeemed) return refuse(Kind::Notice, Text::NoticeCouponAlreadyRedeemed);
    if (result == CouponTakenByAnother) return refuse(Kind::Notice, Text::NoticeCouponTaken);
    if (result != Success) return refuse(Kind::FatalServerError, Text::NoticeOutOfStep);

    close();
    // Set before grant so that its save includes it; a refused coupon leaves the flag alone.
    account().couponAvailable = false;
    grant(ItemType::None, {.rewards = {}, .medals = net_.getCouponRewardCash()});
}

void ReplyDispatcher::onResurrection() {
    const ReplyResult result = net_.getResurrectionResult();
    if (isOneOf(result, TooFewAnkhs, TooFewMedals, WrongResurrectionPrice)) {
        return refuse(Kind::ResurrectionRefused, Text::NoticeOutOfStep);
    }
    if (result != Success) return refuseUnexpected();
    close();
    // The hero may be gone by the time the reply arrives; then only the wait is ended.
    if (Player* hero = Player::getInstance()) resurrect(*hero);
}

void ReplyDispatcher::onSkipVideo(ReplyResult result) {
    if (result == TooDear) return refuse(Kind::Notice, Text::NoticeTooFewMedals);
    if (result != Success) return refuseUnexpected();
    close();
    // The balance is stored before the event, so listeners already find the new total.
    storeMedals(net_.getNewMedalNum());
    post(HostEvents::videoCompleted);
}

// Many handlers go on reading the reply from net_ after this call, so disconnect must leave the
// received values readable.
void ReplyDispatcher::close() {
    net_.disconnect();
    layer_.closeConnectingServer();
}

void ReplyDispatcher::refuse(MessageBoxKind kind, TextId text) {
    close();
    // For the fatal kinds the reason is set into a sentence saying that the game must close; for
    // the others it stands alone.
    const bool isFatal = isOneOf(kind, Kind::FatalError, Kind::FatalServerError);
    UIMessageBox::open(kind, isFatal ? SPRINTF2(Text::NoticeGameMustClose, text) : getText(text));
}

void ReplyDispatcher::refuseUnexpected() {
    close();
    // Unlike refuse, this also tells listeners that the request came to nothing, so they can stop
    // waiting for its own event.
    post(ReplyEvent::connectionFailed);
    UIMessageBox::open(Kind::NetworkError, Text::NoticeConnectionLost);
}

// Call this last, once the slot, price or flag has been changed, because the save here is the one
// that keeps those changes. The account is saved before the reveal opens, so the winnings do not
// depend on the animation being watched to its end.
void ReplyDispatcher::grant(ItemType box, const BoxRoll& won) {
    account().medals += won.medals;
    account().ankhs += won.ankhs;
    account().save();
    openRewardReveal(layer_).setRuneInfoAndPlay(box, won.rewards, won.medals, won.ankhs);
}

}  // namespace vorthane
