/*
 * Tests the popup stack by the order of its callbacks, and then the display scale, the rich text
 * tags and the icon holders. For the stack, noting windows and a noting manager write into one
 * shared log, which a test empties between steps to see only what the last step caused. The stack
 * tests use a bare scene without the game, while the label and icon tests create a game driver
 * first.
 */
#include "play/game_driver.h"
#include "state/text_data_manager.h"
#include "text/common.h"
#include "ui/popup/rich_text_markup.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Records each callback as its name and a word, such as \"A appeared\", and does nothing else. A
// back key is therefore noted but does not close the window.
class NotingWindow : public PopupWindow {
public:
    NotingWindow(std::string name, bool modal, Calls& calls) : modal_(modal), calls_(calls) {
        setName(std::move(name));
    }

    bool isModal() const override { return modal_; }
    void setEnabled(bool enabled) override { note(enabled ? "on" : "off"); }
    void appeared() override { note("appeared"); }
    void disappeared() override { note("covered"); }
    void afterOpenAnimation() override { note("open"); }
    void afterCloseAnimation() override { note("closed"); }
    void onSystemBackKey() override { note("back"); }

private:
    void note(const std::string& what) { calls_.push_back(name() + " " + what); }

    bool modal_;
    // Refers to the manager's log, so the entries of all windows and of the manager stand in the
    // order in which they happened.
    Calls& calls_;
};

class NotingManager : public PopupManager {
public:
    void open(std::string name, bool modal, bool animate = false) {
        openPopup(std::make_unique<NotingWindow>(std::move(name), modal, calls_), animate);
    }
    void openFrom(engine::Vec2 origin) { openPopup(std::make_unique<NotingWindow>("O", true, calls_), true, origin); }
    // Empties the log as it returns it, so the next expectation starts from nothing.
    Calls takeCalls() { return std::exchange(calls_, {}); }

private:
    void onNeedDisableMainmenu() override { calls_.emplace_back("map off"); }
    void onNeedEnableMainmenu() override { calls_.emplace_back("map on"); }

    Calls calls_;
};

struct PopupStack : testing::Test {
    // The director owns the scene, so destroying it gives the next test a fresh stack.
    ~PopupStack() override { engine::Director::destroyInstance(); }

    NotingManager& stack = engine::director().runScene(std::make_unique<NotingManager>());
};

TEST_F(PopupStack, AModalWindowDisablesWhatLiesBelowItDownToTheLastModalOne) {
    stack.open("A", true);
    EXPECT_THAT(stack.takeCalls(), ElementsAre("map off", "A appeared", "A open"));
    stack.open("B", false);
    EXPECT_THAT(stack.takeCalls(), ElementsAre("A covered", "B appeared", "B open"));
    stack.open("C", true);
    // The disabling goes down from B and stops at A, which is modal. What lies under A was already
    // off, so there is no second \"map off\".
    EXPECT_THAT(stack.takeCalls(), ElementsAre("B off", "A off", "B covered", "C appeared", "C open"));

    stack.onSystemBackKey();
    stack.closePopup(false);
    // The windows below are enabled again before C is turned off and closed, and B appears last.
    EXPECT_THAT(stack.takeCalls(), ElementsAre("C back", "B on", "A on", "C off", "C closed", "B appeared"));
    stack.closePopup(false);
    stack.takeCalls();
    stack.closePopup(false);
    // The stack is empty by now, and closing once more adds nothing to the log.
    stack.closePopup(false);
    EXPECT_THAT(stack.takeCalls(), ElementsAre("map on", "A off", "A closed"));
}

TEST_F(PopupStack, AWindowClosedWhileItOpensLeavesTheStackAtOnceAndTheSceneLater) {
    stack.open("A", true);
    stack.open("B", true, true);
    engine::director().step();
    stack.closePopup();
    // B leaves the count at once, but its closing animation still has to run before it is reported
    // closed and A appears.
    EXPECT_EQ(stack.popupCount(), 1);
    stack.takeCalls();

    engine::director().advance(0.5F);
    EXPECT_THAT(stack.takeCalls(), ElementsAre("B closed", "A appeared"));
    EXPECT_EQ(stack.find("B"), nullptr);
}

TEST_F(PopupStack, AFullStackRefusesAnotherWindowWithoutAWordToTheOthers) {
    for (int i = 0; i < PopupManager::maxPopupDepth; ++i) stack.open("A", true);
    stack.takeCalls();
    stack.open("B", true);
    EXPECT_EQ(stack.popupCount(), PopupManager::maxPopupDepth);
    // Not even \"A covered\" is logged, so the refusal happens before any window is told.
    EXPECT_THAT(stack.takeCalls(), ElementsAre());
}

TEST_F(PopupStack, AWindowGrowsOutOfItsOriginAndShrinksBackIntoIt) {
    const engine::Vec2 origin{120, 80};
    stack.openFrom(origin);
    const engine::Node& window = *stack.topPopup();
    EXPECT_EQ(window.position(), origin);
    EXPECT_LT(window.scale().x, 1);

    engine::director().advance(1);
    EXPECT_EQ(window.position(), engine::Vec2{});
    EXPECT_EQ(window.scale().x, 1);
    stack.closePopup();
    // So soon after the closing starts, the window is still in the scene and the reference still
    // holds. It lies between its resting place at 0 and the origin at 120.
    engine::director().advance(0.1F);
    EXPECT_GT(window.position().x, 0);
    EXPECT_LT(window.scale().x, 1);
}

TEST(DisplayContext, TheScaleFollowsTheWindow) {
    // Both windows that are 1080 high get 1.6875 whatever their width, since 1080 / 1.6875 = 640.
    // In the same way 480 / 0.75 = 640.
    const std::pair<engine::Size, float> cases[]{
        {{2560, 1600}, 2}, {{2400, 1080}, 1.6875F}, {{1920, 1080}, 1.6875F}, {{1280, 720}, 1},
        {{1024, 768}, 1},  {{800, 480}, 0.75F},     {{2732, 2048}, 2.846F}};
    for (const auto& [window, scale] : cases)
        EXPECT_NEAR(DisplayContext::forWindow(window).scale, scale, 0.001) << window.width;
    // 1920 / 1.6875 is about 1137.8, and a margin of 88.9 on either side leaves 960.
    EXPECT_NEAR(DisplayContext::forWindow({1920, 1080}).sideMargin(), 88.9, 0.1);
}

TEST(RichTextMarkup, StylesLastUntilTheNextTagAndBadTagsDoNoHarm) {
    const auto runs = parseRichText("one<CF3f300G1><S30>two<N><X><>three<B15>a < b", {.fontSize = 20});
    // The runs are \"one\", \"two\", a gap, \"three\", another gap and \"a < b\". The tags <X> and
    // <> add none.
    ASSERT_EQ(runs.size(), 6U);
    EXPECT_EQ(runs[0].fontSize, 20);
    EXPECT_EQ(runs[0].color, engine::Rgba{});
    EXPECT_EQ(runs[2].gapHeight, 1);
    EXPECT_EQ(runs[3].text, "three");
    EXPECT_EQ(runs[3].fontSize, 30);
    // F3 is 243 in hexadecimal, in either case of the letters. Colour and size were set before
    // \"two\" and still hold after the gap.
    EXPECT_EQ(runs[3].color, (engine::Rgba{243, 243, 0, 1}));
    EXPECT_EQ(runs[4].gapHeight, 30);
    EXPECT_EQ(runs[5].text, "a < b");
    EXPECT_TRUE(parseRichText("<C1>", {}).empty());
}

TEST(RichTextMarkup, ALabelCanBeRefilledAndShrinksItsTextToFit) {
    const GameDriver game;
    engine::Node card;
    card.add<engine::Label>("", 20).setName("words").setColor(colors::gold);
    card.get<engine::Label>("words").setBox({200, 40});

    // Three lines at size 20 take about 60, so they fit a height of 40 only if the text is made
    // smaller.
    EXPECT_LE(convert2RichTextAndSetText(card, "words", "one<N>two<N>three").textSize().height, 40);
    const engine::RichText& refilled = convert2RichTextAndSetText(card, "words", "four");
    // The second text takes the place of the first and keeps the gold of the original label.
    EXPECT_EQ(card.children().size(), 1U);
    EXPECT_EQ(refilled.plainText(), "four");
    EXPECT_EQ(refilled.runs().front().color.rgb(), colors::gold);
}

TEST(ImageHolders, ASkeletonIconIsCentredInItsHolderInPlaceOfTheLast) {
    const GameDriver game;
    engine::Node card;
    card.add<engine::Node>().setName("frame");

    // Without a holder of that name the result is null, and nothing is added to the card.
    EXPECT_EQ(findImageViewAndAddSpine(card, "missing", createSpineIcon(ItemType::Gold)), nullptr);
    findImageViewAndAddSpine(card, "frame", createSpineIcon(ItemType::Gold));
    findImageViewAndAddSpine(card, "frame", createSpineIcon(ItemType::Gold));
    const engine::Node& frame = card.get("frame");
    ASSERT_EQ(frame.children().size(), 1U);
    EXPECT_EQ(frame.children()[0]->name(), "icon");
    EXPECT_EQ(frame.children()[0]->position(), frame.centre());
}

}  // namespace
}  // namespace vorthane
