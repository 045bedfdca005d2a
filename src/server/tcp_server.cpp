/*
 * Listens on a socket and serves framed requests from one event loop. The listener accepts a
 * client, and its Connection asks for a request, gathers bytes until a frame is whole, passes the
 * body to the shared Service and sends the reply, which starts the next round. The constructor
 * already listens, but handlers run only inside run, on its thread, which is why connections share
 * the Service without locks.
 */
#include "server/tcp_server.h"

#include <csignal>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "platform/net/frame.h"
#include "server/service.h"
#include "support/log.h"

namespace vorthane::server {
namespace {

using asio::ip::tcp;

/// The pause after a failed accept, which usually means that the process has run out of descriptors.
constexpr std::chrono::milliseconds acceptRetryDelay(50);

/// One client: it is asked for its request and answered, in turn, until it closes. It lives for as long as a read or
/// a write is pending, so dropping it is simply not starting another.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The timer takes its executor from the member socket_, since the parameter has been moved
    // from; socket_ must stay declared first.
    Connection(tcp::socket socket, Service& service, std::chrono::milliseconds idleLimit)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), service_(service), idleLimit_(idleLimit) {}

    // The server speaks first. This cannot be done in the constructor, because shared_from_this
    // needs an owning shared_ptr.
    void start() { send(Bytes{static_cast<std::uint8_t>(PacketType::SendAgain)}); }

private:
    void send(ByteSpan body) {
        // Restarted only here, so one limit covers sending the reply and receiving the whole next
        // request. With a limit of 30 seconds, a client that sends a byte every 10 seconds is
        // still dropped.
        restartDeadline();
        // Kept in a member because the buffer must outlive the asynchronous write. Sends never
        // overlap, so one buffer is enough.
        outgoing_ = makeFrame(body);
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [self = shared_from_this()](std::error_code error, std::size_t /*count*/) {
                              if (!error) self->proceed();
                          });
    }

    void receive() {
        socket_.async_read_some(asio::buffer(incoming_),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (error) return;
                                    self->frames_.append(ByteSpan(self->incoming_).first(count));
                                    self->proceed();
                                });
    }

    // Runs after a write as well as after a read, since the bytes already received may hold the
    // next whole request. Returning without a new operation, as for an oversized frame, ends the
    // connection.
    void proceed() {
        switch (frames_.state()) {
            case FrameAssembler::State::Incomplete: return receive();
            case FrameAssembler::State::Ready: return answerRequest();
            case FrameAssembler::State::Oversized: return;
        }
    }

    // A body that gets no reply drops the client. An exception is logged and drops this client
    // only; if it escaped, it would leave run and end service for everyone.
    void answerRequest() {
        try {
            const auto request = frames_.takeBody();
            if (const auto reply = request ? service_.respond(*request) : std::nullopt) send(*reply);
        } catch (const std::exception& error) {
            reportProblem(error.what());
        }
    }

    void restartDeadline() {
        deadline_.expires_after(idleLimit_);
        // Holds a weak pointer, so the timer does not keep a finished connection alive. Setting a
        // new expiry cancels the earlier wait, which then arrives with an error and must not close
        // the socket. Closing makes the pending read or write fail, and that releases the
        // connection.
        deadline_.async_wait([weak = weak_from_this()](std::error_code cancelled) {
            std::error_code ignored;
            if (const auto self = weak.lock(); self && !cancelled) self->socket_.close(ignored);
        });
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    Service& service_;
    std::chrono::milliseconds idleLimit_;
    std::array<std::uint8_t, 512> incoming_{};
    FrameAssembler frames_;
    Bytes outgoing_;
};

}  // namespace

class TcpServer::Listener {
public:
    // The database opens before the port is bound. The acceptor listens at once, so clients can
    // connect before run starts, and the port is read back because option 0 lets the system
    // choose.
    explicit Listener(const ServerOptions& options)
        : service(options),
          acceptor(context, tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          port(acceptor.local_endpoint().port()),
          idleLimit(options.idleLimit) {
        accept();
    }

    void accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error) {
                retry.expires_after(acceptRetryDelay);
                // Waits before trying again, since an immediate retry would spin while descriptors
                // are short.
                retry.async_wait([this](std::error_code /*cancelled*/) { accept(); });
                return;
            }
            std::make_shared<Connection>(std::move(socket), service, idleLimit)->start();
            accept();
        });
    }

    // Declared before the context so that it is destroyed after it: the context's pending handlers
    // own connections, which hold references to this service.
    Service service;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer retry{context};
    std::optional<asio::signal_set> signals;
    std::uint16_t port;
    std::chrono::milliseconds idleLimit;
};

// Only a function try block can catch what the member initialiser throws. Errors that are not a
// std::system_error pass through unchanged.
TcpServer::TcpServer(const ServerOptions& options) try : listener_(std::make_unique<Listener>(options)) {
} catch (const std::system_error& error) {
    throw ServerError("cannot listen on " + options.address + ":" + std::to_string(options.port) + ": " +
                      error.code().message());
}

// Defined here because Listener is an incomplete type in the header.
TcpServer::~TcpServer() = default;

std::uint16_t TcpServer::port() const {
    return listener_->port;
}

// The wait completes as an ordinary handler in the event loop, so stop is not called from inside a
// signal handler.
void TcpServer::stopOnSignal() {
    auto& signals = listener_->signals.emplace(listener_->context, SIGTERM, SIGINT);
    signals.async_wait([this](std::error_code /*cancelled*/, int /*signal*/) { stop(); });
}

void TcpServer::run() {
    listener_->context.run();
}

// The handler in progress finishes first. A stop that comes before run is not lost: the context
// stays stopped, and run returns at once.
void TcpServer::stop() {
    listener_->context.stop();
}

}  // namespace vorthane::server
