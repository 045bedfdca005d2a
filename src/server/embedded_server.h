#pragma once

#include <thread>

#include "server/tcp_server.h"

namespace vorthane::server {

/// The account server on a thread of the calling process, for as long as the object lives.
class EmbeddedServer {
public:
    /// The database's name in the save folder.
    static constexpr const char* databaseName = "server.db";

    /// Accepts connections from the moment that this returns. Throws a `std::runtime_error` that says why it cannot.
    explicit EmbeddedServer(const ServerOptions& options) : server_(options), thread_([this] { server_.run(); }) {}
    ~EmbeddedServer() { server_.stop(); }

    std::uint16_t port() const { return server_.port(); }

private:
    TcpServer server_;
    std::jthread thread_;
};

}  // namespace vorthane::server
