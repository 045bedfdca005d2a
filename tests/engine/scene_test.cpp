#include "engine/action/actions.h"
#include "engine/render/draw_list.h"
#include "engine/scene/sprite.h"
#include "engine/scene_fixture.h"

namespace vorthane::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

DrawList drawn() {
    DrawList list;
    director().draw(list);
    return list;
}

TEST_F(SceneTest, ANodeScalesAndTurnsAboutItsAnchorAndALayerAboutItsMiddle) {
    Node& node = scene.add().setSize({100, 50}).setAnchor(1, 0).setPosition(300, 200).setScale(2).setRotation(90);
    EXPECT_THAT(node.toWorld({0, 0}), IsAt(300, 400));
    EXPECT_THAT(node.toLocal({400, 200}), IsAt(100, 50));

    scene.setScale(0.5f).setPosition(10, 0);
    EXPECT_THAT(scene.toWorld({0, 0}), IsAt(330, 180));
}

TEST_F(SceneTest, DrawsByZOrderThenByArrivalWithNegativeChildrenBehindTheParent) {
    const auto add = [](Node& parent, std::uint8_t mark, int z) -> Node& {
        return parent.add<ColorLayer>(Color{mark, 0, 0}).setZOrder(z);
    };
    const auto marks = [] {
        const DrawList list = drawn();
        std::vector<int> order;
        for (const Quad& quad : list.quads()) order.push_back(quad[0].color.r);
        return order;
    };
    Node& parent = add(scene, 1, 0);
    Node& first = add(parent, 2, 5);
    add(parent, 3, 0);
    add(parent, 4, -1);
    EXPECT_THAT(marks(), ElementsAre(4, 1, 3, 2));
    first.setZOrder(0);
    EXPECT_THAT(marks(), ElementsAre(4, 1, 2, 3));
}

TEST_F(SceneTest, OpacityReachesChildrenOnlyWhenCascading) {
    Node& parent = scene.add().setOpacity(51);
    parent.add<ColorLayer>(white);
    EXPECT_EQ(drawn().quads().at(0)[0].color.a, 255);
    parent.setCascading(true);
    EXPECT_EQ(drawn().quads().at(0)[0].color.a, 51);
}

TEST_F(SceneTest, SpritesOfOneTextureShareABatchAndThoseOffScreenAreSkipped) {
    addFrame("a.png", {20, 20});
    for (const float x : {-11.f, -9.f, 600.f, 1289.f, 1291.f}) scene.add<Sprite>("a.png").setPosition(x, 100);
    EXPECT_EQ(drawn().quads().size(), 3u);
    EXPECT_EQ(drawn().batches().size(), 1u);
}

/// A frame starts from black: what adds no colour changes a pixel only where something lies under it already.
TEST_F(SceneTest, AQuadThatAddsNoColourIsLeftOutWhereNothingLiesUnderIt) {
    addFrame("a.png", {20, 20});
    const auto place = [&](float x, Color color) -> Sprite& {
        Sprite& sprite = scene.add<Sprite>("a.png");
        sprite.setPosition(x, 100).setColor(color);
        return sprite;
    };
    place(100, black);
    place(110, black);
    place(300, white).setOpacity(128);
    place(310, black).setBlendMode(BlendMode::Multiply);
    place(500, black).setShader("gray.vsh", "gray.fsh");
    place(700, black).setOpacity(0);

    const DrawList list = drawn();
    std::vector<float> leftEdges;
    for (const Quad& quad : list.quads()) leftEdges.push_back(quad[0].position.x);
    EXPECT_THAT(leftEdges, ElementsAre(290, 300, 490));
}

TEST_F(SceneTest, ASpriteJoinsAnEarlierBatchOfItsTextureOnlyPastWhatCannotOverlapIt) {
    addFrame("a.png", {20, 20});
    addFrame("b.png", {20, 20});
    // Across the screen, then one over another from the last on.
    const std::pair<const char*, float> sprites[] = {{"a.png", 100}, {"b.png", 200}, {"a.png", 300},
                                                     {"b.png", 310}, {"a.png", 320}, {"b.png", 345}};
    for (const auto& [frame, x] : sprites) scene.add<Sprite>(frame).setPosition(x, 100);

    const DrawList list = drawn();
    std::vector<std::pair<std::size_t, float>> batchOfEachLeftEdge;
    for (std::size_t batch = 0; batch < list.batches().size(); ++batch) {
        const DrawList::Batch& each = list.batches()[batch];
        for (std::size_t quad = each.firstQuad; quad < each.firstQuad + each.quadCount; ++quad) {
            batchOfEachLeftEdge.emplace_back(batch, list.quads()[quad][0].position.x);
        }
    }
    EXPECT_THAT(batchOfEachLeftEdge, ElementsAre(std::pair{0, 90}, std::pair{0, 290}, std::pair{1, 190},
                                                 std::pair{1, 300}, std::pair{1, 335}, std::pair{2, 310}));
}

