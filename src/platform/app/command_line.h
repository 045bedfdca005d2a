#pragma once

#include <iosfwd>
#include <optional>

#include "engine/scene/geometry.h"
#include "support/settings.h"

namespace vorthane {

/// What the program `vorthane` was asked to do.
struct CommandLine {
    /// Set when there is no game to start: the help or the version was asked for, or an option is bad.
    std::optional<int> exitStatus;
    Settings settings;
    engine::Size window{1280, 720};
    /// False when the player has named a server.
    bool runsOwnServer = true;
    bool verbose = false;
};

/// Writes the help and the version to `out`, and what is wrong with an option to `errors`.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

}  // namespace vorthane
