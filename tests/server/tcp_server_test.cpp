/*
 * Talks to the server over real connections, in one case to a server embedded in the test and in
 * the other to the separate program started through a shell. A new connection is met with a frame
 * whose body is the single byte 5, which a client has to read before its replies. The first case
 * keeps faulty clients connected while an honest one is served; the second kills the program and
 * starts it again on the same database to see that what it answered for is still there.
 */
#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "fixtures/raw_socket.h"
#include "fixtures/save_folder.h"
#include "platform/net/messages.h"
#include "server/embedded_server.h"

namespace vorthane::server {
namespace {

template <typename Request>
typename Request::Reply ask(std::uint16_t port, const Request& request) {
    return decodeReply<typename Request::Reply>(exchangeWith(port, encodeRequest(request)).value());
}

TEST(TcpServer, DropsBadClientsAndGoesOnServingOthers) {
    const SaveFolder folder;
    // The silent client and the one with half a frame send nothing that can be refused, so it is
    // this two-second limit that ends them.
    const EmbeddedServer server({.databasePath = folder.pathOf("db"), .idleLimit = std::chrono::seconds(2)});
    const Bytes login = makeFrame(encodeRequest(LoginRequest()));
    const std::map<std::string, Bytes> offences{
        {"silence", {}},
        {"half a frame", Bytes(login.begin(), login.end() - 1)},
        {"oversized", {0xFF, 0xFF}},
        {"no room for the salt", {0, 0}},
        {"bad parity", {0, 2, 1, 2}},
        {"unknown type", makeFrame(Bytes{99})},
        {"cut short", makeFrame(Bytes{0, 1})},
        {"a length beyond the packet", makeFrame(Bytes{25, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF})},
    };
    std::map<std::string, RawSocket> offenders;
    for (const auto& [what, bytes] : offences) {
        const RawSocket& client = offenders.emplace(what, RawSocket::connectTo(server.port())).first->second;
        EXPECT_EQ(client.receiveBody(), Bytes{5});
        client.send(bytes);
    }

    const RawSocket honest = RawSocket::connectTo(server.port());
    honest.receiveBody();
    honest.send(makeFrame(encodeRequest(SignInRequest{.deviceId = "Aok"})));
    const int user = decodeReply<UserIdReply>(honest.receiveBody().value()).userId;
    honest.send(makeFrame(encodeRequest(LoginRequest{.userId = user})));
    EXPECT_EQ(honest.receiveBody().value().at(1), 0) << "a login follows on the same connection";

    // Asked last, after the honest client has been served; getting no body back means the server
    // closed that connection.
    for (const auto& [what, client] : offenders) EXPECT_FALSE(client.receiveBody()) << what;
}

/// The real `vorthane-server`, running on a free port.
class ServerProcess {
public:
    // The shell prints its own process id and then becomes the server through exec, which keeps
    // that id, so the signal in end reaches the server and not a shell around it.
    explicit ServerProcess(const std::string& command) : output_(popen(("echo $$; exec " + command).c_str(), "r")) {
        // Reading waits for the listening line, so requests sent afterwards find the port open.
        EXPECT_EQ(std::fscanf(output_, "%d Listening on 127.0.0.1:%hu", &id_, &port), 2);
    }

    /// Answers how it ended.
    int end(int signal) {
        kill(id_, signal);
        return pclose(output_);
    }

    std::uint16_t port = 0;

private:
    std::FILE* output_;
    pid_t id_ = 0;
};

TEST(ServerProgram, LosesNothingItAcknowledgedAndStopsCleanly) {
    const TemporaryFolder folder;
    const std::string program = "'" + programFolder() + "/vorthane-server' --port 0 --db '" + folder.pathOf("db") + "'";
    ServerProcess first(program);
    ASSERT_NE(first.port, 0);
    const int user = ask(first.port, SignInRequest{.deviceId = "Aphone"}).userId;
    EXPECT_NE(std::system((program + " coupon SHORT 90").c_str()), 0);
    EXPECT_EQ(std::system((program + " coupon ABCDE12345 90").c_str()), 0);
    EXPECT_EQ(ask(first.port, CouponRewardRequest{.userId = user, .code = "ABCDE12345"}).medals, 90);
    const std::string taken = "timeout 20 '" + programFolder() + "/vorthane-server' --port " +
                              std::to_string(first.port) + " --db '" + folder.pathOf("other") + "' 2>/dev/null";
    // The timeout command would end a server that did start with status 124, so status 1 means the
    // program gave up by itself.
    const int refused = std::system(taken.c_str());
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 1) << "a port in use is refused at once";
    first.end(SIGKILL);

    ServerProcess second(program);
    ASSERT_NE(second.port, 0);
    // The 10 medals of a new account and the coupon's 90.
    EXPECT_EQ(ask(second.port, LoginRequest{.userId = user}).medals, 100);
    EXPECT_EQ(second.end(SIGTERM), 0);
}

}  // namespace
}  // namespace vorthane::server
