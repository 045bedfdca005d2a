/*
 * Plays one account from launch until its orders are carried out, one decision per pass of the
 * loop in play: a tutorial lesson, a window or a turn of the hero. What belongs to the current run
 * sits in run_ and adventurer_, which takeTurn fills and report empties, so a run is open only
 * between those two. Game errors and runtime errors thrown while deciding or checking end the
 * account with a report of their own. When monkey touches are ordered, random interference may
 * take the place of a decision, and the account lasts until the touches are spent.
 */
#include "bot/career.h"

#include <stdexcept>

#include "bot/adventurer.h"
#include "bot/dialogs.h"
#include "bot/menus.h"
#include "bot/monkey.h"
#include "bot/sight.h"
#include "platform/net/game_net.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "ui/hud/hud_commands.h"
#include "ui/menu/ui_ending.h"
#include "ui/menu/ui_game_over.h"
#include "ui/menu/ui_option_popup.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/creature/actor_sprite.h"
#include "view/map/dungeon_view.h"

namespace vorthane::bot {
namespace {

/// So many answers without a single turn of the hero's mean that the windows lead nowhere.
constexpr int mostAnswersInARow = 400;
constexpr std::uint64_t framesPerSecond = 30;
// How long checkCreatures lets a creature be off its cell before it counts as a stray, so that an
// ordinary slide between cells passes.
constexpr float longestSlideSeconds = 1;

/// Null when every creature is on its own cell, in the grid and on the screen.
const Actor* findStray() {
    // The grid is checked for hidden creatures too, but the place on the screen only where the
    // tile is visible.
    const GameRuntime& runtime = GameRuntime::getInstance();
    for (const Actor* creature : runtime.getActors()) {
        if (creature->isDown()) continue;
        if (runtime.getActor(creature->cell) != creature) return creature;
        if (!runtime.getTileVisible(creature->cell)) continue;

        const engine::Vec2 shown = ActorSprite::of(*creature)->figure().position();
        // The figure may be drawn at either of two heights, standing or airborne, and being within
        // one unit of either is good enough.
        const auto isAt = [&](bool airborne) {
            return (shown - DungeonView::getCreaturePosition(creature->cell, airborne)).length() < 1;
        };
        if (!isAt(false) && !isAt(true)) return creature;
    }
    return nullptr;
}

/// Whatever may be keeping the player out.
std::string describeHalt() {
    // The state of the windows comes first because it can be told without a run. The rest needs
    // both the runtime and the hero, so the text ends early when either is absent.
    const PopupWindow* top = uiLayer().topPopup();
    std::string text = SPRINTF2("windows %d, top %s, blocked %d", uiLayer().popupCount(),
                                top ? typeid(*top).name() : "none", int{uiLayer().isBlocked()});
    const GameRuntime* runtime = GameRuntime::findInstance();
    if (!runtime || !Player::getInstance()) return text;

    text += SPRINTF2(", turn loop %d, paused %d, targeting %d, hero's plan %d", int{runtime->turnLoopEnabled},
                     int{runtime->paused}, toInt(runtime->selectMode), toInt(hero().actionCode));
    if (hero().isHelpless()) text += " (helpless)";
    for (const Actor* creature : runtime->getActors()) {
        if (creature->isAnimating()) text += SPRINTF2(", kind %d is animating", toInt(creature->kind));
    }
    return text;
}

// The members are built in the order of their declaration, and hands_, tactics_, menus_ and
// monkey_ each take an earlier one, so that order must stay. The orders and the sink are held by
// reference and must outlive the object.
class Career {
public:
    Career(const Orders& orders, const ReportSink& sink)
        : orders_(orders),
          sink_(sink),
          game_({.seed = orders.seed, .tutorialSeen = false, .saveFolder = orders.leaveRunIn}),
          hands_(game_, orders),
          tactics_(hands_),
          menus_(hands_, orders),
          monkey_(game_, orders.seed, orders.monkeyTouches) {}

