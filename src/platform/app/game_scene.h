#pragma once

#include "engine/scene/node.h"
#include "runtime/display/stage.h"

namespace vorthane {

class DungeonView;
class UILayer;

/// The root of the one scene: the map, the heads-up layer over it, and the timer that resumes the turn loop.
/// While it is in the scene it is what `stage()` answers.
class GameScene final : public engine::Node, public Stage {
public:
    /// The first call builds and runs the scene, opens the title screen and greets the server.
    static GameScene& getInstance();

    DungeonView& getGameView() const { return *gameView_; }
    UILayer& getUILayer() const { return *uiLayer_; }
    void recreateGameView();

    void setTimer(float seconds) override;
    void resetAllTimer() override;
    bool isTimerExist() const override;
    bool canShowUnityAds() const override;
    void endApplication() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void open();
    void onTimer();

    engine::Handle<DungeonView> gameView_;
    UILayer* uiLayer_ = nullptr;
};

}  // namespace vorthane