TEST_F(SceneTest, HandlesClearOnRemovalButSurviveDetaching) {
    Node& parent = scene.add();
    const Handle<Node> child = parent.add();
    child->after(0.1f, note('a'));

    std::unique_ptr<Node> detached = parent.detach();
    director().advance(1);
    EXPECT_TRUE(child);
    EXPECT_EQ(heard, "");
    scene.addChild(std::move(detached));
    director().advance(0.1f);
    EXPECT_EQ(heard, "a");

    parent.removeFromParent();
    EXPECT_FALSE(child);
    EXPECT_FALSE(Handle<Node>(parent));
}

TEST_F(SceneTest, FindsByPathAndTypeAndReportsWhatHadToBeThere) {
    Node& icon = scene.add().setName("panel").add<Sprite>().setName("icon");
    EXPECT_EQ(scene.find<Sprite>("panel/icon"), &icon);
    EXPECT_EQ(scene.search("icon"), &icon);
    EXPECT_EQ(scene.find("icon"), nullptr);
    EXPECT_EQ(scene.find<Sprite>("panel"), nullptr);

    EXPECT_FALSE(scene.get<Sprite>("panel/badge").isShown());
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("panel/badge")));
}

TEST_F(SceneTest, SheetsGiveSizesWithoutDecodingAndFaultsAreReported) {
    Assets& assets = director().assets();
    assets.addFile("page.png", "never decoded");
    assets.addFile("good.plist", R"({"pages": [{"image": "page.png", "size": [100, 100], "frames":
        {"coin.png": {"rect": [10, 20, 30, 40], "size": [50, 60], "bounds": [5, 6, 30, 40]}}}]})");
    assets.addFile("bad.plist", R"({"pages": [{"image": 4}]})");
    director().frames().addSheet("good.plist");
    EXPECT_EQ(scene.add<Sprite>("coin.png").setAnchor(0, 0).size(), (Size{50, 60}));
    const Vertex bottomLeft = drawn().quads().at(0)[0];
    EXPECT_THAT(bottomLeft.position, IsAt(5, 6));
    EXPECT_THAT(bottomLeft.uv, IsAt(0.1, 0.6));

    director().frames().addSheet("bad.plist");
    director().frames().addSheet("absent.plist");
    scene.add<Sprite>("absent.png");
    EXPECT_THAT(problems.take(),
                ElementsAre(HasSubstr("bad.plist"), HasSubstr("absent.plist"), HasSubstr("absent.png")));
}

using ActionTest = SceneTest;

TEST_F(ActionTest, EveryStepHappensOnceAndInOrderWhateverTheFrameLength) {
    for (const float frame : {0.001f, 1.f / 30, 10.f}) {
        heard.clear();
        Node& node = scene.add();
        node.run(note('a'), act::repeat(3, act::sequence(act::moveBy(0.01f, {1, 0}), note('b'))),
                 act::easeOut(act::sequence(act::spawn(act::fadeOut(0.2f), note('c')), note('d')), 5),
                 act::moveBy(0, {0, 7}), note('e'));
        while (node.hasActions()) director().step(frame);
        EXPECT_EQ(heard, "abbbcde");
        EXPECT_THAT(node.position(), IsAt(3, 7));
        EXPECT_EQ(node.opacity(), 0);
    }
}

TEST_F(ActionTest, EndsOnItsFrameAndWhatItStartsWaitsForTheNext) {
    scene.after(0.1f, [this] { scene.after(0.001f, note('a')); });
    director().advance(0.1f);
    EXPECT_EQ(heard, "");
    director().step();
    EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, ACallBackMayStopItsActionOrRemoveItsNode) {
    constexpr int tag = 7;
    const auto stopAndRestart = [this] {
        scene.stopActions(tag);
        EXPECT_FALSE(scene.hasActions());
        scene.runTagged(tag, note('a'));
    };
    scene.runTagged(tag, act::forever(act::delay(0.1f), stopAndRestart, note('x')));
    Node& parent = scene.add();
    Node& child = parent.add();
    child.run([&parent] { parent.removeFromParent(); }, note('y'));
    child.run(note('z'));

    director().step(5);
    director().step(5);
    EXPECT_EQ(heard, "a");
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(ActionTest, ForeverKeepsTimeAndNeverHangsOnAnInstantBody) {
    scene.run(act::forever(act::moveBy(0.25f, {1, 0})));
    scene.run(act::forever(note('a')));
    director().step(10.125f);
    EXPECT_THAT(scene.position(), IsAt(40.5, 0));
    EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, CurvesAndEasingBendTheWayThere) {
    Node& thrown = scene.add().setPosition(100, 0);
    thrown.run(act::bezierTo(1, {100, 80}, {200, 80}, {200, 0}));
    Node& eased = scene.add();
    eased.run(act::easeIn(act::moveTo(1, {100, 0}), 2));
    director().step(0.5f);
    EXPECT_THAT(thrown.position(), IsAt(150, 60));
    EXPECT_THAT(eased.position(), IsAt(25, 0));
}

}  // namespace
}  // namespace vorthane::engine
