/*
 * Writes small source files for pictures, rigs, particle effects and layouts into a temporary
 * folder, compiles them, and looks at the result through the engine. The fixture compiles into the
 * same output and cache folders however often a test asks, so a test can change its sources and
 * see what a second run writes, deletes or refuses. After a successful compile the Director is a
 * new one that reads the output folder, and frames and pixels are looked up there. Sources with a
 * mistake in them are judged by the text of the exception.
 */
#include <gmock/gmock.h>

#include "assets/content_compiler.h"
#include "assets/preview/preview.h"
#include "assets/source.h"
#include "engine/desktop/offscreen.h"
#include "engine/particle/particle_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/files.h"
#include "support/settings.h"

namespace vorthane::assets {
namespace {

using namespace engine;
using testing::HasSubstr;

class ContentCompilerTest : public testing::Test {
protected:
    // These are the only material names that the pictures below can fill with. Steel has two
    // colours, so a fill such as steel:50 picks a shade between them.
    ContentCompilerTest() { write("art/palette.txt", "ink #000\nred #f00\nblue #00f\nsteel #fff #000"); }
    // The body of a destructor runs before the members are destroyed, so the engine is gone before
    // the folder it reads from.
    ~ContentCompilerTest() override { Director::destroyInstance(); }

    void write(const std::string& file, const std::string& text) { writeFile(folder.pathOf("content/" + file), text); }
    void draw(const std::string& pictures) { write("art/a.svg", R"(<svg sheet="s" ink="0">)" + pictures + "</svg>"); }

    /// Compiles, points a fresh engine at the result, and answers how many files were written.
    std::size_t compile() {
        Build build({folder.pathOf("content"), folder.pathOf("out"), folder.pathOf("cache"), {}});
        compileContent(build);
        const std::size_t written = build.finish();
        // The Director of an earlier compile would still hold the frames of that run, so it goes
        // before the new output folder is set. Anything that a test sets on the Director has to be
        // set after this.
        Director::destroyInstance();
        director().assets().setFolder(folder.pathOf("out"));
        director().frames().addSheet("all_sheets.plist");
        return written;
    }

    /// The pixel that far from the top left corner of what the frame keeps.
    Rgba pixelOf(const std::string& name, int x = 0, int y = 0) {
        const FramePtr frame = director().frames().get(name);
        const auto page = Bitmap::decode(*director().assets().read(frame->texture->file()));
        // The frame's uv is a fraction of the page, so it is multiplied by the page size to find
        // the corner pixel. Negative offsets reach the border just outside the frame.
        return page->at(static_cast<int>(std::lround(frame->uv.x * static_cast<float>(page->width))) + x,
                        static_cast<int>(std::lround(frame->uv.y * static_cast<float>(page->height))) + y);
    }

