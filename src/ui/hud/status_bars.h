#pragma once

#include <array>

#include "engine/widget/loading_bar.h"

namespace vorthane {

/// The hero's state at a glance: the bars, the class, the level, and the icons of hunger and tiredness. Without a
/// hero nothing changes.
class StatusBars {
public:
    StatusBars(engine::Node& topLeft, engine::Node& experience);

    /// Sends the bars towards the hero's present values; the very first time they jump there.
    void updatePlayerStat();
    void updateLevelAndStrength();
    void updateClassIcon();

private:
    enum Gauge { HpMax, Hp, EnergyMax, Energy, Experience, GaugeCount };

    struct Bar {
        engine::LoadingBar* node;
        float target = 0;
    };

    void updateProgressBar();
    void updateNeeds();

    engine::Node& layout_;
    std::array<Bar, GaugeCount> bars_;
    bool hasTargets_ = false;
};

}  // namespace vorthane
