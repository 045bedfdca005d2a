// The headless game's process, its clock and its runs.

#include "bot/headless_game.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/desktop/offscreen.h"
#include "platform/app/game_application.h"
#include "platform/net/game_net.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "server/embedded_server.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/user_identifier.h"
#include "support/settings.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using engine::director;

/// Noon on the first day of 2024.
constexpr std::int32_t startOfTime = 1'704'110'400;
// One second of game time is this many frames: `step` uses it to move the clock, and `runUntil` to
// turn seconds into steps.
constexpr std::uint64_t framesPerSecond = 30;
// The maximum of a signed 32-bit number sets each bit but the sign, so every lesson's bit counts
// as seen, and the mask then takes the ending's bit out again.
constexpr TutorialStepBit everyLesson{std::numeric_limits<std::int32_t>::max() &
                                      ~static_cast<std::int32_t>(TutorialStepBit::EndingSeen)};
/// Longer than a window takes to open or to close, and than a curtain takes to rise.
constexpr float settleSeconds = 0.6F;
// Real time, unlike the other waits, because no frame runs and the game's clock stands still while
// `awaitServer` polls.
constexpr auto longestServerWait = std::chrono::seconds(20);

}  // namespace

// The order matters. The folder must be known before the settings and the database path are made
// from it, and assigning the settings replaces them whole, so the server starts afterwards and
// writes its port into the new ones.
HeadlessGame::HeadlessGame(const GameOptions& options) : options_(options), clock_(startOfTime) {
    if (options.saveFolder.empty()) temporaryFolder_.emplace();
    folderPath_ = temporaryFolder_ ? temporaryFolder_->path() : options.saveFolder;
    settings() = {.saveFolder = folderPath_, .durability = Durability::Cached};
    UserIdentifier::reset();
    setServerRunning(true);
    if (options.tutorialSeen) {
        ProgressInfo::getInstance().setTutorialStep(everyLesson);
        ProgressInfo::getInstance().save();
    }
}

// The application goes while the account still exists. The members then go in reverse order of
// declaration, so the server ends before the clock that its thread reads and before the temporary
// folder that holds its database.
HeadlessGame::~HeadlessGame() {
    quit();
    ProgressInfo::destroyInstance();
}

void HeadlessGame::launch() {
    // Each launch has a seed of its own, as it would have a time of its own.
    constexpr std::uint64_t seedsBetweenLaunches = std::uint64_t{1} << 32;
    // With seed 1 the first launch gets 1 and the second 4294967297, so launches of games with
    // small neighbouring seeds do not share a seed.
    const std::uint64_t seed = options_.seed + launches_++ * seedsBetweenLaunches;
    application_ = std::make_unique<GameApplication>(seed, [this] { return clock_.load(); });
    director().setWindowSize(options_.window);
    if (options_.rendered) installRenderer();
    if (!application_->applicationDidFinishLaunching()) throw std::runtime_error("the application did not launch");
    settle();
}

// Does nothing to an application that is already gone, so the destructor may follow an explicit
// call. Clearing the flag lets the next launch or screenshot install a renderer again.
void HeadlessGame::quit() {
    if (application_) application_->applicationDidEnterBackground();
    application_.reset();
    hasRenderer_ = false;
}

void HeadlessGame::restart() {
    quit();
    launch();
}

std::string HeadlessGame::databasePath() const {
    return folderPath_ + "/" + server::EmbeddedServer::databaseName;
}

void HeadlessGame::setServerRunning(bool running) {
    // The old server is gone before a new one opens the same database file, even when the call
    // only restarts it.
    server_.reset();
    if (!running) return;
    server_ = std::make_unique<server::EmbeddedServer>(server::ServerOptions{.databasePath = databasePath(),
                                                                             .durability = Durability::Cached,
                                                                             .verifyReceipt = options_.verifyReceipt,
                                                                             .clock = [this] { return clock_.load(); },
                                                                             .seed = options_.seed});
    // Set anew at each start, since the new server may listen on another port. When the server is
    // taken away the old number stays in the settings.
    settings().serverPort = server_->port();
}

