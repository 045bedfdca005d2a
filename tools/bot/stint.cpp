/*
 * Plays a run already under way for a limited number of decisions. Each pass waits for the hero's
 * turn or a window, then answers the window or lets the Adventurer act. The Tactics last as long
 * as the stint, while the Adventurer is replaced on each new floor.
 */
#include "bot/stint.h"

#include "bot/dialogs.h"
#include "bot/sight.h"
#include "rules/hero/player.h"
#include "state/game_data.h"

namespace vorthane::bot {

bool Stint::hasRun() {
    const Player* hero = Player::getInstance();
    return hero && !hero->isDyingOrDead() && hero->stats.hp > 0 && hero->actionCode != ActionCode::FallenRising &&
           GameData::getInstance();
}

void Stint::play(int decisions) {
    HeadlessGame& game = hands_.game();
    for (int decision = 0; decision < decisions && hasRun(); ++decision) {
        game.waitUntil("the hero's turn or a window", [&game] {
            const PopupWindow* top = game.topWindow();
            return !hasRun() || game.canCommandHero() || (top && top->isVisible() && !uiLayer().isBlocked());
        });
        // The wait also ends when the run does, so the hero must be checked again before it is
        // used.
        if (!hasRun()) return;
        if (!game.canCommandHero()) {
            // A window that is still closing shows what it was about to change.
            if (hands_.await<PopupWindow>() && !Hands::isLessonRunning()) answerDungeonWindow(tactics_);
            continue;
        }
        if (!adventurer_ || adventurer_->floorIndex() != hero().creatureLevel) adventurer_.emplace(tactics_);
        makeHeroSturdy();
        adventurer_->takeTurn();
    }
}

}  // namespace vorthane::bot