    void play(const std::function<void()>& heartbeat) {
        try {
            game_.launch();
            while (!isOver()) {
                heartbeat();
                monkey_.interfere() ? forgetFloor() : decide();
                checkProblems();
            }
            // The monkey's touches can run out in the middle of a run, which no window would then
            // report.
            if (isMonkey() && run_) report(Outcome::Left);
        } catch (const GameError& error) {
            report(Outcome::Error, error.what());
        } catch (const std::runtime_error& halt) {
            // What went wrong may be what brought the game to a halt, even before it had a screen to describe.
            if (const std::vector<std::string> problems = game_.problems.take(); !problems.empty()) {
                return report(Outcome::Error, problems.front());
            }
            hands_.photograph("stuck_" + std::to_string(orders_.seed));
            report(Outcome::Stuck, describeHalt() + ": " + halt.what());
        }
    }

private:
    struct Run {
        std::uint64_t firstFrame = 0;
        int turns = 0;
        // Set at the ending window, which is seen before the game over window, so that the latter
        // is reported as a victory and without a killer.
        bool cleared = false;
    };

    bool isMonkey() const { return orders_.monkeyTouches > 0; }
    // With 2 warm-up runs and 3 runs, five are played, and the first two reach the sink only if
    // they fail.
    int allRuns() const { return orders_.warmUpRuns + orders_.runs; }

    bool isOver() const {
        if (hasLeftForWindow_) return true;
        if (isMonkey()) return monkey_.isSpent();
        // Having reported the last run is not enough: the loop goes on answering windows until the
        // menus are back where a run could start.
        return runsPlayed_ >= allRuns() && menus_.isReadyToStart();
    }

    /// The monkey may have led anywhere, even into another run.
    void forgetFloor() {
        // A hero that is merely on another floor needs nothing here, since takeTurn compares the
        // floor and replaces the adventurer itself.
        if (!Player::getInstance()) adventurer_.reset();
    }

    void decide() {
        if (Hands::isLessonRunning()) return followLesson();
        game_.waitUntil("the hero's turn or a window",
                        [this] { return Hands::isLessonRunning() || game_.canCommandHero() || showsWindow(); });
        // The wait also ends when a lesson begins, and that is left to the next pass.
        if (Hands::isLessonRunning()) return;
        game_.canCommandHero() ? takeTurn() : answerWindow();
    }

    bool showsWindow() const {
        const PopupWindow* top = game_.topWindow();
        return top && top->isVisible() && !uiLayer().isBlocked();
    }

    void followLesson() {
        const UITutorial& tutorial = uiLayer().getTutorial();
        const TextId message = tutorial.message();
        // Waits for the lesson to end, to show its cursor or to change its message. Without a
        // cursor there is nothing to tap, and the next pass looks again.
        game_.waitUntil("the lesson to go on",
                        [&] { return !tutorial.isActive() || tutorial.hasCursor() || tutorial.message() != message; });
        if (!tutorial.hasCursor()) return;

        game_.settle();
        hands_.photograph(SPRINTF2("lesson_%x", toInt(tutorial.currentStep())));
        countAnswer();
        if (const auto finger = tutorial.cursorPosition()) game_.tapPoint(*finger);
    }

    void answerWindow() {
        if (!hands_.await<PopupWindow>() || !showsWindow()) return;
        countAnswer();
        hands_.tell("answer");
        if (run_ && game_.topWindow<UIEnding>()) run_->cleared = true;
        // Reporting empties run_, so the same window, if it is still there on a later pass, is not
        // reported twice.
        if (game_.topWindow<UIGameOver>() && run_ && Player::getInstance()) {
            // The killer has to be asked for before the report, which drops the adventurer.
            const std::string killer = adventurer_ && !run_->cleared ? adventurer_->likelyKiller() : "";
            report(run_->cleared ? Outcome::Cleared : Outcome::Died, killer);
        }
        if (!menus_.answer()) answerDungeonWindow(tactics_);
    }

    void countAnswer() {
        // Lessons and windows share this count and takeTurn sets it back to 0, so the 401st answer
        // in a row throws. The monkey is exempt.
        if (++answersInARow_ > mostAnswersInARow && !isMonkey()) {
            throw std::runtime_error("the windows lead nowhere; the screen says:\n" + game_.visibleText());
        }
    }

