// The layer's side of the talk with the game server: connecting, sending and waiting.

#include "engine/scene/director.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "state/progress_info.h"
#include "text/server_notices.h"
#include "ui/hud/reply_dispatcher.h"
#include "ui/hud/reply_events.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

constexpr float replyTimeoutSeconds = 10;
/// The prefix and at least one character of the player's own.
constexpr std::size_t shortestServiceId = 2;

}  // namespace

// The caller must have prepared the request first. From any state but Idle it is sent at once.
// From Idle the overlay goes up and a connection is started, with no send made here.
void UILayer::sendPacket() {
    secondsWaited_ = 0;
    if (gameNet_->getGameNetState() != GameNetState::Idle) return gameNet_->sendPreparedPacket();
    openConnectingServer();
    gameNet_->connectGameServer();
}

void UILayer::signIn() {
    gameNet_->prepareSignIn();
    sendPacket();
}

// The saved service id will then match in onGameCenterLogin, so the event that follows this login
// starts no further request.
void UILayer::adoptServiceAccount() {
    ProgressInfo& account = ProgressInfo::getInstance();
    account.userId = gameNet_->getUserId();
    account.setSavedGameCenterId(NativeWrapper::getGamePlayerId());
    gameNet_->prepareLogin();
    sendPacket();
}

void UILayer::update(float seconds) {
    networking(seconds);
}

// The wait grows only in the GameServer state, and only while no reply, failure or close is
// reported. Time spent connecting is not counted here.
void UILayer::networking(float seconds) {
    if (gameNet_->getGameNetState() != GameNetState::GameServer) return;
    switch (gameNet_->getNetworkStatus()) {
        case ConnectionStatus::ReplyReady: replies_->dispatch(); break;
        case ConnectionStatus::Failed:
        case ConnectionStatus::Closed: loseConnection(); break;
        default:
            secondsWaited_ += seconds;
            if (secondsWaited_ >= replyTimeoutSeconds) loseConnection();
            break;
    }
}

// The overlay goes before the message opens, since isBlocked() stays true for as long as it
// stands.
void UILayer::loseConnection() {
    gameNet_->disconnect();
    closeConnectingServer();
    engine::director().events().post(ReplyEvent::connectionFailed);
    UIMessageBox::open(MessageBoxKind::NetworkError, Text::NoticeConnectionLost);
}

void UILayer::onGameCenterLogin() {
    // A request in flight must not be replaced. Every login ends in this event again.
    if (gameNet_->getGameNetState() != GameNetState::Idle) return;

    const ProgressInfo& account = ProgressInfo::getInstance();
    const std::string serviceId = NativeWrapper::getGamePlayerId();
    const std::string& savedId = account.getSavedGameCenterId();
    if (account.userId < 0 || serviceId.size() < shortestServiceId || savedId == serviceId) return;

    // With no saved id the present user id goes along. With a different one saved, noUserId is
    // sent in its place, so the request does not name the present account.
    gameNet_->prepareGameCenterSignin(savedId.empty() ? account.userId : ProgressInfo::noUserId, false, serviceId);
    sendPacket();
}

}  // namespace vorthane
