#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

class Application;

/// Opens a window of that size and the sound device, launches the application, and runs frames until the window is
/// closed, SIGINT or SIGTERM arrives, or `Director::end` is called. Each of those sends the application to the
/// background first, as minimising does. The mouse is a finger and Escape is the back key.
///
/// Answers the exit status: not zero, after a message on standard error, when there is no display or no GL. The caller
/// tears the director down afterwards.
int runOnDesktop(Application& application, const std::string& title, Size size);

}  // namespace vorthane::engine