    void takeTurn() {
        answersInARow_ = 0;
        checkCreatures();
        // The check before may have let frames pass, and with them the hero's turn.
        if (!game_.canCommandHero()) return;

        // The first lessons give every new player a warrior in normal mode.
        const bool isAsOrdered = hero().heroClass == orders_.heroClass && currentGameMode() == orders_.mode;
        // This stands before run_ is filled, so a hero that is not as ordered is abandoned without
        // a report and without counting as a run.
        if (!isMonkey() && (!isAsOrdered || runsPlayed_ >= allRuns())) return leaveRun();
        // The floor index starts at 0: with 3 floors ordered, the hero leaves on reaching index 3,
        // which a report calls floor 4. Later passes find run_ empty and only go on leaving.
        if (orders_.floors && hero().creatureLevel >= *orders_.floors) {
            if (run_) report(Outcome::Left);
            return leaveRun();
        }

        if (!run_) run_ = Run{.firstFrame = game_.frames()};
        if (!orders_.leaveRunIn.empty()) {
            if (const Actor* foe = foeAlongside()) return leaveForWindow(*foe);
        }
        if (!adventurer_ || adventurer_->floorIndex() != hero().creatureLevel) adventurer_.emplace(tactics_);
        ++run_->turns;
        if (orders_.sturdy) makeHeroSturdy();
        adventurer_->takeTurn();
    }

    void leaveRun() {
        // Until a first run has ended, the title leads straight back into it.
        ProgressInfo::getInstance().setTutorialStep(TutorialStepBit::MainMenuReached);
        // If the options do not open, one step lets time pass and the next turn tries again.
        if (!hands_.pressTag(toInt(HudButtonTag::Options)) || !hands_.await<UIOptionPopup>()) return game_.step();
        if (hands_.press("button4") && hands_.await<UIMessageBox>()) hands_.press("buttonYes");
    }

    /// An enemy on a cell next to the hero that knows it is there, so that it fights back when struck.
    static const Actor* foeAlongside() {
        const std::vector<const Actor*> enemies = seenEnemies();
        const auto found = std::ranges::find_if(enemies, [](const Actor* enemy) {
            return enemy->aware && !enemy->isInvisible() && stepDistance(enemy->cell, hero().cell) == 1;
        });
        return found != enemies.end() ? *found : nullptr;
    }

    /// Stops as a player who closes the window in the middle of a fight, which saves the run as it stands.
    void leaveForWindow(const Actor& foe) {
        const Cell offset = foe.cell - hero().cell;
        // For a foe at 5,7 and a hero at 4,7 the remark gives 1 0. The report reads the hero, so
        // it goes out before the game quits.
        report(Outcome::Left, SPRINTF2("the foe stands at %d %d from the hero", offset.x, offset.y));
        game_.quit();
        hasLeftForWindow_ = true;
    }

    void checkCreatures() {
        if (game_.runUntil([this] { return !game_.canCommandHero() || !findStray(); }, longestSlideSeconds)) return;
        const Actor& stray = *findStray();
        throw GameError(
            SPRINTF2("a creature of kind %d is not on its cell %d,%d", toInt(stray.kind), stray.cell.x, stray.cell.y));
    }

    void checkProblems() {
        const std::vector<std::string> problems = game_.problems.take();
        if (!problems.empty()) throw GameError(problems.front());
    }

    void report(Outcome outcome, std::string_view remark = {}) {
        RunReport report{.seed = orders_.seed, .heroClass = orders_.heroClass, .outcome = outcome};
        report.setRemark(remark);
        if (run_ && Player::getInstance()) {
            hands_.tell(listBelongings());
            report.heroClass = hero().heroClass;
            // The index becomes a floor counted from 1, capped at the value that stands for a
            // cleared dungeon.
            report.floor = std::min(hero().creatureLevel + 1, ProgressInfo::clearedFloor);
            report.level = hero().level;
            report.turns = run_->turns;
            report.gameSeconds = static_cast<int>((game_.frames() - run_->firstFrame) / framesPerSecond);
        }
        // A failure is passed on even from a warm-up run. Either way the run counts as played.
        if (runsPlayed_ >= orders_.warmUpRuns || isFailure(report)) sink_(report);
        ++runsPlayed_;
        run_.reset();
        adventurer_.reset();
        menus_.afterRun();
    }

    const Orders& orders_;
    const ReportSink& sink_;
    HeadlessGame game_;
    Hands hands_;
    Tactics tactics_;
    Menus menus_;
    Monkey monkey_;
    /// From a run's first turn until it is reported.
    std::optional<Run> run_;
    std::optional<Adventurer> adventurer_;
    int runsPlayed_ = 0;
    int answersInARow_ = 0;
    bool hasLeftForWindow_ = false;
};

}  // namespace

void playAccount(const Orders& orders, const ReportSink& sink, const std::function<void()>& heartbeat) {
    Career(orders, sink).play(heartbeat);
}

}  // namespace vorthane::bot
