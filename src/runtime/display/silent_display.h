/*
 * Stands in for the heads-up layer, the map and the stage, so that the rules can run with no
 * screen, sound or host. Most calls do nothing and the queries answer fixed values. Two things
 * still matter to callers: the map hands out real view objects, because the rules call methods on
 * them, and a fade runs its callback on the spot. Since no timer starts here, the next turn has to
 * be driven by calling the engine directly.
 */
#pragma once

#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/display/stage.h"

namespace vorthane {

/// Shows nothing. Fades end at once.
class SilentHud : public Hud {
public:
    void addTextLine(std::string_view, LogColor, float) override {}
    void addTextLine(TextId, int, int, float, const Item*) override {}
    void setCenterText(std::string_view) override {}
    int playSoundFX(TextId, bool) override { return -1; }

    void updatePlayerStat() override {}
    void updatePlayerLevelAndStrength() override {}
    void updatePlayerClassIcon() override {}
    void updateGroundLevel() override {}
    void updateClassSkill() override {}
    void updateWeaponSkill(const Item*) override {}
    void updateSkillCoolTimeAnimation(SkillButton, int) override {}
    void updateRangeAttack() override {}
    void updateRegisteredMagic() override {}
    void updateCraftBadge(bool) override {}
    void setBadge(HudBadge, bool) override {}
    void setSearchSurroundings() override {}
    void animateTurnPass(bool) override {}
    void setAllButtonEnabled(bool) override {}
    void showBuffIcon(BuffType, int) override {}
    void hideBuffIcon(BuffType) override {}

    void closePopup(bool) override {}
    void openMessageBox(MessageBoxKind, std::string_view, Cell, Structure*) override {}
    void openItemDetail(Item&, bool, ItemDetailLayout) override {}
    void openSelectItem(SelectItemMode, Structure*, Actor*, Item*, int) override {}
    void openSelectSpellUpgrade(Structure*) override {}
    void openSelectLocation(TextId) override {}
    void openInfoPopup(Cell) override {}
    void openCamp(Structure&) override {}
    void openCraftStation(Structure&, bool) override {}
    void openRestResult(const RestResult&) override {}
    void openResurrectionPopup() override {}
    void openGameOver() override {}
    void startTutorial(TutorialContext, const Item*) override {}

    // The callback runs inside this call, so whatever the caller does after fadeOut comes after
    // the callback's work and not before it. The callback must not be empty, as calling an empty
    // std::function throws.
    void fadeOut(std::function<void()> then, float) override { then(); }
    void setLoadingStatus(std::string_view) override {}
    // Returns to the caller, so a failed floor load still goes on to answer Failed.
    void abandonRun(std::string_view) override {}
};

/// Draws nothing and refuses every change of floor, but keeps the hero's sight current as the real map does.
class SilentMapView : public MapView {
public:
    std::unique_ptr<ActorView> createActorSprite(Actor& actor) override;
    void resetActorPosition(ActorView&, bool) override {}
    std::unique_ptr<StructureView> addStructureSprite(Structure& structure) override;
    void setDirection(StructureView&) override {}
    std::unique_ptr<ItemView> setItemSprite(Cell cell, Item& item) override;
    void itemDropMove(ItemView&, Cell, Cell, float) override {}
    std::unique_ptr<GasView> addGasSprite(GasType type, Cell cell) override;

    void showFieldOfView(float) override {}
    void updateCellFOV(Cell, float) override {}
    void updateSelectable() override {}

    void centerOn(float, float, float) override {}
    void wag() override {}

    void resetIdleTimer() override {}
    // The entry is dropped and no loading step starts from here.
    void leaveFloor(const FloorEntry&) override {}
    void showEnding() override {}
    void setArrivalSound(TextId) override {}
};

/// Has no clock and no host.
class SilentStage : public Stage {
public:
    void setTimer(float) override {}
    void resetAllTimer() override {}
    // Agrees with setTimer, which starts nothing: code that first checks for a running timer is
    // not held up.
    bool isTimerExist() const override { return false; }
    bool canShowUnityAds() const override { return false; }
    // Returns like any other call, so the caller has to stop its own work afterwards.
    void endApplication() override {}
};

}  // namespace vorthane
