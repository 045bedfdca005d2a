#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/display/hud.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/wording.h"
#include "view/map/map_hud.h"

namespace vorthane::engine {
class Button;
class Label;
class Widget;
}  // namespace vorthane::engine

namespace vorthane {

class ActionButtons;
class BuffRow;
class GameNet;
class MessageLog;
class ReplyDispatcher;
class StatusBars;
class TileButtons;
class UIBlock;
class UITutorial;

/// How long each half of the usual change of screens takes.
inline constexpr float curtainSeconds = 0.5F;
/// How long a screen is on top before the tutorial points at anything in it.
inline constexpr float tutorialSettleSeconds = 0.8F;

/// All that lies over the map: the heads-up display, the stack of screens and the curtain between them. It is also the
/// gateway to sound and to the game server. It is what `hud()` answers for as long as it lives.
class UILayer final : public PopupManager, public Hud, public MapHud {
public:
    /// The sprite sheets and the text table must be loaded.
    static std::unique_ptr<UILayer> create();

    UILayer();
    ~UILayer() override;

    // The heads-up display

    /// One of the ten heads-up buttons, or null.
    engine::Button* getButtonByName(std::string_view name) const;
    /// Shows exactly the buttons that the tutorial has introduced.
    void initTutorialButton();
    void setAllButtonEnabled(bool on) override;
    bool buttonsEnabled() const;

    void updatePlayerStat() override;
    void updatePlayerLevelAndStrength() override;
    void updatePlayerClassIcon() override;
    void updateGroundLevel() override;
    void updateClassSkill() override;
    void updateWeaponSkill(const Item* weapon) override;
    void updateSkillCoolTimeAnimation(SkillButton button, int remaining) override;
    void updateRangeAttack() override;
    void updateRegisteredMagic() override;
    void updateCraftBadge(bool startTutorial) override;
    void setBadge(HudBadge badge, bool on) override;
    void setSearchSurroundings() override;
    void animateTurnPass(bool on) override;
    void showBuffIcon(BuffType type, int turns) override;
    void hideBuffIcon(BuffType type) override;

    // The buttons of a long press on the map.

    void openListButton(engine::Vec2 point) override;
    bool updateListButton(engine::Vec2 point, bool pressed) override;
    void runListButton(engine::Vec2 point) override;
    void closeListButton() override;

    // Message log and sound

    void addTextLine(std::string_view text, LogColor color, float seconds) override;
    void addTextLine(TextId text, int a, int b, float seconds, const Item* item) override;
    void clearTextLine();
    void setCenterText(std::string_view text) override;
    const MessageLog& messageLog() const { return *log_; }

    int playSoundFX(TextId sound, bool loop = false) override;
    void stopSoundFX(int id) override;
    void stopAllSoundFX();
    /// Plays in place of the present music, unless music is off or muted.
    void playSoundBG(TextId music, bool loop = true) override;
    void stopSoundBG() override;
    bool isPlaySoundBGNow() const override;

    // Changes of screen. Input is blocked until the curtain has fallen, and the stack changes behind it.

    void openPopupFade(std::unique_ptr<PopupWindow> window, float fadeOut = curtainSeconds,
                       float fadeIn = curtainSeconds);
    /// `text` is shown on the curtain.
    void closePopupFade(int count = 1, float fadeOut = curtainSeconds, float fadeIn = curtainSeconds,
                        const Wording& text = {});
    void closePopupAndOpenPopupFade(std::unique_ptr<PopupWindow> window, int count = 1, float fadeOut = curtainSeconds,
                                    float fadeIn = curtainSeconds, const Wording& text = {});
    /// These two darken the map alone, and bring it back. `then` may be empty.
    void fadeOut(std::function<void()> then, float seconds) override;
    void fadeIn(std::function<void()> then, float seconds);

    void blockInput();
    void unblockInput();
    void openLoadingMap() override;
    void closeLoadingMap() override;
    void setLoadingStatus(std::string_view text) override;
    /// Whether a change of screen, a floor's loading or the wait for the server keeps the player out.
    bool isBlocked() const;

