#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

class Application;

struct WindowOptions {
    std::string title;
    /// A picture among the assets.
    std::string icon;
    Size size;
};

/// Opens a window and the sound device, launches the application, and runs frames until the window is
/// closed, SIGINT or SIGTERM arrives, or `Director::end` is called. Each of those sends the application to the
/// background first, as minimising does. The mouse is a finger and Escape is the back key.
///
/// Answers the exit status: not zero, after a message on standard error, when there is no display or no GL. The caller
/// tears the director down afterwards.
int runOnDesktop(Application& application, const WindowOptions& options);

}  // namespace vorthane::engine
