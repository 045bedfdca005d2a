/*
 * Reads the command line into one ServerOptions, puts the packet key into the process-wide
 * settings, and then either adds a coupon to the database or serves until a signal stops it. Both
 * paths use the same options, so a coupon goes into whichever database file the options name.
 * Failures travel as exceptions to main, which prints the reason to stderr and returns 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "platform/net/messages.h"
#include "server/store.h"
#include "server/tcp_server.h"
#include "support/settings.h"

namespace {

using namespace vorthane;
using namespace vorthane::server;

std::string checkCouponCode(const std::string& code) {
    // The lambda takes an unsigned char because std::isalnum is undefined for a negative char.
    const bool sound = code.size() == CouponRewardRequest::codeLength &&
                       std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) != 0; });
    return sound ? "" : "a code is exactly 10 letters or digits";
}

/// Every client takes a descriptor, and the usual soft limit is only 1024.
void allowManyConnections() {
    rlimit limit{};
    // Failure here is not fatal: the server goes on with the limit it already has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// The signal handler is in place before the line is printed, so a caller may send SIGTERM as soon
// as it reads that line.
void serve(const ServerOptions& options) {
    allowManyConnections();
    TcpServer server(options);
    server.stopOnSignal();
    // This is the port really bound, which matters when the option was 0.
    std::printf("Listening on %s:%d\n", options.address.c_str(), server.port());
    // Output to a pipe is buffered, so without the flush a waiting parent process might not see
    // the line.
    std::fflush(stdout);
    server.run();
}

// Opens the store directly and never touches the network.
void addCoupon(const ServerOptions& options, const std::string& code, int medals) {
    if (!Store(options.databasePath).addCoupon(code, medals)) throw ServerError("that coupon exists already");
    std::printf("Added a coupon for %d medals\n", medals);
}

int run(int argc, char** argv) {
    ServerOptions options{.databasePath = "vorthane-server.db", .port = gameServerPort};
    std::string packetKey;
    std::string code;
    int medals = 0;

    CLI::App app("The account server of Vorthane. It has no passwords: run it on trusted networks only.");
    app.add_option("--bind", options.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")->capture_default_str();
    app.add_option("--db", options.databasePath, "The database file")->capture_default_str();
    app.add_option("--packet-key", packetKey, "32 hexadecimal digits, the same as the clients'")
        ->envname("VORTHANE_PACKET_KEY");
    // With fallthrough, the main options may also follow the subcommand, as in "coupon CODE 50
    // --db file".
    CLI::App* coupon = app.add_subcommand("coupon", "Add a coupon that one player can redeem")->fallthrough();
    coupon->add_option("CODE", code, "10 letters or digits")->required()->check(checkCouponCode);
    coupon->add_option("MEDALS", medals, "What it is worth")->required()->check(CLI::Range(1, mostMedals));
    // On a parse error or a request for help this returns from run with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    const auto key = packetKey.empty() ? defaultPacketKey : parsePacketKey(packetKey);
    if (!key) throw ServerError("the packet key must be 32 hexadecimal digits");
    // Set before either command runs, so no connection exists yet when the key changes.
    settings().packetKey = *key;

    if (coupon->parsed()) {
        addCoupon(options, code, medals);
    } else {
        serve(options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorthane-server: %s\n", error.what());
        return 1;
    }
}
