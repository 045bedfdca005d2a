#pragma once

#include <memory>

#include "rules/hero/hero_class.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Widget;
}

namespace vorthane {

enum class MainMenuBadge;

/// Opens the main menu's door. The data is the `HeroClassId` of a new run, or `HeroClassId::None` for the saved one.
/// The sender hides itself and stays on the stack, to be closed with the menu.
inline constexpr const char* openDungeonGateEvent = "__open_dungeon_gate__";

/// The menu's buttons. The values are their tags.
enum class MainMenuButton {
    Recipes = 0,
    Runes = 1,
    Start = 2,
    MemoryBoxes = 4,
    Achievements = 5,
    Store = 6,
    Options = 7,
    Coupon = 8,
    PreviousMode = 9,
    NextMode = 10,
};

/// The screen between runs: the hero before the dungeon's door, and the way to every other menu.
class UIMainmenu : public PopupWindow {
public:
    static std::unique_ptr<UIMainmenu> create();
    /// The open menu, or null.
    static UIMainmenu* getInstance();
    /// Opens the class choice, or first asks whether to continue when the mode has a saved run.
    static void offerRun();

    UIMainmenu();

    engine::Widget* getButton(MainMenuButton button) const;
    /// Shows or hides all that belongs to starting a run, and the purse and the options with it.
    void showStartButton(bool shown);
    /// Leaves only the open door, which shuts when the menu appears and leads to the ending.
    void setEndingMenu();
    /// Makes the menu tell, when it next appears, that the saved run could not be read.
    void announceLostRun() { hasLostRun_ = true; }

    void appeared() override;
    void onSystemBackKey() override;

private:
    engine::Node& addSidePanel(std::string_view file, float side);
    void fillLabels();
    void bindButtons();
    void showPanels(bool shown);
    void showDeepestFloor();
    void celebrateNewDepth();

    void onChangeGameMode();
    void setPlayer();

    engine::Node& badgeNode(MainMenuBadge badge) const;
    void updateBadge();
    void updateBadgeSub(MainMenuBadge badge, int count);

    void onButton(MainMenuButton button);
    void onStart();

    void openDungeonDoor(HeroClassId heroClass);
    void newGame(HeroClassId heroClass);
    void continueGame();
    void returnFromLostRun();
    void closeDungeonDoor();
    void startEnding();
    void moveDoor(std::string_view animation, std::function<void()> then);

    engine::Node& left_;
    engine::Node& right_;
    engine::Node& centre_;
    engine::Node* background_ = nullptr;
    bool endingMode_ = false;
    bool inputLocked_ = false;
    bool hasLostRun_ = false;
};

}  // namespace vorthane
