#pragma once

#include "bot/hands.h"

namespace vorthane {
class UIMainmenu;
enum class MainMenuButton;
}  // namespace vorthane

namespace vorthane::bot {

/// Plays the screens between runs: spends what the last run earned, and sets out again as ordered.
class Menus {
public:
    Menus(Hands& hands, const Orders& orders) : hands_(hands), orders_(orders) {}

    /// Answers false when the top window is not one of its own.
    bool answer();
    /// Gives the main menu its round of boxes, rewards and level-ups to make again.
    void afterRun() { nextChore_ = 0; }
    /// Whether the main menu is showing, with nothing left to do but start a run.
    bool isReadyToStart() const;

private:
    void sitThroughStory();
    void useMainMenu();
    void doChore(MainMenuButton button);
    void openBoxes();
    void claimAchievements();
    template <class List, class Detail>
    void buyLevels();
    void watchReveal();
    bool unlockOrders();
    void chooseClass();
    /// Puts into each open slot the best rune that the account owns for it.
    void chooseRunes(const std::string& page);

    Hands& hands_;
    const Orders& orders_;
    std::size_t nextChore_ = 0;
};

}  // namespace vorthane::bot
