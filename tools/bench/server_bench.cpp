#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "fixtures/raw_socket.h"
#include "platform/net/messages.h"
#include "server/embedded_server.h"

namespace vorthane {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int clientCount = 64;
constexpr int loginsPerClient = 100;
constexpr int idleCount = 1000;
/// The load at which every player must be served quickly is 2,000 a second. A little more is offered, so that the
/// clients' start and end do not bring the run below it.
constexpr double offeredLoginsPerSecond = 2100;

/// Both ends of every connection are in this process.
void allowManyDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

Bytes loginOfNewAccount(std::uint16_t port) {
    const auto reply = exchangeWith(port, encodeRequest(SignInRequest{.deviceId = "A"}));
    if (!reply) throw std::runtime_error("The server did not answer a sign-in");
    return encodeRequest(LoginRequest{.userId = decodeReply<UserIdReply>(*reply).userId});
}

/// Whole exchanges, each on a connection of its own, from many clients at once and past many that say nothing. Each
/// client logs in again as soon as it is answered, or, when `pause` is given, that long after its previous start.
void measureLogins(benchmark::State& state, std::optional<Clock::duration> pause) {
    allowManyDescriptors();
    const TemporaryFolder folder;
    const server::EmbeddedServer server({.databasePath = folder.pathOf("db")});

    std::vector<Bytes> logins(clientCount);
    std::ranges::generate(logins, [&] { return loginOfNewAccount(server.port()); });
    std::vector<RawSocket> idlers;
    std::generate_n(std::back_inserter(idlers), idleCount, [&] { return RawSocket::connectTo(server.port()); });

    std::vector<double> waits(std::size_t{clientCount} * loginsPerClient);
    std::atomic<int> failures = 0;
    const auto logIn = [&](int client) {
        // Paced clients start spread over one pause, as players do.
        auto next = Clock::now() + pause.value_or(Clock::duration()) * client / clientCount;
        for (int i = 0; i < loginsPerClient; ++i) {
            std::this_thread::sleep_until(next);
            const auto start = Clock::now();
            const auto reply = exchangeWith(server.port(), logins[client]);
            waits[client * loginsPerClient + i] = Milliseconds(Clock::now() - start).count();
            if (!reply || reply->at(1) != toInt(ReplyResult::Success)) ++failures;
            next = pause ? next + *pause : Clock::now();
        }
    };
    for ([[maybe_unused]] auto pass : state) {
        std::vector<std::jthread> clients(clientCount);
        for (int client = 0; client < clientCount; ++client) clients[client] = std::jthread(logIn, client);
    }

    if (failures > 0) return state.SkipWithError("a login failed");
    std::ranges::sort(waits);
    state.counters["logins"] = benchmark::Counter(static_cast<double>(waits.size()), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = waits[waits.size() * 99 / 100];
}

/// As many as the server can answer: its most.
void serverLogins(benchmark::State& state) {
    measureLogins(state, std::nullopt);
}
BENCHMARK(serverLogins)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// About the required load, so that the wait is the server's and not that of a queue the clients build.
void serverLoginsAtRequiredRate(benchmark::State& state) {
    const auto pause = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(clientCount / offeredLoginsPerSecond));
    measureLogins(state, pause);
}
BENCHMARK(serverLoginsAtRequiredRate)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorthane
