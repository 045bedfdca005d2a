/*
 * Draws scenes through OpenGL off screen and compares pixels read back from the capture with
 * colours worked out by hand. Most tests build a scene, capture it and probe a few points, with a
 * small tolerance for rounding. The last tests look after shortcuts in drawing: whatever is left
 * out because it is hidden, empty or unchanged, the picture must come out as if it had been drawn.
 */
#include "assets/art/bitmap.h"
#include "assets/art/texture_form.h"
#include "engine/desktop/offscreen.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/sprite.h"
#include "engine/scene_fixture.h"
#include "engine/text/label.h"
#include "engine/widget/scroll_view.h"
#include "support/files.h"

namespace vorthane::engine {
namespace {

constexpr Rgba red{255, 0, 0};
constexpr Rgba blue{0, 0, 255};
constexpr Rgba nothing{0, 0, 0};
constexpr int screenLength = 100;

MATCHER_P(IsAbout, color, "") {
    *result_listener << "it is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    // The differences of the three channels are added up, so 6 is the allowance for all together.
    // Alpha is not compared.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

/// Draws through real OpenGL, off screen.
class RenderTest : public SceneTest {
protected:
    RenderTest() {
        // One point is one pixel at this size, so the tests can use scene positions as pixel
        // positions.
        director().setWindowSize({screenLength, screenLength});
        installOffscreenRenderer();
    }

    // Scene points count up from the bottom and bitmap rows down from the top, so y = 0 reads row
    // 99.
    static Rgba pixelAt(int x, int y) { return director().capture().at(x, screenLength - 1 - y); }

    Sprite& addSquare(Rgba color) {
        // Every square uses the same name. One added earlier must keep its own colour when the
        // name is given new pixels, as the blend test needs for the square behind.
        addFrame("square.png", {screenLength, screenLength}, Bitmap::filled(1, 1, color));
        Sprite& square = scene.add<Sprite>("square.png");
        square.setAnchor(0, 0);
        return square;
    }
};

TEST_F(RenderTest, BlendModesCombineWithWhatIsBehind) {
    addSquare({200, 100, 0});
    Sprite& over = addSquare({0, 100, 200});
    over.setOpacity(128);
    // At an opacity of 128 about half of the upper colour counts. Green shows the difference: 50 +
    // 50 for Normal, 100 + 50 for Additive, and for Multiply 50 + 100 * 100 / 255 / 2, about 70.
    const std::pair<BlendMode, Rgba> cases[] = {{BlendMode::Normal, {100, 100, 100}},
                                                {BlendMode::Additive, {200, 150, 100}},
                                                {BlendMode::Multiply, {100, 70, 0}}};
    for (const auto& [blend, result] : cases) {
        over.setBlendMode(blend);
        EXPECT_THAT(pixelAt(50, 50), IsAbout(result));
    }
}

TEST_F(RenderTest, ANineSliceKeepsItsBorderAndAListClipsItsRows) {
    Bitmap pixels = Bitmap::filled(12, 12, blue);
    // The first four rows are the top of the picture.
    std::fill_n(pixels.pixels.begin(), 12 * 4, red);
    addFrame("panel.png", {12, 12}, pixels);
    ScrollView& list = scene.add<ScrollView>();
    list.setSize({60, 90}).setAnchor(0, 0);
    list.add<Sprite>("panel.png").stretchTo({90, 90}).setInsets({5, 5, 5, 5}).setAnchor(0, 0);

    // The top border keeps its 5 rows at their own size, so red reaches from 86 to 90. Stretched
    // as a whole the picture would be red from 60 up, and the probe at 84 would find red as well.
    EXPECT_THAT(pixelAt(59, 87), IsAbout(red));
    EXPECT_THAT(pixelAt(59, 84), IsAbout(blue));
    // The panel is 90 wide but the list only 60, so column 59 is the last one that shows.
    EXPECT_THAT(pixelAt(60, 84), IsAbout(nothing));
}

TEST_F(RenderTest, ShadersTakeTheirUniformsAndABrokenOneIsReported) {
    Sprite& square = addSquare(red);
    square.setShader("gray.vsh", "gray.fsh").setUniform("u_interpolate", 1.f);
    // Red weighs 0.299 in the usual sum for brightness, and 0.299 * 255 is about 76.
    EXPECT_THAT(pixelAt(50, 50), IsAbout(Rgba{76, 76, 76}));

    director().assets().addFile("broken.fsh", "void main() { nonsense }");
    square.setShader("gray.vsh", "broken.fsh");
    // A shader that fails to build costs the sprite its effect but not its place on the screen.
    EXPECT_THAT(pixelAt(50, 50), IsAbout(red));
    EXPECT_THAT(problems.take(), testing::ElementsAre(testing::HasSubstr("broken.fsh")));
}

/// Half of the way from the left of one texture to its right.
class CrossFading final : public Node {
public:
    explicit CrossFading(std::shared_ptr<const Texture> redThenBlue) {
        left_ = SpriteFrame::whole(std::move(redThenBlue), {screenLength, screenLength});
        // Set before the copy, so that both halves are 0.5 wide and only the start of the right
        // one has to be moved.
        left_.uv.width = 0.5f;
        right_ = left_;
        right_.uv.x = 0.5f;
        setShader("OverlapTexture.vsh", "OverlapTexture.fsh");
    }

protected:
    void draw(DrawList& list, const DrawState& state) override { list.addCrossFade(left_, right_, 0.5f, state); }

private:
    SpriteFrame left_;
    SpriteFrame right_;
};

TEST_F(RenderTest, ACrossFadeTakesItsShareFromTheVerticesSoThatFadesShareABatch) {
    // Two texels of each colour keep the probe clear of a seam: the middle of the screen falls at
    // 0.25 in the left half and 0.75 in the right, between two texels of one colour.
    Bitmap pixels = Bitmap::filled(4, 1, blue);
    std::fill_n(pixels.pixels.begin(), 2, red);
    const auto texture = std::make_shared<const Texture>(std::move(pixels));
    scene.add<CrossFading>(texture);
    EXPECT_THAT(pixelAt(50, 50), IsAbout(Rgba{128, 0, 128}));

    scene.add<CrossFading>(texture);
    DrawList list;
    director().draw(list);
    // The share travels with the vertices; as a uniform it would have to be set between the fades
    // and so part them.
    EXPECT_EQ(list.batches().size(), 1u);
}

/// A loose picture as the content compiler leaves it: a PNG, and beside it the packed form that is drawn.
void addLoosePicture(const std::string& name, Rgba png, std::optional<Rgba> packed) {
    assets::Bitmap picture(screenLength / 2, screenLength / 2);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y) = {png.r, png.g, png.b, png.a};
    }
    // Encoded before the loop below paints the packed colour over the same bitmap.
    director().assets().addFile(name + ".png", picture.toPng());
    if (!packed) return director().assets().addFile(name + ".tex", "VTEX damaged");
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y) = {packed->r, packed->g, packed->b, packed->a};
    }
    director().assets().addFile(name + ".tex", assets::encodeTextureForm(picture));
}

