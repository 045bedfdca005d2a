/*
 * Runs one TCP connection with a thread of its own. The thread resolves the host, connects and
 * reads into `received_`, while the owner polls `recvData` and sends directly on the socket.
 * `mutex_` guards the received bytes, and `status_` tells the owner how far the connection has
 * come. An object serves one connection: after `Failed` or `Closed` the thread has no way back,
 * and a new object is needed.
 */
#include "platform/net/ktr_tcp_network.h"

#include <cerrno>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/frame.h"

namespace vorthane {
namespace {

constexpr int timeoutSeconds = 5;
constexpr std::size_t readSize = 40960;

/// The owner empties the buffer every frame; only a peer that floods it gets this far.
constexpr std::size_t mostUnread = 1 << 20;

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, std::uint16_t port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // On failure the list is not to be relied on, so it is reset; a null pointer is not passed to
    // `freeaddrinfo`.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

}  // namespace

std::unique_ptr<KTRTCPNetwork> KTRTCPNetwork::connectServer(std::string host, std::uint16_t port) {
    return std::make_unique<KTRTCPNetwork>(std::move(host), port);
}

// The thread starts at once and uses the other members. Members are initialised in order of
// declaration, so `thread_` must be declared after those that `run` uses.
KTRTCPNetwork::KTRTCPNetwork(std::string host, std::uint16_t port)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)),
      thread_(&KTRTCPNetwork::run, this, std::move(host), port) {}

KTRTCPNetwork::~KTRTCPNetwork() {
    // Set before the shutdown, because a thread still resolving the name has no connection to be
    // woken from and stops only at this flag.
    stopping_ = true;
    // The descriptor stays open until the thread is done with it, so that its number cannot go to another file.
    ::shutdown(socket_, SHUT_RDWR);
    thread_.join();
    if (socket_ >= 0) ::close(socket_);
}

bool KTRTCPNetwork::sendData(ByteSpan bytes) {
    if (status_ != ConnectionStatus::Connected) return false;
    while (!bytes.empty()) {
        // A send may take only part: of 100 bytes with 60 taken, the next round sends 40.
        // `MSG_NOSIGNAL` turns a broken connection into an error instead of a signal that ends the
        // process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            // A timed-out send ends here too. Part of a frame may already be out, so the stream
            // cannot be continued with another frame.
            status_ = ConnectionStatus::Closed;
            return false;
        }
        bytes = bytes.subspan(sent);
    }
    return true;
}

bool KTRTCPNetwork::sendDataWithKTRCoder(ByteSpan body) {
    return body.size() <= largestBody && sendData(makeFrame(body));
}

Bytes KTRTCPNetwork::recvData(std::size_t most) {
    const std::scoped_lock lock(mutex_);
    const auto end = received_.begin() + static_cast<std::ptrdiff_t>(std::min(most, received_.size()));
    Bytes taken(received_.begin(), end);
    received_.erase(received_.begin(), end);
    return taken;
}

void KTRTCPNetwork::run(const std::string& host, std::uint16_t port) {
    if (!connect(host, port)) {
        status_ = ConnectionStatus::Failed;
        return;
    }
    status_ = ConnectionStatus::Connected;
    receive();
    // Set only after the last bytes are in `received_`, so an owner who sees `Closed` and then
    // reads misses nothing.
    status_ = ConnectionStatus::Closed;
}

bool KTRTCPNetwork::connect(const std::string& host, std::uint16_t port) const {
    const AddressList address = resolve(host, port);
    if (!address || socket_ < 0) return false;
    // The socket does not block yet, so a connection under way reports `EINPROGRESS`, which is no
    // failure.
    if (::connect(socket_, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) return false;
    if (stopping_ || !awaitConnection()) return false;

    const timeval sendTimeout{.tv_sec = timeoutSeconds};
    // Blocking mode is restored because `receive` counts on waiting in `recv`; otherwise a moment
    // without data would look like an error and end the connection.
    return ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout) == 0 &&
           ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) & ~O_NONBLOCK) == 0;
}

bool KTRTCPNetwork::awaitConnection() const {
    pollfd watched{.fd = socket_, .events = POLLOUT};
    int ready = 0;
    do {
        // Waits up to 5000 milliseconds; an interruption starts the full wait again.
        ready = ::poll(&watched, 1, timeoutSeconds * 1000);
    } while (ready < 0 && errno == EINTR);

    // A refusal also makes the socket ready; only its error tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return ready == 1 && ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void KTRTCPNetwork::receive() {
    Bytes chunk(readSize);
    while (!stopping_) {
        const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the peer has closed its side, and a negative count is an error; both end
        // the reading.
        if (count <= 0) return;

        // Locked only after `recv` returns, so the owner does not wait for the network in
        // `recvData`.
        const std::scoped_lock lock(mutex_);
        received_.insert(received_.end(), chunk.begin(), chunk.begin() + count);
        // Tested after the insert, so the buffer can reach 1048576 + 40960 bytes, and what was
        // read stays available.
        if (received_.size() > mostUnread) return;
    }
}

}  // namespace vorthane