    TemporaryFolder folder;
};

TEST_F(ContentCompilerTest, AFamilyIsAPartAndATable) {
    // In a row a dot keeps the default of its column, and columns left out at the end take theirs.
    // So "swapped . red=blue" is filled red and then recoloured to blue, while "cold blue" keeps
    // the swap x=x, which changes nothing.
    draw(R"(<part id="tile" fill="red" side="2"><rect width="{side * 2}" height="4" fill="$fill"/></part>
            <each of="name fill=red swap=x=x">plain; cold blue; swapped . red=blue; grey steel:50
              <picture name="tile_$name" size="4"><tile fill="$fill" recolour="$swap"/></picture>
            </each>)");
    compile();
    EXPECT_EQ(pixelOf("tile_plain.png", 3, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf("tile_cold.png"), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixelOf("tile_swapped.png"), (Rgba{0, 0, 255, 255}));
    // Halfway between the white and the black of steel is 127.5, rounded to 128.
    EXPECT_EQ(pixelOf("tile_grey.png"), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(pixelOf("tile_plain.png", -2, -2), (Rgba{255, 0, 0, 255})) << "the edge is repeated for filtering";
}

TEST_F(ContentCompilerTest, TrimmingKeepsAPictureInItsPlace) {
    draw(
        R"(<picture name="sized" size="100 50" density="2"><rect x="10" y="5" width="20" height="10" fill="red"/></picture>
            <picture name="fitted"><rect x="-4" y="-30" width="8" height="40" fill="red"/></picture>)");
    compile();
    EXPECT_EQ(director().frames().get("sized.png")->size, (Size{100, 50}));
    // Bounds count from the bottom: the rectangle ends 15 below the top of a picture 50 high, so
    // it starts at 35. One pixel of margin is half a unit at density 2, which turns 10, 35, 20, 10
    // into 9.5, 34.5, 21, 11.
    EXPECT_EQ(director().frames().get("sized.png")->bounds, (Rect{9.5f, 34.5f, 21, 11}));
    // Without a size the picture is centred on the drawing's origin. With a margin of 1 the
    // drawing reaches 31 above the origin and 11 below it, so the height is twice 31, and the kept
    // part starts at 31 - 11 = 20.
    EXPECT_EQ(director().frames().get("fitted.png")->size, (Size{10, 62}));
    EXPECT_EQ(director().frames().get("fitted.png")->bounds, (Rect{0, 20, 10, 42}));
}

TEST_F(ContentCompilerTest, HardEdgedTilesLeaveNoSeamAtAnyZoom) {
    draw(R"(<picture name="ground" size="238 158" edges="hard" trim="false">
              <path d="M119 0L238 79 119 158 0 79z" fill="red"/></picture>)");
    compile();
    constexpr Size screen{400, 300};
    // This has to follow compile(), which replaces the Director.
    director().setWindowSize(screen);
    installOffscreenRenderer();

    for (const float zoom : {0.5f, 0.63f, 0.77f, 1.f, 1.37f, 2.f}) {
        Node& map = director().runScene(std::make_unique<Node>());
        // The odd fractions keep the edges of the cells off the pixel grid, where a seam would be
        // easiest to miss.
        map.setScale(zoom).setPosition(screen.centre() + Vec2{0.31f, 0.17f});
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                // Neighbours lie half a picture apart on both axes, so the nine diamonds share
                // their edges without overlapping and the middle one is enclosed on all sides.
                map.add<Sprite>("ground.png")
                    .setPosition(static_cast<float>(x - y) * 119, static_cast<float>(x + y) * 79);
            }
        }
        const Bitmap picture = director().capture();
        int seams = 0;
        // Every pixel of the middle cell, edges and corners included, is covered by it or by a neighbour.
        for (int row = 0; row < picture.height; ++row) {
            for (int column = 0; column < picture.width; ++column) {
                // Takes the centre of the pixel back to map units, measured from the middle of the
                // screen. The small shift of the map is left out, which does no harm because
                // neighbours cover what the middle cell does not.
                const Vec2 cell =
                    (Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} - screen.centre()) / zoom;
                // The sum is 1 on the edge of the diamond, for example at (119, 0) or (59.5,
                // 39.5), and greater outside it.
                if (std::abs(cell.x) / 119 + std::abs(cell.y) / 79 > 1) continue;
                const Rgba pixel = picture.at(column, row);
                // The map is plain red, so a background or half-clear pixel showing through at an
                // edge lowers the red or raises another channel beyond this small tolerance.
                if (pixel.r < 250 || pixel.g > 5 || pixel.b > 5) ++seams;
            }
        }
        EXPECT_EQ(seams, 0) << "at zoom " << zoom;
    }
}

TEST_F(ContentCompilerTest, AFullSheetGoesOnToAnotherPage) {
    draw(R"(<repeat count="2"><picture name="p$i" size="1100" trim="false"><circle r="{9 + i}" fill="red"/></picture>
            </repeat>)");
    compile();
    // Each page is a texture file of its own, so different files mean different pages.
    EXPECT_NE(director().frames().get("p0.png")->texture->file(), director().frames().get("p1.png")->texture->file());

    // Two of these fit on a page. The pieces of one skeleton, named for it, stay together.
    draw(R"(<each of="name">a/1; b/1; a/2; b/2
              <picture name="$name" size="1000 1400" trim="false"><circle r="{9 + $row}" fill="red"/></picture>
            </each>)");
    compile();
    const auto pageOf = [](const char* name) { return director().frames().get(name)->texture->file(); };
    // The rows alternate between a and b. Filling pages two by two in that order would put a/1
    // beside b/1, and these checks would fail.
    EXPECT_EQ(pageOf("a/1.png"), pageOf("a/2.png"));
    EXPECT_EQ(pageOf("b/1.png"), pageOf("b/2.png"));
    EXPECT_NE(pageOf("a/1.png"), pageOf("b/1.png"));
}

TEST_F(ContentCompilerTest, OnlyWhatChangedIsWrittenAndWhatIsGoneIsDeleted) {
    const auto loose = [](const std::string& name, const std::string& fill) {
        return R"(<picture loose="true" size="4" name=")" + name + R"("><circle r="3" fill=")" + fill +
               "\"/></picture>";
    };
    draw(loose("a", "red") + loose("b", "red"));
    compile();
    // With the same sources, the same output and the same cache, a second run has nothing to
    // write.
    EXPECT_EQ(compile(), 0U);
    // This changes a and also drops b from the sources, so one run has to rewrite the first and
    // delete the second.
    draw(loose("a", "blue"));
    EXPECT_EQ(compile(), 2U) << "the picture and its packed form";
    EXPECT_EQ(pixelOf("a.png"), (Rgba{0, 0, 255, 255}));
    // Both forms of b are deleted, and the count of 2 above does not include those deletions.
    EXPECT_FALSE(director().assets().exists("b.png"));
    EXPECT_FALSE(director().assets().exists("b.tex"));
}

TEST_F(ContentCompilerTest, AnAssembledDrawingIsCutApartAndTurnsAboutItsPivots) {
    // A drawing point (x, y) lands at ((x - 50) * 2, (100 - y) * 2) in the skeleton: the arm turns
    // about (0, 80), and the hand sits at (40, 80).
    write("skeletons/post.rig", R"(origin 50 100; scale 2
        bone arm root 50 60; bone hand arm 70 60; slots arm
        anim wave 1  # a quarter turn clockwise and back
          arm rot .5:90; event .5:top
        anim slow 2 from wave)");
    draw(R"(<skeleton name="post" rig="post">
              <skin name="low"><rect slot="arm" x="50" y="55" width="20" height="10" fill="red"/></skin>
              <skin name="high" base="low" bones="arm 50 40" recolour="red=blue"/>
            </skeleton>)");
    compile();

    SkeletonAnimation post("post.json", "s.atlas");
    // The rectangle spans 50 to 70 across and 55 to 65 down, which becomes 0 to 40 and 70 to 90. A
    // margin of 1 on each side gives these bounds.
    EXPECT_EQ(post.figureBounds(), (Rect{-1, 69, 42, 22}));
    post.setSkin("high");
    // The skin moves the arm's pivot up to (0, 120), but the picture has to stay where it was
    // drawn.
    EXPECT_EQ(post.figureBounds(), (Rect{-1, 69, 42, 22}));
    EXPECT_EQ(pixelOf("post/high/arm.png", 5, 5), (Rgba{0, 0, 255, 255}));

    float heightAtEvent = 0;
    post.setEventListener([&](const std::string&) { heightAtEvent = post.boneTransform("hand").ty; });
    post.setAnimation(0, "slow", false);
    // The animation slow stretches wave from a length of 1 to 2, so the event at .5 comes at 1 and
    // has not fired yet.
    post.update(0.9f);
    EXPECT_EQ(heightAtEvent, 0);
    post.update(2);
    // One update jumps from 0.9 past both the event and the end, yet the listener has to see the
    // pose of the event's own moment. The hand keeps its offset of 40 from the raised pivot, so a
    // quarter turn clockwise puts it at 120 - 40 = 80. At rest it is back at 120.
    EXPECT_NEAR(heightAtEvent, 80, 0.01);
    EXPECT_NEAR(post.boneTransform("hand").ty, 120, 0.01);
}

