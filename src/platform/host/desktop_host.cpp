/*
 * Serves the game from environment variables and the file system. share and copyToExternal both
 * use exportFile, which makes the folder, picks a free name and copies. A failed copy is reported
 * and answered with an empty path.
 */
#include "platform/host/desktop_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/host/host_events.h"
#include "support/files.h"
#include "support/log.h"

namespace vorthane {
namespace {

namespace fs = std::filesystem;

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// If map.png is taken it tries map-2.png, then map-3.png, and so on.
fs::path unusedPath(const fs::path& folder, const fs::path& name) {
    fs::path path = folder / name;
    for (int number = 2; fileExists(path); ++number) {
        path = folder / (name.stem().string() + "-" + std::to_string(number) + name.extension().string());
    }
    return path;
}

}  // namespace

DesktopHost::DesktopHost(std::string exportFolder) : exportFolder_(std::move(exportFolder)) {}

std::string DesktopHost::defaultExportFolder() {
    // Without HOME the path is relative, a folder in the working directory.
    return fs::path(environment("HOME")) / "Vorthane";
}

std::string DesktopHost::language() {
    // The first variable that is not empty decides, in the order of precedence that POSIX gives
    // them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = environment(variable);
        if (locale.empty()) continue;
        // Keeps the leading small letters: fr_CA.UTF-8 gives fr. The locale C gives nothing, and
        // the answer is en without a look at the later variables.
        const std::string_view code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        if (!code.empty()) return std::string(code);
        break;
    }
    return "en";
}

std::string DesktopHost::share(const std::string& /*text*/, const std::string& /*title*/,
                               const std::string& imagePath) {
    std::string copy = exportFile({.path = imagePath, .name = fs::path(imagePath).filename()});
    // Posted even when the copy failed, so that a listener is not left waiting.
    HostEvents::post(HostEvents::shareFinished);
    return copy;
}

void DesktopHost::copyToExternal(const ExportedFile& first, const ExportedFile& second) {
    exportFile(first);
    if (!second.path.empty()) exportFile(second);
}

std::string DesktopHost::exportFile(const ExportedFile& file) const {
    std::error_code error;
    fs::create_directories(exportFolder_, error);
    const fs::path copy = unusedPath(exportFolder_, file.name);
    // An error from making the folder skips the copy and is reported below.
    if (!error) fs::copy_file(file.path, copy, error);
    if (error) {
        reportProblem("cannot copy " + file.path + " to " + exportFolder_ + ": " + error.message());
        return {};
    }
    std::printf("Saved %s\n", copy.c_str());
    return copy;
}

}  // namespace vorthane
