#pragma once

#include <cstdint>

#include "engine/scene/application.h"
#include "state/server_time.h"

namespace vorthane {

/// The game from launch to exit. The settings and the host have to be in place first.
class GameApplication final : public engine::Application {
public:
    explicit GameApplication(std::uint64_t seed, ServerTime::Clock deviceClock = ServerTime::systemSeconds);
    /// Saves, and takes down the scene and every singleton, so that another application can follow in this process.
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace vorthane