void HeadlessGame::step() {
    // This comes before the frame, so that the frame finds the answer waiting. How long the wait
    // took in real time then leaves no trace in the game.
    awaitServer();
    director().step();
    if (++frames_ % framesPerSecond == 0) ++clock_;
}

/// However slow the machine is, the server's answer is there on the very next frame.
void HeadlessGame::awaitServer() {
    GameNet& net = uiLayer().gameNet();
    if (net.getGameNetState() == GameNetState::Idle) return;

    const auto deadline = std::chrono::steady_clock::now() + longestServerWait;
    while (!net.hasNews()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not answer");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void HeadlessGame::advance(float seconds) {
    // The condition is never true, so the full number of frames runs and the answer is always
    // false, which is why it is dropped.
    static_cast<void>(runUntil([] { return false; }, seconds));
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step and once more after the last. For 0.6 seconds that
    // is 18 frames and up to 19 tests; for 0 seconds it is one test and no frame.
    for (long left = std::lround(seconds * framesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void HeadlessGame::waitUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
    if (runUntil(done, seconds)) return;
    throw std::runtime_error("waited in vain for " + std::string(what) + "; the screen says:\n" + visibleText());
}

void HeadlessGame::settle() {
    const auto isBusy = [] {
        return uiLayer().isBlocked() || uiLayer().gameNet().getGameNetState() != GameNetState::Idle;
    };
    // A single free moment is not enough, since one window may close just before another opens.
    // The loop ends only after 18 frames in a row without anything busy, so every call costs at
    // least that much game time. Each wait for input has its own limit and throws when that runs
    // out.
    do {
        waitUntil("the screen to take input", std::not_fn(isBusy));
    } while (runUntil(isBusy, settleSeconds));
}

void HeadlessGame::installRenderer() {
    if (!std::exchange(hasRenderer_, true)) engine::installOffscreenRenderer();
}

void HeadlessGame::screenshot(const std::string& path) {
    installRenderer();
    if (!director().captureScreen(path)) throw std::runtime_error("cannot write " + path);
}

void HeadlessGame::startRun(HeroClassId heroClass, int floorIndex, GameMode mode) {
    createRun(heroClass, mode);
    enterDungeon(floorIndex);
}

void HeadlessGame::createRun(HeroClassId heroClass, GameMode mode) {
    // Only clears away the old run and makes the data of the new one. No floor is in play until
    // `enterDungeon` follows.
    GameRuntime::destroyInstance();
    dungeonView().clearAllObjects();
    ProgressInfo& account = ProgressInfo::getInstance();
    account.gameMode = mode;
    account.resetOID();
    account.save();
    GameData::newGameData(heroClass);
}

void HeadlessGame::continueRun() {
    if (!GameData::loadGameData()) throw std::runtime_error("there is no saved run");
    // The floor is read from the hero, so the saved data must have been loaded first.
    enterDungeon(Player::getInstance()->creatureLevel);
}

void HeadlessGame::enterDungeon(int floorIndex) {
    while (uiLayer().popupCount() > 0) uiLayer().closePopup(false);
    dungeonView().initializeDungeonView(floorIndex);
    uiLayer().setSearchSurroundings();
    uiLayer().startTutorial(TutorialContext::Dungeon, nullptr);
    // Throws if a window stays open, because `canCommandHero` refuses while there is any popup.
    waitForTurn();
    settle();
}

bool HeadlessGame::canCommandHero() const {
    const GameRuntime* runtime = GameRuntime::findInstance();
    const Player* hero = Player::getInstance();
    // The null tests stand first, so that nothing is read through a missing runtime or hero.
    if (!runtime || !hero || !runtime->turnLoopEnabled || runtime->paused || dungeonView().isLoading()) return false;
    if (uiLayer().isBlocked() || uiLayer().popupCount() > 0 || uiLayer().isClosingPopup() || stage().isTimerExist())
        return false;
    // A hero who would take a command is still not ready while any actor is being animated.
    return hero->isNewCommandAcceptable() && std::ranges::none_of(runtime->getActors(), &Actor::isAnimating);
}

void HeadlessGame::waitForTurn() {
    waitUntil("the hero's turn", [this] { return canCommandHero(); });
}

}  // namespace vorthane
