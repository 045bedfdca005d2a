// Each value of a sound asset is swapped in turn for each of a list of wrong ones. Whatever the engine makes of the
// result has to load, play and draw: a crash, a hang or a sanitizer's complaint is the failure.

#include <regex>

#include "engine/layout/layout.h"
#include "engine/particle/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/sprite.h"
#include "engine/scene_fixture.h"
#include "engine/skeleton/skeleton_animation.h"

namespace vorthane::engine {
namespace {

// Each test hands playEveryDamage a sound asset and a function that loads a file and adds the
// result to the scene. The scene and the recorder of problems come from SceneTest.
class DamagedAssetTest : public SceneTest {
protected:
    // The one picture that the assets below name; without it even the sound ones would lack their
    // frame.
    DamagedAssetTest() { addFrame("dot.png", {8, 8}); }

    void playEveryDamage(const std::string& sound, const std::function<void(const std::string& file)>& show) {
        // The undamaged asset has to play without a problem first, or the damaged ones would show
        // nothing about the damage.
        play(sound, show);
        ASSERT_THAT(problems.take(), testing::IsEmpty());

        // Matches numbers, true, and strings that a comma or a closing bracket follows. A key is
        // followed by a colon and so is left alone: in "name": "a", only "a" is swapped.
        const std::regex value(R"(-?[0-9.]+|true|"[^"]*"(?=[,\]}]))");
        for (std::sregex_iterator match(sound.begin(), sound.end(), value), end; match != end; ++match) {
            // Among them are zero and negative values, wrong types, a number just above zero, and
            // 1e39, which fits a double but is too large for a float.
            for (const char* wrong : {"0", "-1", "1e-30", "999999", "-999999", "1e39", "null", "[]", "{}", R"("?")"}) {
                // Works on a fresh copy, so just one value is wrong at a time: "size": 40 becomes
                // "size": null while all else stays sound.
                play(std::string(sound).replace(match->position(), match->length(), wrong), show);
            }
        }
        // Complaints about damaged values are allowed and differ from value to value, so they are
        // dropped here, before the next check looks for its own.
        problems.take();

        constexpr std::size_t depth = 100'000;
        // A parser that calls itself for each bracket without a limit would run out of stack here.
        // The file has to be turned down as malformed instead.
        play(R"({"size": )" + std::string(depth, '[') + std::string(depth, ']') + "}", show);
        EXPECT_THAT(problems.take(), testing::Contains(testing::HasSubstr("malformed")));
    }

private:
    void play(const std::string& content, const std::function<void(const std::string& file)>& show) {
        // Each content gets a new name, asset1, asset2 and so on, so that nothing kept under an
        // earlier name can stand in for it.
        const std::string file = "asset" + std::to_string(++count_);
        director().assets().addFile(file, content);
        show(file);
        // Three steps of 0.4 come to 1.2, past the skeleton animation's duration of 1 and its keys
        // at 0.5 and 0.9.
        for (int frame = 0; frame < 3; ++frame) {
            director().step(0.4f);
            director().draw(list_);
        }
        // Takes down what show has added, so the next asset plays alone.
        scene.removeAllChildren();
    }

    int count_ = 0;
    DrawList list_;
};

TEST_F(DamagedAssetTest, Layout) {
    // Only values that are written here get damaged, so a property of layouts is covered once it
    // has a value in this text.
    const std::string layout = R"({"size": [200, 200], "children": [
      {"name": "a", "sprite": "dot.png", "size": 40, "insets": 2},
      {"text": "a b", "size": [30, 30], "fontSize": 20, "outline": 2, "shrink": true, "scale": 1},
      {"scroll": [50, 90], "size": 50}, {"pages": true, "size": 50, "children": [{}]},
      {"bar": "dot.png", "percent": 50}],
      "timeline": {"length": 30, "animations": {"go": [0, 30]}, "play": "go", "loop": true,
                   "tracks": [{"path": "a", "property": "opacity", "keys": [[0, 0], [30, 255, "back"]]}]}})";
    playEveryDamage(layout, [this](const std::string& file) { scene.addChild(loadLayout(file)); });
}

TEST_F(DamagedAssetTest, Skeleton) {
    const std::string skeleton = R"({"mix": 0.1, "bones": [{"name": "root", "parent": -1}, {"name": "b", "parent": 0}],
      "slots": [{"name": "s", "bone": "b", "alpha": 1}],
      "skins": [{"name": "k", "bones": [[0, 0], [9, 9]],
                 "attachments": [{"slot": "s", "name": "", "frame": "dot.png", "corner": [0, 0]}]}],
      "animations": {"go": {"duration": 1, "events": [[0.5, "hit"]], "shows": [{"target": "s", "keys": [[0.9, "-"]]}],
                            "curves": [{"channel": "alpha", "target": "s", "keys": [[0, 1, "l"], [1, 0, "b"]]}]}}})";
    // The atlas stays sound throughout; only the skeleton's own file is damaged.
    director().assets().addFile("empty.atlas", R"({"pages": []})");
    playEveryDamage(skeleton, [this](const std::string& file) {
        scene.add<SkeletonAnimation>(file, "empty.atlas").setAnimation(0, "go", true);
    });
}

TEST_F(DamagedAssetTest, Particles) {
    const std::string effect = R"({"picture": ["dot.png"], "rate": 5, "burst": 2, "duration": 3, "prewarm": true,
      "life": [1, 2], "drag": 1, "flatten": 0.5, "orbit": [9, 9], "trail": 1, "grow": [1, 2], "colour": [[9, 9, 9, 9]]})";
    playEveryDamage(effect, [this](const std::string& file) { scene.add<ParticleSystem>(file); });
}

TEST_F(DamagedAssetTest, Sheet) {
    const std::string sheet = R"({"pages": [{"image": "page.png", "size": [16, 16], "frames": {
      "f": {"rect": [0, 0, 8, 8], "size": [8, 8], "insets": [2, 2, 2, 2]}}}]})";
    // The page's picture is an empty file, and the sound sheet still has to play without a
    // problem.
    director().assets().addFile("page.png", "");
    playEveryDamage(sheet, [this](const std::string& file) {
        // A damaged sheet may give no frames, and then nothing is added. Stretching the 8 by 8
        // frame to 30 by 30 brings its insets into play.
        for (const auto& [name, frame] : readSheet(director().assets(), file))
            scene.add<Sprite>(frame).stretchTo({30, 30});
    });
}

}  // namespace
}  // namespace vorthane::engine
