#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/director.h"
#include "rules/hero/hero_class.h"
#include "server/server_options.h"
#include "state/game_mode.h"
#include "support/cell.h"
#include "support/files.h"
#include "support/log.h"
#include "ui/hud/ui_layer.h"

namespace vorthane::server {
class EmbeddedServer;
}

namespace vorthane {

class GameApplication;

struct GameOptions {
    std::uint64_t seed = 1;
    engine::Size window = engine::Director::defaultWindowSize;
    /// False for a new player's account, with the prologue and every lesson still to come.
    bool tutorialSeen = true;
    /// Draws for real, as `screenshot` does from its first call on. Needed from the start only for stills of the scene.
    bool rendered = false;
    /// How the server judges a store's receipts. Without one it refuses them all.
    server::ReceiptVerifier verifyReceipt;
    /// Plays in this folder, and leaves it, in place of a temporary one: for taking up what another process left.
    std::string saveFolder;
};

/// The real application without a window, in a temporary folder, with its own server. Time passes only when it is
/// stepped, for the server too, so a seed and the same touches give the same game. Only one can exist at a time.
///
/// What cannot be done, such as tapping a button that is not there, throws `std::runtime_error`.
class HeadlessGame {
public:
    static constexpr float usualPatience = 30;

    explicit HeadlessGame(const GameOptions& options = {});
    ~HeadlessGame();

    // The process

    /// Starts the application and waits for the server's greeting. The title screen is then showing.
    void launch();
    /// Ends the application as closing its window does. The save folder and the server stay.
    void quit();
    void restart();
    /// The server's database, for adding coupons.
    std::string databasePath() const;
    /// Takes the server away, or brings it back with its accounts.
    void setServerRunning(bool running);

    // Time, in the game's seconds

    void step();
    void advance(float seconds);
    /// Answers false when `done` has not come true in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float seconds = usualPatience);
    /// As `runUntil`, but throws, saying what was waited for.
    void waitUntil(std::string_view what, const std::function<bool()>& done, float seconds = usualPatience);
    /// Runs until no curtain, loading or server keeps the player out, and windows have finished opening and closing.
    void settle();
    /// Moves the device's and the server's clocks on without running any frames.
    void skipClock(int seconds) { clock_ += seconds; }
    std::uint64_t frames() const { return frames_; }

    // Touches and keys. Each runs one frame afterwards.

    void tapPoint(engine::Vec2 screenPoint);
    /// Taps the middle of a node, first scrolling it into sight. Whatever lies over it gets the touch instead.
    void tap(engine::Node& node);
    void tap(std::string_view name) { tap(get(name)); }
    /// Taps the widget that is showing with that tag, in the top window if there is one.
    void tapTag(int tag);
    /// Taps a cell of the map, first moving the camera if the cell is not near the middle of the screen.
    void tapCell(Cell cell);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void backKey();
    void type(std::string_view text);

    // What is on the screen

    /// The top window, if it is of that class.
    template <class Screen = PopupWindow>
    Screen* topWindow() const {
        return dynamic_cast<Screen*>(uiLayer().topPopup());
    }
    /// Runs until a window of that class is on top and can be touched.
    template <class Screen>
    Screen& waitFor(float seconds = usualPatience) {
        const auto isOnTop = [this] { return topWindow<Screen>() != nullptr; };
        waitUntil(typeid(Screen).name(), isOnTop, seconds);
        settle();
        waitUntil(typeid(Screen).name(), isOnTop, 0);
        return *topWindow<Screen>();
    }
    /// A node of that name that is showing, at any depth: in the top window, or else anywhere over the map.
    /// "row3/button" looks for the second name below the first. Null when there is none.
    engine::Node* find(std::string_view path) const;
    engine::Node& get(std::string_view path) const;
    template <class T>
    T& get(std::string_view path) const {
        return dynamic_cast<T&>(get(path));
    }
    /// The words of every label that is showing in the top window, or over the map when there is none; one to a line.
    std::string visibleText() const;
    engine::Vec2 screenPointOf(Cell cell) const;
    void screenshot(const std::string& path);

    // A run

    /// Skips the menus: starts a new run on a floor, counted from 0, and waits until the hero can be commanded.
    void startRun(HeroClassId heroClass = HeroClassId::Warrior, int floorIndex = 0, GameMode mode = GameMode::Normal);
    /// Likewise takes up the saved run, after a `restart`.
    void continueRun();
    /// Whether a floor is in play, nothing covers it, and the turn loop is waiting for the player.
    bool canCommandHero() const;
    void waitForTurn();

    /// The save folder.
    const std::string& folder() const { return folderPath_; }
    /// Missing assets, bounds lines and the like.
    ProblemRecorder problems;

protected:
    /// The two halves of `startRun`.
    static void createRun(HeroClassId heroClass, GameMode mode);
    void enterDungeon(int floorIndex);

private:
    void awaitServer();
    void installRenderer();

    GameOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::string folderPath_;
    /// In Unix seconds. The server's thread reads it.
    std::atomic<std::int32_t> clock_;
    std::uint64_t frames_ = 0;
    std::uint64_t launches_ = 0;
    bool hasRenderer_ = false;
    std::unique_ptr<server::EmbeddedServer> server_;
    std::unique_ptr<GameApplication> application_;
};

}  // namespace vorthane
