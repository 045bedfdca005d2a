/*
 * Picks the default save folder from the environment, and claims a save folder for one process by
 * holding a lock on a file inside it.
 */
#include "support/data_folder.h"

#include <cstdlib>
#include <filesystem>

namespace vorthane {

namespace fs = std::filesystem;

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, since it would depend on the directory the game was started
    // from.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "vorthane";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vorthane";
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    // The folder holds the device id, which is all that the server asks of an account's owner.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) {
        refusal_ = "cannot make the save folder " + folder + ": " + error.message();
        return;
    }

    // The open file is kept as a member because closing it gives up the lock. The lock file itself
    // stays in the folder; its presence alone means nothing.
    lock_.emplace(folder + "/lock", File::Mode::Update);
    if (!lock_->isOpen()) {
        refusal_ = "cannot write to the save folder " + folder + ": " + lastFileError();
    } else if (!lock_->tryLock()) {
        refusal_ = "another Vorthane is already running on the saves in " + folder;
    }
}

}  // namespace vorthane
