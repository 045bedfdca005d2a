// Damaged packets, both ways: requests for the server, replies for the game.

#include "bot/garble.h"

#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bot/damage.h"
#include "bot/headless_game.h"
#include "platform/net/frame.h"
#include "platform/net/game_net.h"
#include "platform/net/messages.h"
#include "server/database.h"
#include "server/embedded_server.h"
#include "server/service.h"
#include "support/settings.h"

namespace vorthane::bot {
namespace {

/// Every so many cases go to the server over a socket, with their frames damaged too.
constexpr int socketShare = 25;
// Limits each single wait on a socket, not a whole exchange, which may hold several waits.
constexpr int longestWaitMs = 2000;
/// More frames than the client's own time-out takes to give up on a silent server.
constexpr int mostFramesPerReply = 400;
// Caps the distinct fault texts printed by one Faults object; later ones are still counted in the
// tally.
constexpr std::size_t faultsShown = 10;
constexpr std::size_t notesShown = 2;
// The server's clock never moves, so the time of day cannot change what a replayed case does.
constexpr std::int32_t fixedClock = 1'704'110'400;

// Gives each case and direction its own seed, so a case can be replayed alone. With seed 1, case 0
// gets 4000012 as a request and 4000013 as a reply, and case 1 starts at 4000016: the factor of 4
// keeps the directions from running into the next case.
std::uint64_t caseSeed(const DamageOrders& orders, int index, std::uint64_t direction) {
    return (orders.seed * 1'000'003 + static_cast<std::uint64_t>(index)) * 4 + direction;
}

/// A plain loopback socket.
class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    // The source is left with -1, so that its destructor does not close the descriptor that now
    // belongs here.
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        // The descriptor held before goes to the other socket, whose destructor closes it.
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    static sockaddr_in loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // Answers a closed Socket on failure, so callers test isOpen. A descriptor that could not
    // connect is closed as the local goes out of scope.
    static Socket connectTo(std::uint16_t port) {
        Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_in address = loopback(port);
        if (::connect(socket.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return Socket();
        return socket;
    }

    static Socket listening() {
        Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Port 0 lets the system pick a free port, which port() reads back; workers running side
        // by side do not clash over one.
        const sockaddr_in address = loopback(0);
        if (::bind(socket.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket.descriptor_, SOMAXCONN) != 0) {
            return Socket();
        }
        return socket;
    }

    bool isOpen() const { return descriptor_ >= 0; }

    std::uint16_t port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    bool isReadable(int milliseconds) const {
        pollfd wanted{.fd = descriptor_, .events = POLLIN, .revents = 0};
        // A peer that has closed also counts as readable, and recv then gives 0. A time-out or a
        // failed poll answers false, and 0 milliseconds only looks without waiting.
        return ::poll(&wanted, 1, milliseconds) > 0;
    }

    Socket accept(int milliseconds) const {
        if (!isReadable(milliseconds)) return Socket();
        return Socket(::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC));
    }

    // Closes one direction only: the peer sees the end of its input, while its answer can still be
    // read.
    void endWriting() const { ::shutdown(descriptor_, SHUT_WR); }

    void send(ByteSpan bytes) const {
        // Without MSG_NOSIGNAL, writing to a peer that has already hung up would raise SIGPIPE and
        // end the process.
        static_cast<void>(::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }

    /// What arrives until the peer closes or falls silent.
    Bytes drain(int milliseconds) const {
        Bytes all;
        std::array<std::uint8_t, 4096> chunk{};
        // The time-out starts anew after every chunk, so it measures silence and not the total
        // time.
        while (isReadable(milliseconds)) {
            const ssize_t got = ::recv(descriptor_, chunk.data(), chunk.size(), 0);
            // Zero means that the peer closed, a negative value that the read failed; what came
            // before is still returned.
            if (got <= 0) break;
            all.insert(all.end(), chunk.begin(), chunk.begin() + got);
        }
        return all;
    }

private:
    int descriptor_ = -1;
};

// Gathers the findings of one share of the cases: the totals that are returned, and the texts
// already printed, so that a repeated one is not printed again.
struct Faults {
    DamageTally tally;
    std::set<std::string> seen;
    std::ostream& out;

    void fault(int index, const std::string& what) {
        ++tally.faults;
        // The size is tested before the insertion, so the set stops growing at the cap. A text
        // first met in case 3 and again in case 8 is printed for case 3 only.
        if (seen.size() < faultsShown && seen.insert(what).second)
            out << "FAULT case " << index << ": " << what << '\n';
    }

    /// What the game reported of a reply it could partly use, such as a bounds line for an entry that it skipped.
    void note(int index, const std::string& what) {
        // Leaves the tally alone: a note is printed for the reader and does not make the run fail.
        if (noted.size() < notesShown && noted.insert(what).second)
            out << "reported, case " << index << ": " << what << '\n';
    }
    std::set<std::string> noted;
};

struct Seeds {
    std::vector<Bytes> requests;
    std::vector<Bytes> replies;
};

/// A valid request of every kind for a signed-in account, and what a server answers to each, with a blank success of
/// every reply besides.
Seeds collectSeeds(server::Service& service) {
    Seeds seeds;
    SignInRequest signIn;
    signIn.deviceId = "A" + std::string(32, '7');
    // Signing in comes first because its reply carries the user id that the other requests need.
    // Without a reply the id stays 0.
    const auto signedIn = service.respond(encodeRequest(signIn));
    const std::int32_t userId = signedIn ? decodeReply<UserIdReply>(*signedIn).userId : 0;
    forEachRequestKind([&]<typename Request>(Request request) {
        // Kinds of request without the field skip the assignment at compile time, so one lambda
        // serves them all.
        if constexpr (requires { request.userId; }) request.userId = userId;
        if constexpr (requires { request.deviceId; }) request.deviceId = signIn.deviceId;
        const Bytes body = encodeRequest(request);
        seeds.requests.push_back(body);
        // An answer depends on what the requests before it did to the service, so the order of the
        // kinds matters. A request that gets no answer is still kept as a seed.
        if (const auto answer = service.respond(body)) seeds.replies.push_back(*answer);
        seeds.replies.push_back(
            encodeReply(replyTo(Request::packetType), ReplyResult::Success, typename Request::Reply()));
    });
    return seeds;
}

server::ServerOptions serverOptions(const std::string& path, std::uint64_t seed) {
    return {.databasePath = path, .durability = Durability::Cached, .clock = [] { return fixedClock; }, .seed = seed};
}

/// A frame whose body is damaged, or a good frame damaged as it travels.
Bytes damagedFrame(ByteSpan body, RandomSource& random) {
    // About one case in three damages the finished frame; the others get a sound frame around a
    // damaged body, so that the damage reaches the code behind the framing.
    if (random.next() % 3 == 0) return damage(makeFrame(body), random);
    Bytes harmed = damage(body, random);
    // Damage may leave the body longer than a frame may carry, so it is cut before it is framed.
    if (harmed.size() > largestBody) harmed.resize(largestBody);
    return makeFrame(harmed);
}

/// The server must answer or drop the connection, and never hang on it.
void sendOverSocket(std::uint16_t port, ByteSpan frame, Faults& faults, int index) {
    const Socket socket = Socket::connectTo(port);
    if (!socket.isOpen() || !socket.isReadable(longestWaitMs)) return faults.fault(index, "the server did not greet");
    // Throws away the greeting that has arrived, so that the drain below starts on what follows
    // the damaged frame.
    static_cast<void>(socket.drain(0));
    socket.send(frame);
    // A damaged frame may promise more bytes than it has; ending the stream tells the server that
    // they will not come.
    socket.endWriting();
    const auto start = std::chrono::steady_clock::now();
    static_cast<void>(socket.drain(longestWaitMs));
    // The drain returns at once when the server closes. An answer after 10 ms followed by a close
    // passes; the same answer followed by silence ends the drain after some 2010 ms and is a
    // fault.
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(longestWaitMs)) {
        faults.fault(index, "the server held on to a connection that had ended");
    }
}

/// After all the damage, the server over its socket still answers a good request.
bool stillServes(std::uint16_t port, ByteSpan request) {
    const Socket socket = Socket::connectTo(port);
    if (!socket.isOpen() || !socket.isReadable(longestWaitMs)) return false;
    static_cast<void>(socket.drain(0));
    socket.send(makeFrame(request));
    FrameAssembler frames;
    while (frames.state() == FrameAssembler::State::Incomplete && socket.isReadable(longestWaitMs)) {
        const Bytes got = socket.drain(50);
        // Readable but empty means that the connection has closed, and waiting on would loop
        // without end.
        if (got.empty()) return false;
        frames.append(got);
    }
    return frames.state() == FrameAssembler::State::Ready && frames.takeBody().has_value();
}

DamageTally garbleRequests(const DamageOrders& orders, int first, int step, std::ostream& out) {
    // Declared before the service and the socket server, so it is destroyed after both have let go
    // of their databases.
    const TemporaryFolder folder;
    settings().saveFolder = folder.path();
    server::Service service(serverOptions(folder.pathOf("service.db"), orders.seed));
    const Seeds seeds = collectSeeds(service);
    const server::EmbeddedServer onSocket(serverOptions(folder.pathOf("socket.db"), orders.seed));

    Faults faults{.out = out};
    // Workers interleave their cases: first 1 and step 4 give 1, 5, 9 and so on.
    for (int index = first; index < orders.count; index += step) {
        RandomSource random(caseSeed(orders, index, 0));
        const Bytes& original = seeds.requests[pick(random, seeds.requests.size())];
        ++faults.tally.cases;
        // Socket cases count as cases but as neither taken nor refused, so those two need not add
        // up to the total. Of cases 0 to 99, these are 0, 25, 50 and 75.
        if (index % socketShare == 0) {
            sendOverSocket(onSocket.port(), damagedFrame(original, random), faults, index);
            continue;
        }
        // The try is inside the loop, so an exception costs one case and the rest still run.
        try {
            ++(service.respond(damage(original, random)) ? faults.tally.taken : faults.tally.refused);
        } catch (const std::exception& error) {
            faults.fault(index, std::string("the server threw: ") + error.what());
        }
    }
    // Index -1 marks a fault that belongs to no single case.
    if (!stillServes(onSocket.port(), seeds.requests.front())) faults.fault(-1, "the server stopped serving");
    return faults.tally;
}

/// Hands one damaged frame to the game's client as its server's answer, and runs until the game is done with it.
void replyToGame(HeadlessGame& game, const Socket& fakeServer, ByteSpan frame, bool greetFirst, Faults& faults,
                 int index) {
    // A reply that led to another request leaves that connection behind, unanswered.
    while (fakeServer.accept(0).isOpen()) {
    }
    // Makes the client open the connection that the next line accepts. Older connections had to be
    // cleared first, or the reply would go to one of them.
    uiLayer().sendPacket();
    const Socket peer = fakeServer.accept(longestWaitMs);
    if (!peer.isOpen()) return faults.fault(index, "the client did not connect");
    if (greetFirst) peer.send(makeFrame(Bytes{static_cast<std::uint8_t>(PacketType::SendAgain)}));
    peer.send(frame);
    peer.endWriting();

    GameNet& net = uiLayer().gameNet();
    // The game only moves on when stepped, so the limit is counted in frames and not in time.
    for (int frames = 0; net.getGameNetState() != GameNetState::Idle; ++frames) {
        if (frames > mostFramesPerReply) return faults.fault(index, "the client never gave up on a reply");
        game.step();
    }
    while (uiLayer().popupCount() > 0) uiLayer().closePopup(false);
    game.advance(0.1F);
}

// Judges the frame apart from the game, by assembling it and testing its body; an incomplete or
// rejected frame is not usable.
bool isUsableFrame(ByteSpan frame) {
    FrameAssembler frames;
    frames.append(frame);
    if (frames.state() != FrameAssembler::State::Ready) return false;
    const auto body = frames.takeBody();
    return body && isUsableReply(*body);
}

DamageTally garbleReplies(const DamageOrders& orders, int first, int step, std::ostream& out) {
    Faults faults{.out = out};
    Seeds seeds;
    {
        const TemporaryFolder folder;
        settings().saveFolder = folder.path();
        server::Service service(serverOptions(folder.pathOf("seeds.db"), orders.seed));
        seeds = collectSeeds(service);
    }
    HeadlessGame game({.seed = orders.seed});
    try {
        game.launch();
        const Socket fakeServer = Socket::listening();
        // Set before the first packet goes out, so that the client connects to the fake server.
        settings().serverPort = fakeServer.port();
        for (int index = first; index < orders.count; index += step) {
            RandomSource random(caseSeed(orders, index, 1));
            const Bytes frame = damagedFrame(seeds.replies[pick(random, seeds.replies.size())], random);
            ++faults.tally.cases;
            // Each reply is tallied before the game sees it, so refused and taken add up to the
            // cases begun.
            ++(isUsableFrame(frame) ? faults.tally.taken : faults.tally.refused);
            replyToGame(game, fakeServer, frame, random.next() % 2 == 0, faults, index);
            for (const std::string& problem : game.problems.take()) faults.note(index, problem);
        }
    } catch (const std::exception& error) {
        // The try surrounds the whole loop, so an exception from the game ends this share and its
        // remaining cases are not run.
        faults.fault(-1, std::string("the game threw: ") + error.what());
    }
    return faults.tally;
}

void printTally(std::ostream& out, std::string_view what, const DamageTally& tally) {
    out << what << ' ' << tally.cases << " refused " << tally.refused << " taken " << tally.taken << " faults "
        << tally.faults << std::endl;
}

}  // namespace

// Both directions run and print their totals even when the first has faults; the answer is true
// only if neither had one.
bool garblePackets(const DamageOrders& orders, std::ostream& out) {
    const DamageTally requests = shareCases(
        orders, [&](int first, int step) { return garbleRequests(orders, first, step, out); }, out);
    printTally(out, "requests", requests);
    const DamageTally replies = shareCases(
        orders, [&](int first, int step) { return garbleReplies(orders, first, step, out); }, out);
    printTally(out, "replies", replies);
    return requests.faults == 0 && replies.faults == 0;
}

}  // namespace vorthane::bot
