// Runs that are killed at any instant and taken up again.

#include "bot/kills.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <thread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/stint.h"
#include "rules/hero/player.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/log.h"
#include "ui/menu/run_entry.h"
#include "ui/popup/popup_window.h"
#include "view/map/dungeon_view.h"

namespace vorthane::bot {
namespace {

enum class Aim { Anywhere, Save, FloorChange, FullDisk };
constexpr std::array aimNames{"anywhere", "save", "floor change", "full disk"};

/// Of real time, for one life from its start to its kill.
constexpr int lifeSeconds = 120;
constexpr int mostDecisionsPerLife = 3000;
constexpr int decisionsBetweenSaves = 25;
constexpr int longestRandomKillMs = 3000;
constexpr int longestFloorChangeKillMs = 1500;
constexpr std::size_t faultsShown = 12;

/// What the last life made sure of before its kill, for the next one to check.
struct Record {
    bool hasRun = false;
    /// The run's kills at the last save that the life saw complete.
    int savedKills = 0;
    /// The run's kills in the save that the kill cut short, or -1.
    int pendingKills = -1;
};

/// What a life tells the chain, through a pipe, in one piece.
struct Message {
    enum class Kind { Record, Fault, ReadyToDie } kind = Kind::Record;
    Record record;
    std::array<char, 480> text{};
};
static_assert(sizeof(Message) <= PIPE_BUF);

class Life {
public:
    /// The first life of a chain makes the account, with the lessons behind it.
    Life(const std::string& folder, std::uint64_t seed, bool isFirst, int pipe)
        : seed_(seed),
          random_(seed),
          pipe_(pipe),
          game_({.seed = seed, .tutorialSeen = isFirst, .saveFolder = folder}) {}

    void check(const Record& last) {
        game_.launch();
        ProgressInfo::getInstance();
        reportProblems("loading the account");
        if (!last.hasRun) return startRun();
        if (!GameData::checkIfExistSavedData()) return fault("the run file is gone");
        if (!loadSavedRun()) return fault("the saved run does not load");
        // A hero that died just before the kill has no turn to take: the next life begins a new run.
        if (Player::getInstance()->stats.hp <= 0) return startRun();
        const int kills = GameData::getInstance()->runKills;
        if (kills < last.savedKills) {
            fault("the run went back from " + std::to_string(last.savedKills) + " kills to " + std::to_string(kills));
        }
        if (last.pendingKills >= 0 && kills > last.pendingKills) fault("the run has kills it never saved");
        // As the title does it.
        while (uiLayer().popupCount() > 0) uiLayer().closePopup(false);
        dungeonView().initializeDungeonView(Player::getInstance()->creatureLevel);
        uiLayer().setSearchSurroundings();
        game_.waitForTurn();
        reportProblems("loading the run");
        play(decisionsBetweenSaves);
        reportProblems("playing on");
    }

    [[noreturn]] void die(Aim aim) {
        switch (aim) {
            case Aim::Anywhere: dieAnywhere();
            case Aim::Save: dieInSave();
            case Aim::FloorChange: dieInFloorChange();
            case Aim::FullDisk: dieOnFullDisk();
        }
        std::exit(EXIT_FAILURE);
    }

private:
    void startRun() {
        game_.startRun(heroClasses[seed_ % heroClasses.size()]);
        save();
    }

    void play(int decisions) {
        stint_.play(decisions);
        reportProblems("playing");
    }

    /// Saves as leaving the game does, and remembers it as complete.
    void save() {
        PersistantObjectManager::getInstance().saveAllModifiedObjects();
        ProgressInfo::getInstance().save();
        // On a full disk a save fails, and what was saved before is all there is; but a run that ends is deleted even
        // so.
        if (diskIsFull_) {
            if (!Stint::hasRun() || !GameData::checkIfExistSavedData()) record_ = {};
            return;
        }
        record_.hasRun = Stint::hasRun();
        record_.savedKills = record_.hasRun ? GameData::getInstance()->runKills : 0;
        record_.pendingKills = -1;
    }

    /// So that the save writes every page of the hero and the run.
    static void markEverythingModified() {
        if (GameData* run = GameData::getInstance()) run->setModified();
        if (Player* hero = Player::getInstance()) hero->setModified();
    }

