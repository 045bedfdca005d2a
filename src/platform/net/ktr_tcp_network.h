#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/connection_status.h"
#include "support/bytes.h"

namespace vorthane {

/// One TCP connection. A thread of its own connects and gathers what arrives; the owner polls and never waits.
class KTRTCPNetwork {
public:
    /// Answers at once, in the state `Connecting`.
    static std::unique_ptr<KTRTCPNetwork> connectServer(std::string host, std::uint16_t port);

    KTRTCPNetwork(std::string host, std::uint16_t port);
    /// Closes the connection and waits for its thread, which that wakes.
    ~KTRTCPNetwork();

    ConnectionStatus status() const { return status_; }

    /// Sends all of the bytes or answers false. Nothing is sent unless connected; a failed write closes.
    bool sendData(ByteSpan bytes);
    /// Sends a packet's body as one scrambled frame.
    bool sendDataWithKTRCoder(ByteSpan body);

    /// Takes up to `most` of the bytes that have arrived, also after the peer has closed.
    Bytes recvData(std::size_t most);

private:
    void run(const std::string& host, std::uint16_t port);
    bool connect(const std::string& host, std::uint16_t port) const;
    bool awaitConnection() const;
    void receive();

    int socket_;
    std::atomic<ConnectionStatus> status_ = ConnectionStatus::Connecting;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    Bytes received_;
    std::thread thread_;
};

}  // namespace vorthane
