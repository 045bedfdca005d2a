#include "platform/net/game_net.h"

#include "platform/net/ktr_tcp_network.h"
#include "platform/net/messages.h"
#include "support/settings.h"

namespace vorthane {

GameNet::GameNet() = default;
GameNet::~GameNet() = default;

void GameNet::connectGameServer() {
    disconnect();
    state_ = GameNetState::GameServer;
    connection_ = KTRTCPNetwork::connectServer(settings().serverHost, settings().serverPort);
}

void GameNet::disconnect() {
    state_ = GameNetState::Idle;
    connection_.reset();
    frames_ = {};
}

bool GameNet::hasNews() {
    if (state_ == GameNetState::Idle) return false;
    // Asked before the bytes are taken, so that nothing sent ahead of a close is missed.
    const bool ended = isOneOf(connection_->status(), ConnectionStatus::Failed, ConnectionStatus::Closed);
    if (frames_.state() == FrameAssembler::State::Incomplete) frames_.append(connection_->recvData(largestFrame));
    return ended || frames_.state() != FrameAssembler::State::Incomplete;
}

ConnectionStatus GameNet::getNetworkStatus() {
    if (!hasNews()) {
        const bool connected = connection_ && connection_->status() == ConnectionStatus::Connected;
        return connected ? ConnectionStatus::Connected : ConnectionStatus::Idle;
    }
    switch (frames_.state()) {
        case FrameAssembler::State::Ready: return takeReply();
        case FrameAssembler::State::Oversized: return lose(ConnectionStatus::Closed);
        case FrameAssembler::State::Incomplete: break;
    }
    return lose(connection_->status());
}

ConnectionStatus GameNet::takeReply() {
    // A damaged frame leaves an empty reply, whose type no reply has: it is ignored and the wait goes on.
    reply_ = frames_.takeBody().value_or(Bytes());
    if (isUsableReply(reply_)) return ConnectionStatus::ReplyReady;
    reply_.clear();
    return lose(ConnectionStatus::Closed);
}

ConnectionStatus GameNet::lose(ConnectionStatus how) {
    disconnect();
    return how;
}

void GameNet::sendPreparedPacket() {
    if (connection_) connection_->sendDataWithKTRCoder(request_);
}

}  // namespace vorthane
