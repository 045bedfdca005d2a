/*
 * Starts the program and turns its outcome into an exit status. main parses the arguments and
 * calls play unless an exit status is already set. play sets up the data folder, the server and
 * the host, then runs the game until it ends. An exception from any of this is printed and gives
 * EXIT_FAILURE.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "engine/desktop/desktop.h"
#include "platform/app/command_line.h"
#include "platform/app/game_application.h"
#include "platform/host/desktop_host.h"
#include "platform/host/native_wrapper.h"
#include "server/embedded_server.h"
#include "support/data_folder.h"
#include "support/log.h"
#include "support/random.h"

namespace {

using namespace vorthane;
using server::EmbeddedServer;

int play(const CommandLine& line) {
    settings() = line.settings;
    setVerboseLog(line.verbose);

    const DataFolderLock lock(settings().saveFolder);
    if (!lock.refusal().empty()) throw std::runtime_error(lock.refusal());

    std::optional<EmbeddedServer> ownServer;
    if (line.runsOwnServer) {
        ownServer.emplace(server::ServerOptions{.databasePath = settings().savePath(EmbeddedServer::databaseName)});
        // Has to be stored before the application starts and greets the server.
        settings().serverPort = ownServer->port();
    }

    // Locals are destroyed in reverse order, so the application closes while the host, the server
    // and the lock still exist.
    DesktopHost host;
    NativeWrapper::installHost(&host);
    GameApplication application(unpredictableSeed());
    return engine::runOnDesktop(application, {.title = "Vorthane", .icon = "window_icon.png", .size = line.window});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = parseCommandLine(argc, argv, std::cout, std::cerr);
        return line.exitStatus ? *line.exitStatus : play(line);
    } catch (const std::exception& error) {
        std::cerr << "vorthane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
