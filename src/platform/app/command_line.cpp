/*
 * Turns the program's arguments into a CommandLine by means of CLI11. addOptions ties each option
 * that has a value to a function that checks the text and stores it, or returns a fault. The fault
 * is thrown as a CLI11 error, which parseCommandLine catches and turns into an exit status.
 */
#include "platform/app/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "support/data_folder.h"

namespace vorthane {
namespace {

constexpr int narrowestWindow = 480;
constexpr int lowestWindow = 320;
constexpr int longestWindowSide = 8192;
constexpr int highestPort = 65535;

// The whole text has to be a number from least to most. from_chars stops at the first character
// that does not fit, so 80x leaves end before last and is refused. Empty text, a leading plus and
// an overflow are refused too.
std::optional<int> parseNumber(std::string_view digits, int least, int most) {
    int number = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc{} || end != last || number < least || number > most) return std::nullopt;
    return number;
}

// Each of these stores an option's value, or answers what is wrong with it.

std::string takeWindow(CommandLine& line, std::string_view value) {
    const std::size_t cross = value.find('x');
    const auto width = parseNumber(value.substr(0, cross), narrowestWindow, longestWindowSide);
    // Without an x, cross is npos and cross + 1 wraps to 0, so both numbers are read from the
    // whole value. The test for npos below then refuses it.
    const auto height = parseNumber(value.substr(cross + 1), lowestWindow, longestWindowSide);
    if (cross == value.npos || !width || !height) return "give a size from 480x320 to 8192x8192, such as 1280x720";
    line.window = {static_cast<float>(*width), static_cast<float>(*height)};
    return {};
}

std::string takeServer(CommandLine& line, std::string_view value) {
    const std::size_t colon = value.find(':');
    // The value is split at its first colon. A host alone gets the usual port, host:7000 gets
    // 7000, and host: is refused because no digits follow. A second colon would fall among the
    // digits and be refused.
    const auto port = colon == value.npos ? gameServerPort : parseNumber(value.substr(colon + 1), 1, highestPort);
    if (value.empty() || colon == 0 || !port) return "give HOST or HOST:PORT, with a port from 1 to 65535";
    line.settings.serverHost = value.substr(0, colon);
    line.settings.serverPort = static_cast<std::uint16_t>(*port);
    // Otherwise play would start the embedded server and put its port over this one.
    line.runsOwnServer = false;
    return {};
}

std::string takePacketKey(CommandLine& line, std::string_view value) {
    const std::optional<PacketKey> key = parsePacketKey(value);
    if (!key) return "give 32 hexadecimal digits";
    line.settings.packetKey = *key;
    return {};
}

std::string takePrivacyHost(CommandLine& line, std::string_view value) {
    if (!value.starts_with("https://") && !value.starts_with("http://")) return "give https:// or http:// and a host";
    if (value.ends_with('/')) value.remove_suffix(1);
    line.settings.privacyHost = value;
    return {};
}

std::string takeDataFolder(CommandLine& line, std::string_view value) {
    if (value.empty()) return "give a folder";
    line.settings.saveFolder = value;
    return {};
}

void addOptions(CLI::App& app, CommandLine& line) {
    using Taker = std::string (*)(CommandLine&, std::string_view);
    const auto add = [&](const char* name, const char* valueName, Taker take, const std::string& help) {
        // Holds line by reference, so line has to outlive the parsing. The name and the function
        // are copied.
        const auto store = [&line, name, take](const std::string& value) {
            const std::string fault = take(line, value);
            if (!fault.empty()) throw CLI::ValidationError(name, fault);
        };
        return app.add_option_function<std::string>(name, store, help)->type_name(valueName);
    };

    app.set_version_flag("--version", "Vorthane " VORTHANE_VERSION);
    add("--data-dir", "DIR", takeDataFolder, "Where saves are kept (" + line.settings.saveFolder + ")");
    add("--window", "WxH", takeWindow, "The window's size (1280x720)");
    add("--server", "HOST[:PORT]", takeServer, "An account server to use instead of the built-in one");
    // When the option is absent, CLI11 takes the value from this environment variable, and it
    // passes through the same check.
    add("--packet-key", "HEX", takePacketKey, "That server's packet key")->envname("VORTHANE_PACKET_KEY");
    add("--privacy-host", "URL", takePrivacyHost, "The site that has the privacy policy");
    app.add_flag("--verbose", line.verbose, "Print the developers' log");
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    CommandLine line;
    // Set before addOptions, which writes this folder into the help text. It stays in force when
    // no other folder is given.
    line.settings.saveFolder = defaultDataFolder();

    CLI::App app("Vorthane: thirty floors down, and the hold remembers.", "vorthane");
    addOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for the help and the version, with status 0, so exitStatus is set in
        // those cases as well.
        line.exitStatus = app.exit(error, out, errors);
    }
    return line;
}

}  // namespace vorthane
