/*
 * Compiles layout sources written as JSON into the asset store, loads them back as nodes, and
 * checks the nodes, their timelines and the faults reported. A fault in a source is thrown by the
 * compiler, while a fault in a compiled file is only reported, and loading still gives a node. A
 * layout must be compiled before it is loaded or its timeline attached, since both look it up by
 * file name.
 */
#include "assets/layout_compiler.h"
#include "engine/layout/layout.h"
#include "engine/scene/sprite.h"
#include "engine/scene_fixture.h"
#include "engine/widget/button.h"

namespace vorthane::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public SceneTest {
protected:
    static void compile(const std::string& source) {
        const auto wordingOf = [](const std::string& name) {
            // Only "Yes" has a wording; another name after @ is a fault of the source.
            return name == "Yes" ? std::optional<std::string>("Aye") : std::nullopt;
        };
        for (auto& [name, bytes] : assets::compileLayoutSources({{"menu.json", source}}, wordingOf)) {
            director().assets().addFile(name, bytes);
        }
    }

    /// A door whose leaf slides 60 points in "open" and fades in "vanish".
    Node& addDoor() {
        // At 60 frames a second "open" takes one second, in which x goes from 10 to 70. Frames 60
        // to 70 belong to neither range.
        compile(R"({"layouts": {"door": {
            "timeline": {"animations": {"open": [0, 60], "vanish": [70, 80]}},
            "children": [{"name": "frame", "children": [
                {"name": "leaf", "keys": {"x": [[0, 10], [60, 70]], "opacity": [[70, 255], [80, 0, "out"]]}}]}]}}})");
        return scene.addChild(loadLayout("door.csb"));
    }
};

TEST_F(LayoutTest, TemplatesParametersAndRepeatsExpand) {
    addFrame("plate.png", {40, 20});
    compile(R"({
        "constants": {"gold": "#ffcc00", "margin": 10},
        "templates": {
            "large": {"fontSize": 30, "titleColor": "{gold}"},
            "key": {"params": {"word": null, "width": 80}, "button": "plate.png", "size": ["width", 20], "fontSize": 9,
                    "title": "{word}", "children": [{"name": "dot", "sprite": "plate.png"}]}},
        "layouts": {"menu": {"size": [400, 300], "children": [
            {"use": ["key", "large"], "name": "yes", "word": "@Yes", "at": ["W - margin", "H / 2"]},
            {"use": "key", "repeat": 5, "columns": 2, "step": [50, -30], "at": [0, 100], "if": "{i - 1}",
             "name": "slot{i + 1}", "word": "No. {i}", "width": "{10 * (i + 1)}"},
            {"repeat": [{"n": "left", "x": 1}, {"n": "right", "x": 2}], "name": "{n}", "at": ["x", 0]}]}}})");

    const std::unique_ptr<Node> menu = loadLayout("menu.csb");
    Button& yes = menu->get<Button>("yes");
    // The word "@Yes" is first put in for {word} and then looked up as a wording.
    EXPECT_EQ(yes.title().text(), "Aye");
    // Of the templates in "use" the later wins: 30 from large, not 9 from key.
    EXPECT_EQ(yes.title().fontSize(), 30);
    EXPECT_EQ(yes.title().color(), (Color{255, 204, 0}));
    // In a menu of 400 by 300, W - margin is 400 - 10 and H / 2 is 150.
    EXPECT_THAT(yes.position(), IsAt(390, 150));
    // With no place of its own the dot goes to the middle of its button, which has the default
    // width of 80 and a height of 20.
    EXPECT_THAT(yes.get<Sprite>("dot").position(), IsAt(40, 10));

    // For i = 1 the condition i - 1 is zero, which leaves that slot out.
    EXPECT_EQ(menu->find("slot2"), nullptr);
    // Here i = 3, in two columns the second place of the second row: 0 + 50 across and 100 - 30
    // up. The width is 10 * (3 + 1) = 40.
    EXPECT_THAT(menu->get("slot4").position(), IsAt(50, 70));
    EXPECT_EQ(menu->get("slot4").size().width, 40);
    EXPECT_EQ(menu->get<Button>("slot4").title().text(), "No. 3");
    EXPECT_THAT(menu->get("right").position(), IsAt(2, 0));
}

