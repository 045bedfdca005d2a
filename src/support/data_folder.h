#pragma once

#include <optional>
#include <string>

#include "support/files.h"

namespace vorthane {

/// Where a desktop keeps the game's saves: `$XDG_DATA_HOME/vorthane`, by default under `~/.local/share`.
std::string defaultDataFolder();

/// The sole right to a save folder, held until the object goes or the process ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder when it is missing.
    explicit DataFolderLock(const std::string& folder);

    /// Why the folder cannot be used, in words for the player; empty when it is ours.
    const std::string& refusal() const { return refusal_; }

private:
    std::optional<File> lock_;
    std::string refusal_;
};

}  // namespace vorthane
