#include "engine/scene_fixture.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace vorthane::engine {
namespace {

using TextTest = SceneTest;

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€𝄞")), "aé€𝄞");
    EXPECT_EQ(decodeUtf8("\x80x\xE2\x82y\xC3"), U"?x?y?");
}

TEST_F(TextTest, WrapsBetweenWordsAndSplitsOnlyAWordTooLongForALine) {
    const float width = Label("moss moss").size().width;
    const std::pair<const char*, int> cases[] = {{"", 0},           {"moss moss", 1},    {"moss moss    ", 1},
                                                 {"moss mossy", 2}, {"moss\n\nmoss", 3}, {"mossmossmoss", 2}};
    for (const auto& [text, lines] : cases) {
        Label label(text);
        label.setBox({width, 0});
        EXPECT_EQ(label.lineCount(), lines) << text;
        EXPECT_LE(label.textSize().width, width + 0.01f) << text;
    }
}

TEST_F(TextTest, RichTextLinesAreAsTallAsTheirLargestRunAndGapsAddUp) {
    const float large = Label("x", 40).size().height;
    const float small = Label("x", 20).size().height;
    RichText text({.box = {500, 0}});
    text.setRuns({{"a", 20}, {"b", 40}, TextRun::gap(15), TextRun::gap(15), {"", 90}, {"c", 20}});
    EXPECT_FLOAT_EQ(text.size().height, large + 30 + small);
}

TEST_F(TextTest, AShrinkingLabelFitsItsBox) {
    Label label("The door remembers everyone who has died behind it.");
    label.setFormat({.box = {200, 50}, .shrinks = true});
    EXPECT_LE(label.textSize().height, 50);
    EXPECT_EQ(label.fontSize(), defaultFontSize);
}

TEST_F(TextTest, FaultyFontsAndCharactersAreReported) {
    director().assets().addFile("broken.ttf", "no font");
    Label("x", 20, "broken.ttf");
    Label("漢");
    EXPECT_THAT(problems.take(), testing::ElementsAre(testing::HasSubstr("broken.ttf"), testing::HasSubstr("漢")));
}

}  // namespace
}  // namespace vorthane::engine