TEST_F(RenderTest, PicturesAreDrawnFromTheirPackedFormAndADamagedOneIsReported) {
    addLoosePicture("left", blue, red);
    addLoosePicture("right", red, blue);
    addLoosePicture("broken", red, std::nullopt);
    scene.add<Sprite>("left.png").setAnchor(0, 0);
    scene.add<Sprite>("right.png").setAnchor(0, 0).setPosition(50, 0);
    scene.add<Sprite>("broken.png").setAnchor(0, 0).setPosition(0, 50);

    EXPECT_THAT(pixelAt(25, 25), IsAbout(red));
    EXPECT_THAT(pixelAt(75, 25), IsAbout(blue));
    // The PNG beside the damaged form is sound and red, yet nothing is drawn: there is no falling
    // back to it.
    EXPECT_THAT(pixelAt(25, 75), IsAbout(nothing));
    EXPECT_THAT(problems.take(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

TEST_F(RenderTest, ASnapshotAndASavedCaptureComeBackUpright) {
    const TemporaryFolder folder;
    // Only the upper half of the screen is red, so a picture that came back upside down would fail
    // both probes.
    addSquare(red).setPosition(0, 50);
    ASSERT_TRUE(director().captureScreen(folder.pathOf("shot.png")));
    director().assets().setFolder(folder.path());

    // Both frames are made before the loop first runs, and so before its body clears the scene
    // that the snapshot is taken of.
    for (const FramePtr& frame : {director().snapshot(scene), director().frames().get("shot.png")}) {
        scene.removeAllChildren();
        scene.add<Sprite>(frame).setAnchor(0, 0);
        EXPECT_THAT(pixelAt(50, 75), IsAbout(red));
        EXPECT_THAT(pixelAt(50, 25), IsAbout(nothing));
    }
}

TEST_F(RenderTest, AMagnifiedLabelHasSharpEdgesAndItsOutline) {
    Label& label = scene.add<Label>("l", 10);
    label.setPosition(50, 50).setScale(8).setColor(blue.rgb());
    // Half a point of outline at a scale of 8 is 4 pixels, within the 2 to 5 allowed below.
    label.setOutline(0.5f, red);

    std::string crossed;
    for (int x = 0; x < screenLength; ++x) {
        const Rgba pixel = pixelAt(x, 50);
        crossed += pixel.r > 240 ? 'o' : pixel.b > 240 ? 'I' : pixel == nothing ? ' ' : '~';
    }
    // An edge may blur over two pixels at most, though the letter is drawn at eight times its
    // size.
    EXPECT_THAT(crossed, testing::MatchesRegex(" +~{0,2}o{2,5}~{0,2}I{6,}~{0,2}o{2,5}~{0,2} +"));
}

/// A picture that is opaque all over the screen hides what lies under it, which need not be drawn; one that lets any of
/// it through does not.
TEST_F(RenderTest, WhatLiesUnderAPictureShowsWhereverThePictureLetsItThrough) {
    // Two texels each way, 40 and 41 of 64 across, 20 and 21 down, let all through.
    Bitmap holed = Bitmap::filled(64, 64, blue);
    // At two points a texel the hole spans 66 to 70 across and 70 to 74 up, which holds the probe
    // at 67, 72. Turned over sideways it spans 30 to 34. Being two texels wide, it has a clear
    // spot even where neighbouring texels are blended.
    for (const int x : {40, 41}) {
        for (const int y : {20, 21}) holed.at(x, y) = Rgba{0, 0, 0, 0};
    }
    const auto solid = std::make_shared<const Texture>(Bitmap::filled(64, 64, blue));
    const auto withHole = std::make_shared<const Texture>(std::move(holed));
    // Over the whole screen, from -14 to 114 each way.
    const auto cover = [&](const std::shared_ptr<const Texture>& texture) -> Sprite& {
        Sprite& sprite =
            scene.add<Sprite>(std::make_shared<const SpriteFrame>(SpriteFrame::whole(texture, {128, 128})));
        sprite.setPosition(50, 50);
        return sprite;
    };
    // The point is where the cover is put to the test. Turned by 45 degrees its sides lie 64 from
    // the middle while the corner of the screen is about 69 away; moved up to 70 its lower edge
    // stands at 6, above the probe at 2.
    const std::tuple<const char*, std::function<void()>, Vec2, Rgba> cases[] = {
        {"opaque", [&] { cover(solid); }, {50, 50}, blue},
        {"turned over", [&] { cover(solid).setFlipped(true, true); }, {50, 50}, blue},
        {"faded", [&] { cover(solid).setOpacity(128); }, {50, 50}, Rgba{127, 0, 128}},
        {"added", [&] { cover(solid).setBlendMode(BlendMode::Additive); }, {50, 50}, Rgba{255, 0, 255}},
        {"turned", [&] { cover(solid).setRotation(45); }, {1, 1}, red},
        {"short of an edge", [&] { cover(solid).setPosition(50, 70); }, {50, 2}, red},
        {"with a hole", [&] { cover(withHole); }, {67, 72}, red},
        {"with a hole, turned over", [&] { cover(withHole).setFlipped(true, false); }, {32, 72}, red},
    };
    for (const auto& [look, place, point, colour] : cases) {
        scene.removeAllChildren();
        // Goes in before the cover, so that it lies underneath.
        addSquare(red);
        place();
        // What the textures hold is known to the renderer from their first frame on.
        director().capture();
        EXPECT_THAT(pixelAt(static_cast<int>(point.x), static_cast<int>(point.y)), IsAbout(colour)) << look;
    }
}

/// A large picture that holds nothing in its middle is drawn only around it, which shows whatever lies under it there.
TEST_F(RenderTest, ALargePictureChangesNothingWhereItHoldsNothingAndAllElsewhere) {
    constexpr int side = 300;
    director().setWindowSize({side, side});
    // A frame of blue, 16 texels wide, around 96 by 96 that hold nothing, or next to nothing.
    const auto framed = [](Rgba inside) {
        Bitmap pixels = Bitmap::filled(128, 128, blue);
        for (int y = 16; y < 112; ++y) {
            for (int x = 16; x < 112; ++x) pixels.at(x, y) = inside;
        }
        return std::make_shared<const Texture>(std::move(pixels));
    };
    // Takes the place of pixelAt, which counts rows for a screen of 100.
    const auto pixel = [](int x, int y) { return director().capture().at(x, side - 1 - y); };
    // A glow has colour without alpha and still adds light, so alpha alone cannot tell that a
    // texel holds nothing. The veil blends to 252, 0, 3, which differs from plain red by 6 in all,
    // just within what IsAbout allows.
    const std::tuple<const char*, Rgba, BlendMode, Rgba, Rgba> cases[] = {
        {"nothing", {0, 0, 0, 0}, BlendMode::Normal, red, blue},
        {"nothing, multiplied", {0, 0, 0, 0}, BlendMode::Multiply, red, nothing},
        {"a glow without cover", {0, 0, 200, 0}, BlendMode::Additive, Rgba{255, 0, 200}, Rgba{255, 0, 255}},
        {"a faint veil", {0, 0, 3, 3}, BlendMode::Normal, Rgba{252, 0, 3}, blue},
    };
    for (const auto& [inside, texel, blend, middle, edge] : cases) {
        scene.removeAllChildren();
        Sprite& under = addSquare(red);
        // Three times 100, to fill the larger window.
        under.setScale(3);
        Sprite& picture =
            scene.add<Sprite>(std::make_shared<const SpriteFrame>(SpriteFrame::whole(framed(texel), {256, 256})));
        // The picture reaches from 22 to 278 and its frame is 32 points wide, so 40 lies in the
        // frame and 150 in the middle.
        picture.setBlendMode(blend).setPosition(150, 150);
        // What the texture holds is known to the renderer from its first frame on.
        director().capture();
        EXPECT_THAT(pixel(150, 150), IsAbout(middle)) << inside;
        EXPECT_THAT(pixel(40, 150), IsAbout(edge)) << inside;
    }
}

/// Frame after frame on a kept picture, as the window draws, each compared with a fresh drawing of the same frame.
TEST_F(RenderTest, AKeptPictureDrawnAgainOnlyWhereFramesDifferMatchesAFreshDrawing) {
    Bitmap checks = Bitmap::filled(4, 4, blue);
    for (int i = 0; i < 4; ++i) checks.at(i, i) = red;
    // Not const, because a later frame edits its pixels. The sprites made from it share it, so the
    // edit shows in several places at once.
    const auto texture = std::make_shared<Texture>(std::move(checks));
    const auto checked = std::make_shared<const SpriteFrame>(SpriteFrame::whole(texture, {30, 30}));

    // Leaves a strip of 10 points at the top and right with no background.
    addSquare({30, 60, 90}).setScale(0.9f);
    Sprite& moving = scene.add<Sprite>(checked);
    moving.setPosition(30, 30);
    Sprite& leaving = scene.add<Sprite>(checked);
    leaving.setPosition(45, 40).setRotation(30).setOpacity(160);
    Sprite& shaded = addSquare(red);
    shaded.setScale(0.25f).setPosition(70, 10);
    shaded.setShader("gray.vsh", "gray.fsh").setUniform("u_interpolate", 1.f);
    ScrollView& window = scene.add<ScrollView>();
    window.setSize({30, 30}).setAnchor(0, 0).setPosition(5, 65);
    // At 45 points a side the sprite is larger than its window of 30, so the clip cuts it and
    // moving the window moves the cut.
    window.add<Sprite>(checked).setAnchor(0, 0).setScale(1.5f);

    // The changes add up, each made to the scene the last one left. The flag says whether the
    // canvas should report that anything was drawn. The sprite called leaving is gone after its
    // own entry, so later ones must not use it.
    const std::tuple<const char*, bool, std::function<void()>> frames[] = {
        {"the first frame", true, [] {}},
        {"the same again", false, [] {}},
        {"a sprite moved by less than a pixel", true, [&] { moving.setPosition(30.3f, 30); }},
        {"a sprite moved", true, [&] { moving.setPosition(50, 35); }},
        {"a sprite came between two", true,
         [&] { scene.add<Sprite>(checked).setBlendMode(BlendMode::Additive).setPosition(40, 60).setZOrder(0); }},
        {"a sprite went", true, [&] { leaving.removeFromParent(); }},
        {"a texture's pixels changed", true,
         [&] {
             texture->edit().at(3, 0) = Rgba{0, 255, 0};
         }},
        {"a uniform changed", true, [&] { shaded.shader()->setUniform("u_interpolate", 0.3f); }},
        {"a clip moved", true, [&] { window.setPosition(10, 60); }},
        {"nothing more", false, [] {}},
    };
    // Lives through the whole loop, since its picture from one frame is what the next is drawn
    // over.
    GlRenderer canvas(director().assets());
    for (const auto& [frame, changes, change] : frames) {
        change();
        DrawList list;
        director().draw(list);
        EXPECT_EQ(canvas.drawOnCanvas(list), changes) << frame;
        // Equal to the last bit, without the tolerance used elsewhere, so that not even a faint
        // trace of an earlier frame passes.
        EXPECT_TRUE(canvas.readCanvas().pixels == director().capture().pixels) << frame;
    }
}

}  // namespace
}  // namespace vorthane::engine
