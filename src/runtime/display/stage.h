#pragma once

namespace vorthane {

/// What the rules ask of the scene root and the host: the turn timer and a few services.
class Stage {
public:
    virtual ~Stage() = default;

    /// Has `GameRuntime::progressAct` called once after a delay. Does nothing while a timer is already running.
    virtual void setTimer(float seconds) = 0;
    virtual void resetAllTimer() = 0;
    virtual bool isTimerExist() const = 0;

    /// Whether a rewarded video can be shown now.
    virtual bool canShowUnityAds() const = 0;
    virtual void endApplication() = 0;
};

}  // namespace vorthane
