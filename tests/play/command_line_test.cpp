/*
 * Feeds argument lists to parseCommandLine() and checks the settings, the exit status and the text
 * written to the two streams. An empty exit status means that the game should start, zero that it
 * should end in success, and any other value that an option was wrong.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/app/command_line.h"

namespace vorthane {
namespace {

using testing::HasSubstr;

// Runs the parser once and keeps its result together with both outputs.
struct Parsed {
    explicit Parsed(std::vector<const char*> arguments) {
        // The parser expects the program's name first, as in main(), so the tests list only the
        // options.
        arguments.insert(arguments.begin(), "vorthane");
        line = parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
    CommandLine line;
};

TEST(CommandLine, OptionsReachTheSettings) {
    // Without --server the program hosts its own server. A host named without a port gets the
    // default one.
    EXPECT_TRUE(Parsed({}).line.runsOwnServer);
    EXPECT_EQ(Parsed({"--server", "hold"}).line.settings.serverPort, gameServerPort);

    const Parsed all({"--data-dir", "saves", "--window", "960x640", "--server", "hold:99", "--verbose", "--packet-key",
                      "ff0102030405060708090a0b0c0d0e0f", "--privacy-host", "https://example.org/"});
    ASSERT_FALSE(all.line.exitStatus);
    EXPECT_EQ(all.line.window, (engine::Size{960, 640}));
    EXPECT_FALSE(all.line.runsOwnServer);
    EXPECT_TRUE(all.line.verbose);
    EXPECT_EQ(all.line.settings.saveFolder, "saves");
    EXPECT_EQ(all.line.settings.serverHost, "hold");
    EXPECT_EQ(all.line.settings.serverPort, 99);
    // The key is read as pairs of hex digits, so its leading ff becomes the first byte.
    EXPECT_EQ(all.line.settings.packetKey[0], 0xFF);
    // The slash at the end is dropped.
    EXPECT_EQ(all.line.settings.privacyHost, "https://example.org");
}

TEST(CommandLine, HelpAndVersionStartNoGame) {
    for (const char* option : {"--help", "--version"}) {
        const Parsed parsed({option});
        // Comparing the optional with 0 also fails when no status is set, which would mean that
        // the game starts.
        EXPECT_EQ(parsed.line.exitStatus, 0);
        EXPECT_THAT(parsed.out.str(), HasSubstr("Vorthane"));
    }
}

TEST(CommandLine, ABadOptionIsNamedAndFails) {
    // The sizes lack a height, are too small or have a third part. The ports are zero or above
    // 65535, and one address lacks its host. The rest are a short key, an unknown option and a
    // scheme that is not for the web.
    const std::pair<const char*, const char*> cases[] = {
        {"--window", "1280"},   {"--window", "10x10"}, {"--window", "800x600x2"},
        {"--server", "hold:0"}, {"--server", ":4778"}, {"--server", "hold:70000"},
        {"--packet-key", "ab"}, {"--cheat", "please"}, {"--privacy-host", "file:///etc"},
    };
    for (const auto& [option, value] : cases) {
        const Parsed parsed({option, value});
        // An unset status counts as 0 here, so a bad option that is quietly accepted fails the
        // test too.
        EXPECT_NE(parsed.line.exitStatus.value_or(0), 0) << option << ' ' << value;
        EXPECT_THAT(parsed.errors.str(), HasSubstr(option));
    }
}

}  // namespace
}  // namespace vorthane