    /// Paints the common background of the full-screen menus into a window; `tiled` gives it a paved floor.
    static void setBackground(PopupWindow& window, bool tiled);

    // Screens

    void closePopup(bool animate = true) override { PopupManager::closePopup(animate); }
    void openInventory();
    void openMagicBook();
    void openMessageBox(MessageBoxKind kind, std::string_view text, Cell cell, Structure* structure) override;
    void openItemDetail(Item& item, bool equipped, ItemDetailLayout layout = ItemDetailLayout::Automatic) override;
    void openSelectItem(SelectItemMode mode, Structure* structure, Actor* actor, Item* item, int value) override;
    void openSelectSpellUpgrade(Structure* station) override;
    void openSelectLocation(TextId prompt) override;
    void openInfoPopup(Cell cell) override;
    void openCamp(Structure& camp) override;
    void openCraftStation(Structure& station, bool higherRate) override;
    void openRestResult(const RestResult& result) override;
    void openResurrectionPopup() override;
    void openGameOver() override;
    void abandonRun(std::string_view reason) override;
    /// Saves the run, takes it out of memory and changes from whatever is open to the menu.
    void leaveRun();
    void requestBossBox(int bossFloorIndex) override;
    void openEnding() override;

    /// Lets the turn loop go on after a popup that paused it.
    static void resumeTurn();

    bool onBackKey() override;
    void onSystemBackKey() override;

    // The tutorial

    /// Makes the overlay when there is none.
    UITutorial& getTutorial();
    /// Null when there is none.
    UITutorial* findTutorial() const;
    void removeTutorial();
    void startTutorial(TutorialContext context, const Item* item) override;

    // The game server. Prepare a request on `gameNet()`, then `sendPacket`; reply_events.h names what comes back.

    GameNet& gameNet() { return *gameNet_; }
    /// Sends the prepared request, connecting behind an overlay when it has to.
    void sendPacket();
    void signIn();
    /// Logs in as the user that the last reply named for the game-service player.
    void adoptServiceAccount();
    void openConnectingServer();
    void closeConnectingServer();

    void update(float seconds) override;

private:
    void onNeedDisableMainmenu() override {}
    void onNeedEnableMainmenu() override { updatePlayerLevelAndStrength(); }

    void preloadSoundFX();
    void addCurtains();
    /// An unseen label above the middle of the screen.
    engine::Label& addAnnouncement(int z);
    void changeBehindCurtain(engine::ActionPtr change, float fadeOut, float fadeIn);
    void networking(float seconds);
    void loseConnection();
    void onGameCenterLogin();

    std::unique_ptr<GameNet> gameNet_;
    std::unique_ptr<ReplyDispatcher> replies_;
    /// How long the server has kept the layer waiting.
    float secondsWaited_ = 0;

    std::unique_ptr<StatusBars> bars_;
    std::unique_ptr<ActionButtons> buttons_;
    BuffRow* buffs_ = nullptr;
    MessageLog* log_ = nullptr;
    TileButtons* tileButtons_ = nullptr;

    engine::Label* centreLabel_ = nullptr;
    engine::Node* mapDimmer_ = nullptr;
    engine::Node* fadeCurtain_ = nullptr;
    engine::Label* fadeLabel_ = nullptr;
    int changesUnderWay_ = 0;
    /// The hero fell while the curtain was down: the question waits until the screens behind it have changed.
    bool isResurrectionAwaited_ = false;

    engine::Handle<PopupWindow> connectingOverlay_;
    engine::Handle<UIBlock> loadingBlock_;
    engine::Handle<UIBlock> inputBlock_;
    engine::Handle<UIBlock> dimmingBlock_;
    engine::Handle<UITutorial> tutorial_;
};

/// The heads-up layer, which must exist.
UILayer& uiLayer();

}  // namespace vorthane
