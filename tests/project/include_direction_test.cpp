#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

namespace vorthane {
namespace {

namespace fs = std::filesystem;

using Prefixes = std::vector<std::string>;

Prefixes operator+(Prefixes a, const Prefixes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Prefixes core{"state/", "rules/", "runtime/", "text/", "support/"};
const Prefixes view = core + Prefixes{"view/", "engine/", "platform/net/", "platform/host/"};

/// What each folder may include of our own code.
const std::map<std::string, Prefixes> layers{
    {"support/", {"support/"}},
    {"engine/", {"engine/", "support/"}},
    {"state/", core},
    {"rules/", core},
    {"runtime/", core},
    {"platform/net/", core + Prefixes{"platform/net/"}},
    {"platform/host/", core + Prefixes{"platform/host/"}},
    {"server/", core + Prefixes{"server/", "platform/net/"}},
    {"view/", view},
    {"ui/", view + Prefixes{"ui/"}},
    {"platform/app/", view + Prefixes{"ui/", "server/", "platform/app/"}},
};

/// Where each outside library may appear.
const std::map<std::string, Prefixes> libraries{
    {"SDL", {"engine/render/", "engine/audio/", "engine/text/", "engine/desktop/", "platform/host/"}},
    {"GLES", {"engine/render/", "engine/desktop/"}},
    {"nlohmann", {"engine/"}},
    {"asio", {"server/"}},
    {"sqlite", {"server/"}},
    {"CLI/", {"server/", "platform/app/"}},
    {"jni", {"platform/host/", "platform/app/"}},
};

bool startsWithAny(const std::string& path, const Prefixes& prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); });
}

bool isAllowed(const std::string& file, const std::string& line) {
    const std::string directive = "#include ";
    if (!line.starts_with(directive)) return true;
    const std::string included = line.substr(directive.size() + 1);

    if (line[directive.size()] == '<') {
        return std::ranges::all_of(libraries, [&](const auto& library) {
            return !included.starts_with(library.first) || startsWithAny(file, library.second);
        });
    }
    return std::ranges::any_of(layers, [&](const auto& layer) {
        return file.starts_with(layer.first) && startsWithAny(included, layer.second);
    });
}

TEST(Includes, PointOneWay) {
    ASSERT_FALSE(isAllowed("rules/item/item.h", R"(#include "engine/scene/node.h")"));
    ASSERT_FALSE(isAllowed("ui/hud/ui_layer.cpp", "#include <SDL.h>"));

    const fs::path sources = fs::path(VORTHANE_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(sources);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) EXPECT_TRUE(isAllowed(file, line)) << file << ": " << line;
    }
}

}  // namespace
}  // namespace vorthane
