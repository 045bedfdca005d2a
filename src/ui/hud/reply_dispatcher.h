#pragma once

#include "platform/net/packet_type.h"
#include "runtime/display/message_box_kind.h"
#include "state/text_id.h"

namespace vorthane {

class GameNet;
class UILayer;
struct BoxRoll;
enum class ItemType : std::int32_t;

/// Applies the game server's replies: changes the account, opens what presents the change, and tells the screen that
/// waits. Every reply ends the wait at once; one with a result that it does not know is taken as a lost connection.
class ReplyDispatcher {
public:
    explicit ReplyDispatcher(UILayer& layer);

    /// Acts on the reply that the client holds.
    void dispatch();

private:
    void onLogin(ReplyResult result);
    void onSignIn(ReplyResult result);
    void onGameCenterSignin(ReplyResult result);
    void onOpenBox(ReplyResult result);
    void onRewardBox(ReplyResult result, bool instant);
    void onRewardMedalBox(ReplyResult result);
    void onRewardAdBox(ReplyResult result);
    void onNewBox(ReplyResult result);
    void onInAppBilling(ReplyResult result);
    void onLevelUp(ReplyResult result, bool isRune);
    void onInstantCraft(ReplyResult result);
    void onAchievementReward(ReplyResult result);
    void onCouponReward(ReplyResult result);
    void onResurrection();
    void onSkipVideo(ReplyResult result);

    void close();
    /// Closes the connection and tells the player why the request came to nothing.
    void refuse(MessageBoxKind kind, TextId text);
    /// Closes the connection and tells the player and the waiting screen that the request went astray.
    void refuseUnexpected();
    /// Adds the medals and ankhs to the account, saves it, and shows all that was won coming out of `box`.
    void grant(ItemType box, const BoxRoll& won);

    UILayer& layer_;
    GameNet& net_;
    bool savesCopied_ = false;
};

}  // namespace vorthane