TEST_F(ContentCompilerTest, AParticleEffectInheritsFromAnyFile) {
    draw(R"(<picture name="dot"><circle r="2" fill="red"/></picture>)");
    // The effect that inherits stands in the file whose name sorts first, so it cannot count on
    // its parent having been read before it.
    write("a.particles", "effect frost from fire\n additive off; colour blue");
    write("b.particles", "effect fire\n picture dot.png; additive; life 1 3; colour red");
    compile();
    const auto frost = ParticleEffect::load("frost.plist");
    // The life comes from fire, while the blend and colour given in frost win. Its colour replaces
    // the inherited list and is not added to it.
    EXPECT_EQ(frost->life.to, 3);
    EXPECT_EQ(frost->blend, BlendMode::Normal);
    EXPECT_THAT(frost->colors, testing::ElementsAre(Rgba{0, 0, 255, 255}));
}

TEST_F(ContentCompilerTest, ABadSourceIsNamedWithItsLineAndTheReason) {
    // The rig is written inside the drawing without a line break, so its faults are reported in
    // a.svg on the same line as the skeleton.
    const auto rigged = [](const std::string& rig) { return "<skeleton name=\"k\"><rig>" + rig + "</rig></skeleton>"; };
    const std::pair<std::string, std::string> cases[] = {
        {R"(<picture name="p"><g></picture>)", "<g> of line 2 is still open"},
        {R"(<picture name="p"><rect fill="stele"/></picture>)", "there is no material 'stele'"},
        {R"(<picture name="p"><swrod/></picture>)", "<swrod> is neither"},
        {R"(<picture name="p"><rect filter="haze"/></picture>)", "nothing has the id 'haze'"},
        {R"(<picture name="p"><rect x="{1 / 0}"/></picture>)", "cannot work out"},
        {R"(<picture name="$who"/>)", "there is no variable 'who'"},
        {R"(<picture name="p" sise="4"/>)", "a picture has no setting 'sise'"},
        {R"(<picture name="p"/><picture name="p"/>)", "p.png is also drawn"},
        {R"(<part id="echo"><echo/></part><echo/>)", "the part 'echo' calls itself"},
        {R"(<each of="a b">1<picture name="p"/></each>)", "the row '1' has no 'b'"},
        {R"(<skeleton name="k"><rect slot="wing"/></skeleton>)", "the rig has no slot 'wing'"},
        {rigged("anim a 1; wing rot 5"), "there is no bone 'wing'"},
        {rigged("anim a 1; event 2:late"), "the time 2 lies outside"},
        {rigged("anim a 1; root x .5:1 .2:1"), "the key '.2:1' is out of order"},
        {rigged("slot s root picture=gone.png"), "there is no picture 'gone.png'"},
    };
    for (const auto& [source, reason] : cases) {
        draw("\n" + source);
        EXPECT_THAT([&] { compile(); }, testing::ThrowsMessage<SourceError>(HasSubstr("a.svg:2: " + reason)));
    }

    // The last drawing was a faulty one and would stop every compile below. This one is valid, and
    // supplies the picture that the effects use.
    draw(R"(<picture name="dot"><circle r="2" fill="red"/></picture>)");
    const std::pair<std::string, std::string> effects[] = {
        {"effect a\n picture dot.png; lif 1", "a.particles:2: an effect has no property 'lif'"},
        {"effect a\n picture gone.png", "a.particles:2: there is no picture 'gone.png'"},
        {"effect a\n picture dot.png; life 1 2 3", "a.particles:2: wrong number of values"},
        {"effect a\n picture dot.png; colour reed", "a.particles:2: there is no material 'reed'"},
        {"effect a from b\n picture dot.png", "a.particles:1: there is no effect 'b'"},
        {"effect a from a", "a.particles:1: the effect is made from itself"},
        {"effect a\n life 1", "a.particles:1: 'a' has no picture"},
    };
    for (const auto& [source, reason] : effects) {
        write("a.particles", source);
        EXPECT_THAT([&] { compile(); }, testing::ThrowsMessage<SourceError>(HasSubstr(reason)));
    }

    // Again a valid source takes the place of the last faulty one, and the layouts can refer to
    // its effect.
    write("a.particles", "effect spark\n picture dot.png");
    const std::pair<std::string, std::string> layouts[] = {
        {R"({"sprite": "", "children": [{"particles": "spark.plist"}, {"button": "dot.png"}]})", ""},
        {R"({"children": [{"sprite": "dot"}]})", R"(there is no picture "dot")"},
        {R"({"button": "dot.png", "pressed": "gone.png"})", R"(there is no picture "gone.png")"},
        {R"({"sprite": "dot.png", "keys": {"sprite": [[0, ""], [5, "gone.png"]]}})",
         R"(there is no picture "gone.png")"},
        {R"({"particles": "sparks.plist"})", R"(there is no effect "sparks.plist")"},
    };
    for (const auto& [layout, reason] : layouts) {
        write("layouts/a.json", R"({"layouts": {"x": )" + layout + "}}");
        // A case without a reason is one that has to compile.
        if (reason.empty()) {
            EXPECT_NO_THROW(compile());
        } else {
            // Layout faults name the file and the layout, x, instead of a line.
            EXPECT_THAT([&] { compile(); }, testing::ThrowsMessage<std::runtime_error>(
                                                testing::AllOf(HasSubstr("a.json: x"), HasSubstr(reason))));
        }
    }
}

