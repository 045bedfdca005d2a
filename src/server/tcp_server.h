#pragma once

#include <memory>

#include "server/server_options.h"

namespace vorthane::server {

/// The account server on its socket. One thread serves every connection, and no connection can make it wait.
class TcpServer {
public:
    /// Opens the database and starts listening. Throws ServerError when either fails.
    explicit TcpServer(const ServerOptions& options);
    ~TcpServer();

    std::uint16_t port() const;

    /// Makes SIGTERM and SIGINT stop the server.
    void stopOnSignal();

    /// Serves until `stop`, which any thread may call. A request is never stopped half way.
    void run();
    void stop();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace vorthane::server
