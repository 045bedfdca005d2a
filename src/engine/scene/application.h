#pragma once

namespace vorthane::engine {

/// The game, as whatever drives the frames sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Runs the first scene. Answering false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The program may be ended at any moment after this, without another word.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace vorthane::engine