    /// The chain kills it at a seeded instant of play.
    [[noreturn]] void dieAnywhere() {
        save();
        send({.kind = Message::Kind::ReadyToDie, .record = record_});
        playUntilKilled();
    }

    /// Kills itself before a save of the whole hero and run can end, or just after.
    [[noreturn]] void dieInSave() {
        play(static_cast<int>(random_.next() % 60));
        const auto start = std::chrono::steady_clock::now();
        save();
        const auto took = std::chrono::steady_clock::now() - start;
        play(1 + static_cast<int>(random_.next() % 4));
        markEverythingModified();
        record_.pendingKills = GameData::getInstance() ? GameData::getInstance()->runKills : -1;
        send({.record = record_});
        const auto within = std::chrono::duration_cast<std::chrono::microseconds>(took * 3 / 2);
        killIn(std::chrono::microseconds(random_.next() % (within.count() + 50)));
        save();
        send({.record = record_});
        awaitKill();
    }

    /// Kills itself at a seeded instant after a change of floor has begun.
    [[noreturn]] void dieInFloorChange() {
        save();
        send({.record = record_});
        for (int decision = 0; decision < mostDecisionsPerLife && Stint::hasRun(); ++decision) {
            play(1);
            if (dungeonView().isLoading()) {
                killIn(std::chrono::milliseconds(random_.next() % longestFloorChangeKillMs));
                for (;;) game_.step();
            }
        }
        // The hero died first.
        save();
        send({.record = record_});
        killIn(std::chrono::microseconds(0));
        awaitKill();
    }

    /// Plays on a disk with no room, or with a page's worth at most, until the chain kills it.
    [[noreturn]] void dieOnFullDisk() {
        save();
        send({.record = record_});
        fillDisk(random_.next() % 2 == 0 ? 0 : random_.next() % 5000);
        diskIsFull_ = true;
        send({.kind = Message::Kind::ReadyToDie, .record = record_});
        playUntilKilled();
    }

    [[noreturn]] static void awaitKill() {
        for (;;) ::pause();
    }

    [[noreturn]] void playUntilKilled() {
        for (int decision = 0;; ++decision) {
            if (!Stint::hasRun() || decision >= mostDecisionsPerLife) {
                save();
                send({.record = record_});
                awaitKill();
            }
            play(1);
            if (Stint::hasRun() && !GameData::checkIfExistSavedData()) {
                const PopupWindow* top = uiLayer().topPopup();
                fault(std::string("the run file vanished in play; the top window is ") +
                      (top ? typeid(*top).name() : "none") + "; the screen says " + game_.visibleText());
            }
            if (decision % decisionsBetweenSaves == 0) {
                save();
                send({.record = record_});
            }
        }
    }

    /// From now on no write of this process reaches beyond that offset of any file, as on a disk that is full.
    static void fillDisk(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void killIn(std::chrono::microseconds delay) {
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            ::kill(::getpid(), SIGKILL);
        }).detach();
    }

    /// A full disk is expected to say so, for the saves and for the built-in server's database.
    void reportProblems(std::string_view when) {
        for (const std::string& problem : game_.problems.take()) {
            const bool saysDiskIsFull = problem.starts_with("cannot write") || problem.ends_with("disk I/O error") ||
                                        problem.ends_with("database or disk is full");
            if (!diskIsFull_ || !saysDiskIsFull) fault(std::string(when) + ": " + problem);
        }
    }

    void fault(std::string_view what) {
        Message message{.kind = Message::Kind::Fault};
        what.copy(message.text.data(), message.text.size() - 1);
        send(message);
    }

    void send(const Message& message) const {
        if (write(pipe_, &message, sizeof message) != sizeof message) fatal("cannot tell the chain");
    }

    std::uint64_t seed_;
    RandomSource random_;
    int pipe_;
    HeadlessGame game_;
    Stint stint_{game_, Orders{.seed = seed_, .sturdy = true}};
    Record record_;
    bool diskIsFull_ = false;
};

struct Chain {
    DamageTally tally;
    Record record;
    std::ostream& out;
    std::string folder;
    int shown = 0;

    void fault(int life, Aim aim, std::string_view what) {
        if (tally.faults == 0) keepFolder(life);
        ++tally.faults;
        if (shown++ < static_cast<int>(faultsShown)) {
            out << "FAULT life " << life << " (after a kill " << aimNames[static_cast<int>(aim)] << "): " << what
                << std::endl;
        }
    }

