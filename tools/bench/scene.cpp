// A floor's worth of scene at its busiest, updated and batched but not rasterised. Budget: 2 ms a frame.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/action/actions.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/log.h"

namespace vorthane::engine {
namespace {

// The map gets 50 * 50 * 3 = 7,500 tile sprites, and the first 2,000 of them change colour.
constexpr int mapLength = 50;
constexpr int spritesPerCell = 3;
constexpr int fadingSprites = 2000;
constexpr int figureCount = 20;
constexpr int bonesPerFigure = 20;
constexpr Size tileSize{238, 158};

/// A JSON list in which each "#" of the pattern stands for the element's number.
std::string numbered(std::string_view pattern, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        // The opening bracket comes with element 0, so `count` has to be at least 1. The pattern
        // "[0, #]" with a count of 3 gives [[0, 0],[0, 1],[0, 2]].
        list += i == 0 ? '[' : ',';
        for (const char character : pattern) list += character == '#' ? std::to_string(i) : std::string(1, character);
    }
    return list + ']';
}

// Tiles and figures ask for these assets by name, so this has to run before either is added.
void addAssets() {
    SpriteFrame tile = SpriteFrame::whole(std::make_shared<Texture>(Bitmap::filled(1, 1, {})), tileSize);
    tile.name = "tile.png";
    director().frames().add(std::move(tile));

    const auto each = [](std::string_view pattern) { return numbered(pattern, bonesPerFigure); };
    // The curve ends on the value it starts from, so the looped animation does not jump when it
    // begins again.
    const std::string curves = each(R"({"channel": "rot", "target": "bone#",
                                        "keys": [[0, 0, "e"], [0.5, 30, "e"], [1, 0, "e"]]})");
    director().assets().addFile("figure.atlas", R"({"pages": []})");
    director().assets().addFile(
        "figure.json", R"({"bones": )" + each(R"({"name": "bone#", "parent": -1})") + R"(, "slots": )" +
                           each(R"({"name": "slot#", "bone": "bone#"})") +
                           R"(, "skins": [{"name": "plain", "attachments": [], "bones": )" + each("[0, #]") +
                           R"(}], "animations": {"idle": {"duration": 1, "shows": [], "events": [], "curves": )" +
                           curves + "}}}");
}

void addTiles(Node& map) {
    for (int i = 0; i < mapLength * mapLength * spritesPerCell; ++i) {
        const int x = i % mapLength;
        // The row wraps after 2,500 sprites, so the three sprites of a cell share one place: 1,
        // 2501 and 5001 all give x = 1, y = 0.
        const int y = i / mapLength % mapLength;
        const Vec2 place = tileSize.at(Vec2{static_cast<float>(x - y), static_cast<float>(x + y - mapLength)} / 2);
        Node& tile = map.add<Sprite>("tile.png").setPosition(place).setZOrder(static_cast<int>(-place.y));
        if (i < fadingSprites) tile.run(act::forever(act::tintTo(0.5f, black), act::tintTo(0.5f, white)));
    }
}

// The map owns the figures. The pointers are for reordering them each frame and hold only while
// the scene lives.
std::vector<Node*> addFigures(Node& map) {
    std::vector<Node*> figures;
    for (int i = 0; i < figureCount; ++i) {
        auto& figure = map.add<SkeletonAnimation>("figure.json", "figure.atlas");
        // These names must match the slots that addAssets numbers from 0 to 19.
        for (int slot = 0; slot < bonesPerFigure; ++slot) figure.setAttachment("slot" + std::to_string(slot), "tile");
        figure.setAnimation(0, "idle", true);
        figure.setPosition(static_cast<float>(i) * 60, 0);
        figure.run(act::forever(act::moveBy(1, {0, 400}), act::moveBy(1, {0, -400})));
        figures.push_back(&figure);
    }
    return figures;
}

void sceneFrame(benchmark::State& state) {
    // Set up before anything loads, so that it is there for problems with the assets too.
    ProblemRecorder problems;
    addAssets();
    Node& map = director().runScene(std::make_unique<Layer>()).setScale(0.5f);
    addTiles(map);
    const std::vector<Node*> figures = addFigures(map);

    // An error set before the loop keeps the loop from running, so a broken scene yields no
    // timing.
    for (const std::string& problem : problems.take()) state.SkipWithError(problem.c_str());

    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        director().step();
        // The step has just moved the figures up or down, so their order is renewed before
        // drawing: at y = 200 it is -200.
        for (Node* figure : figures) figure->setZOrder(static_cast<int>(-figure->position().y));
        director().draw(list);
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
    state.counters["batches"] = static_cast<double>(list.batches().size());
    // The library may call this function several times to settle on an iteration count, and each
    // call must build its scene afresh. `map` and `figures` dangle from here on.
    Director::destroyInstance();
}
BENCHMARK(sceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorthane::engine