TEST_F(LayoutTest, AFaultySourceNamesItsFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": "#ffffff"})", "unknown property \"colour\""},
        {R"({"color": "red"})", "does not suit"},
        {R"({"text": "@No"})", "unknown text @No"},
        {R"({"sprite": "a.png", "title": "x"})", "a sprite has no \"title\""},
        {R"({"use": "absent"})", "unknown template"},
        {R"({"use": "x"})", "uses itself"},
        {R"({"children": [{"use": "x"}]})", "contains itself"},
        {R"({"children": [{"at": ["W", 0]}]})", "no \"size\""},
        {R"({"children": [{"name": "a", "repeat": 2}]})", "two children"},
        {R"({"keys": {"x": [[5, 0], [2, 0]]}})", "out of order"},
        {R"({"z": "{1 / 0}"})", "division by zero"},
        {R"({"z": )", "parse error"}};
    for (const auto& [node, fault] : cases) {
        // The node becomes the layout "x", so a node that uses "x" refers to itself.
        const std::string source = std::string(R"({"layouts": {"x": )") + node + "}}";
        EXPECT_THAT([&source] { compile(source); }, testing::ThrowsMessage<std::runtime_error>(
                                                        testing::AllOf(HasSubstr("menu.json"), HasSubstr(fault))));
    }
}

TEST_F(LayoutTest, AMalformedFileIsReportedAndGivesAnEmptyNode) {
    int count = 0;
    // The last one has a timeline on a child and not on the root; the child is dropped with the
    // rest, so the node comes back empty.
    for (const char* bytes : {"", "[1]", R"({"at": "x"})", R"({"children": [{"timeline": {"length": 1}}]})"}) {
        const std::string file = std::to_string(++count) + ".csb";
        director().assets().addFile(file, bytes);
        EXPECT_TRUE(loadLayout(file)->children().empty());
        // Exactly one report for each file, and it names the file.
        EXPECT_THAT(problems.take(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(LayoutTest, ATimelinePlaysNamedRangesAndTellsOfItsEndOnceAtAnySpeed) {
    Node& door = addDoor();
    const Node& leaf = door.get("frame/leaf");
    EXPECT_EQ(leaf.position().x, 10);

    Timeline& timeline = timelineOf(door);
    timeline.setLastFrameCall(note('z'));
    // The end of "open" starts "vanish" from within its own callback, so the timeline must allow
    // play while it is telling of an end.
    timeline.play("open", false, [&] { timeline.play("vanish", false, note('a')); });
    director().advance(0.5f);
    // Half a second is 30 of 60 frames: 10 + 60 / 2 = 40.
    EXPECT_NEAR(leaf.position().x, 40, 0.01f);
    EXPECT_TRUE(timeline.isWithin("open"));

    // At this speed one step passes about 50 frames, more than the whole of "vanish", and still no
    // end may be missed or told twice.
    timeline.setSpeed(50);
    director().advance(1);
    // The first z is the end of "open". At the end of "vanish" its own callback comes first, then
    // the last frame call.
    EXPECT_EQ(heard, "zaz");
    EXPECT_EQ(leaf.position().x, 70);
    EXPECT_EQ(leaf.opacity(), 0);
    EXPECT_FALSE(timeline.isPlaying());
}

TEST_F(LayoutTest, ClonesAnimateTheirOwnNodesAndLoop) {
    Node& door = addDoor();
    Node& copy = scene.addChild(cloneOf(door));
    timelineOf(copy).play("open", true);
    // One and a half rounds of the loop, so the leaf is halfway through its second.
    director().advance(1.5f);
    EXPECT_NEAR(copy.get("frame/leaf").position().x, 40, 0.1f);
    EXPECT_EQ(door.get("frame/leaf").position().x, 10);
}

TEST_F(LayoutTest, ATimelineRunsOnAnotherNodeAndReportsWhatItLacks) {
    // Needed only for compiling door.csb; the door itself stays still here.
    addDoor();
    Node& other = scene.add();
    const Node& leaf = other.add().setName("frame").add().setName("leaf");
    attachTimeline(other, "door.csb").holdAtEnd("open");
    EXPECT_EQ(leaf.position().x, 70);

    timelineOf(other).play("slam", false, note('a'));
    director().step();
    // A range that does not exist still calls back, so whoever waits for its end is not left
    // waiting.
    EXPECT_EQ(heard, "a");
    attachTimeline(scene.add(), "door.csb");
    // The bare node gives two reports of the same path; the leaf has two keyed properties, x and
    // opacity.
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("slam"), HasSubstr("frame/leaf"), HasSubstr("frame/leaf")));
}

}  // namespace
}  // namespace vorthane::engine