TEST_F(ContentCompilerTest, APreviewDrawsASheetALayoutAndAStripThroughTheEngine) {
    write("skeletons/post.rig", "origin 50 100; scale 2\nbone arm root 50 60; slots arm\nanim wave 1\n  arm rot .5:90");
    draw(R"(<picture name="dot" size="40"><rect width="40" height="40" fill="red"/></picture>
            <skeleton name="post" rig="post"><rect slot="arm" x="50" y="55" width="40" height="20" fill="blue"/>
            </skeleton>)");
    write("layouts/a.json", R"({"layouts": {"card": {"size": [200, 100], "children": [
            {"sprite": "dot.png", "size": ["W", "H"]}]}}})");
    compile();
    // Removes the Director that compile() left pointing at the output folder, so the preview does
    // not start from its state.
    Director::destroyInstance();
    // The sources written here contain no fonts, so both are copied from the asset folder in the
    // settings.
    for (const char* font : {"body.ttf", "title.ttf"}) {
        writeFile(folder.pathOf("out/" + std::string(font)), readFile(settings().assetPath(font)));
    }

    const auto preview = [&](const std::string& subject) {
        const std::string output = folder.pathOf("preview.png");
        // Every call writes to the same output file, so the picture is decoded before the next
        // preview replaces it.
        writePreview({.subject = subject, .output = output, .assetFolder = folder.pathOf("out"), .frames = 3});
        return *Bitmap::decode(readFile(output));
    };
    const auto countOf = [](const Bitmap& picture, Rgba color) {
        return std::ranges::count_if(picture.pixels, [&](Rgba pixel) {
            // Adds up the differences of the three colour channels and ignores alpha, so slight
            // rounding still counts as the same colour.
            return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 12;
        });
    };

    const Bitmap screen = preview("card.csb");
    EXPECT_EQ(screen.width, 960);
    EXPECT_EQ(screen.height, 640);
    // The sprite takes its width and height from the card, so the dot of 40 by 40 is stretched to
    // 200 by 100. The exact count also shows that nothing else on the screen is red.
    EXPECT_EQ(countOf(screen, {255, 0, 0}), 200 * 100) << "the layout stands in the middle of the screen";
    EXPECT_EQ(screen.at(480, 320), (Rgba{255, 0, 0, 255}));

    EXPECT_GE(countOf(preview("s.plist"), {255, 0, 0}), 40 * 40);
    // The figure is drawn at half size, once at rest, once turned and once at rest again.
    EXPECT_GE(countOf(preview("post.json:wave"), {0, 0, 255}), 3 * 20 * 10 * 9 / 10);

    // An animation that the skeleton lacks has to fail with its name in the message.
    EXPECT_THAT([&] { preview("post.json:dance"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("dance")));
}

}  // namespace
}  // namespace vorthane::assets