    /// A copy of the save folder as the fault found it, for a closer look.
    void keepFolder(int life) const {
        const auto kept = std::filesystem::temp_directory_path() / ("vorthane-kill-" + std::to_string(life));
        std::error_code error;
        std::filesystem::remove_all(kept, error);
        std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive, error);
        if (!error) out << "the save folder is kept in " << kept.string() << std::endl;
    }
};

/// Reads what the life says until it dies, killing it when it is ready and the seeded instant has come.
void watch(pid_t process, int pipe, int life, Aim aim, int killAfterMs, Chain& chain) {
    bool killing = false;
    bool killed = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(lifeSeconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wanted{.fd = pipe, .events = POLLIN, .revents = 0};
        const int timeout = killed ? -1 : std::max<int>(0, static_cast<int>(left.count()));
        if (::poll(&wanted, 1, timeout) == 0) {
            if (!killing) chain.fault(life, aim, "the life hung");
            // What it said before the kill still counts.
            ::kill(process, SIGKILL);
            killed = true;
            continue;
        }
        Message message;
        if (read(pipe, &message, sizeof message) != sizeof message) break;
        switch (message.kind) {
            case Message::Kind::Record: chain.record = message.record; break;
            case Message::Kind::Fault: chain.fault(life, aim, message.text.data()); break;
            case Message::Kind::ReadyToDie:
                chain.record = message.record;
                killing = true;
                deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs);
                break;
        }
    }
    int status = 0;
    waitpid(process, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        chain.fault(life, aim, "the life ended by itself with status " + std::to_string(status));
    }
}

DamageTally runChain(const DamageOrders& orders, int first, int step, std::ostream& out) {
    const TemporaryFolder folder;
    Chain chain{.out = out, .folder = folder.path()};
    std::vector<int> kills;
    for (int kill = first; kill < orders.count; kill += step) kills.push_back(kill);
    Aim aim = Aim::Anywhere;
    // One life for each kill, and one more that only checks the last.
    for (std::size_t life = 0; life <= kills.size(); ++life) {
        const bool isLast = life == kills.size();
        const int index = isLast ? orders.count + first : kills[life];
        RandomSource random(orders.seed * 1'000'003 + static_cast<std::uint64_t>(index));
        const auto nextAim = static_cast<Aim>(random.next() % aimNames.size());
        const int killAfterMs = static_cast<int>(random.next() % longestRandomKillMs);
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) fatal("cannot make a pipe");
        std::fflush(nullptr);
        const pid_t process = fork();
        if (process < 0) fatal("cannot start a life");
        if (process == 0) {
            close(ends[0]);
            Life lived(folder.path(), random.next(), life == 0, ends[1]);
            try {
                lived.check(chain.record);
                if (isLast) std::exit(EXIT_SUCCESS);
                lived.die(nextAim);
            } catch (const std::exception& error) {
                Message message{.kind = Message::Kind::Fault};
                std::string_view(error.what()).copy(message.text.data(), message.text.size() - 1);
                static_cast<void>(write(ends[1], &message, sizeof message));
                std::exit(EXIT_FAILURE);
            }
        }
        close(ends[1]);
        if (isLast) {
            Message message;
            while (read(ends[0], &message, sizeof message) == sizeof message) {
                if (message.kind == Message::Kind::Fault) chain.fault(index, aim, message.text.data());
            }
            int status = 0;
            waitpid(process, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) chain.fault(index, aim, "the check failed");
        } else {
            watch(process, ends[0], index, aim, killAfterMs, chain);
            ++chain.tally.cases;
            if (nextAim == Aim::FullDisk) ++chain.tally.refused;
        }
        close(ends[0]);
        aim = nextAim;
    }
    return chain.tally;
}

}  // namespace

bool killRuns(const DamageOrders& orders, std::ostream& out) {
    DamageOrders chains = orders;
    chains.onlyCase = -1;
    const DamageTally tally = shareCases(
        chains, [&](int first, int step) { return runChain(orders, first, step, out); }, out);
    out << "kills " << tally.cases << " on a full disk " << tally.refused << " faults " << tally.faults << std::endl;
    return tally.faults == 0;
}

}  // namespace vorthane::bot
