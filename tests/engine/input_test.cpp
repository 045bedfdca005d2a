/*
 * Sends touches, wheel turns, text and named events into a scene and reads the outcome mostly from
 * heard, to which handlers append a letter, so that one string shows who was called, how often and
 * in what order. The letters x, y and z belong to handlers that must stay silent. Widgets added
 * later lie in front, so the order of the calls that build a scene matters.
 */
#include "engine/scene_fixture.h"
#include "engine/widget/button.h"
#include "engine/widget/page_view.h"
#include "engine/widget/text_field.h"

namespace vorthane::engine {
namespace {

class InputTest : public SceneTest {
protected:
    /// A button 100 points square that notes its letter when clicked.
    static void onClick(Widget& widget, std::function<void()> handler) {
        widget.setTouchHandler([handler = std::move(handler)](Widget&, TouchPhase phase) {
            // Other phases are dropped, so a handler runs once for a touch, at its release.
            if (phase == TouchPhase::Ended) handler();
        });
    }

    Button& addButton(Node& parent, char letter, Vec2 corner = {}) {
        Button& button = parent.add<Button>();
        button.setSize({100, 100}).setAnchor(0, 0).setPosition(corner);
        onClick(button, note(letter));
        return button;
    }

    template <class View>
    View& addView() {
        View& view = scene.add<View>();
        view.setSize({200, 200}).setAnchor(0, 0);
        return view;
    }

    void drag(Vec2 from, Vec2 to) {
        events.touchBegan(from);
        // Goes in four equal moves with a frame after each: from 110 to 190 by way of 130, 150 and
        // 170.
        for (const float part : {0.25f, 0.5f, 0.75f, 1.f}) {
            events.touchMoved(mix(from, to, part));
            director().step();
        }
        events.touchEnded(to);
    }
};

TEST_F(InputTest, ATouchGoesFrontToBackUntilItIsSwallowed) {
    addButton(scene, 'x').setZOrder(-1);
    addButton(scene, 'b');
    addButton(scene, 'a').setSwallowTouches(false);
    addButton(scene, 'y').setVisible(false);
    addButton(scene, 'z', {200, 0});
    // The hidden y is passed over, a hears the tap and lets it on, and b swallows it before x. The
    // button z begins at 200, away from the tap.
    events.tap({50, 50});
    EXPECT_EQ(heard, "ab");

    scene.add<Layer>().setTouchEnabled(true);
    events.tap({50, 50});
    EXPECT_EQ(heard, "ab");
}

TEST_F(InputTest, AButtonClicksOnlyWhenEnabledAndReleasedInside) {
    addButton(scene, 'x');
    Button& button = addButton(scene, 'a');
    drag({50, 50}, {150, 50});
    events.touchBegan({50, 50});
    EXPECT_TRUE(button.isPressed());
    // Disabling the button in the middle of a touch ends its press, so the release counts for
    // nothing.
    button.setEnabled(false);
    events.touchEnded({50, 50});
    // The disabled button still keeps the tap from x behind it.
    events.tap({50, 50});
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(button.isPressed());

    button.setEnabled(true);
    drag({10, 10}, {90, 90});
    EXPECT_EQ(heard, "a");
}

TEST_F(InputTest, AHandlerMayReplaceItselfAndRemoveTheOtherClaimants) {
    addButton(scene, 'x');
    Button& button = addButton(scene, 'y');
    button.setSwallowTouches(false);
    // Forty letters are too long for the usual in-place buffer of a string, so word lies on the
    // heap. Reading it after the handler has replaced itself and its button is gone works only if
    // the running handler is kept alive until it returns.
    onClick(button, [this, &button, word = std::string(40, 'a')] {
        onClick(button, note('z'));
        scene.removeAllChildren();
        heard += word.back();
    });
    events.tap({50, 50});
    director().step();
    EXPECT_EQ(heard, "a");
}

TEST_F(InputTest, NamedEventsReachOnlyListenersStillInTheScene) {
    Node& first = scene.add();
    Node& second = scene.add();
    first.listen("gate", [&](const std::any& data) {
        heard += std::any_cast<char>(data);
        second.removeFromParent();
        // Added while "gate" is being delivered, this listener must wait for the next post;
        // hearing this one too would give "abb".
        scene.listen("gate", note('b'));
    });
    second.listen("gate", note('x'));
    scene.listen("other", note('y'));
    events.post("gate", 'a');
    first.removeFromParent();
    events.post("gate", 'c');
    EXPECT_EQ(heard, "ab");
}

TEST_F(InputTest, AListTakesDragsFromItsRowsCoastsAndStopsAtItsEnd) {
    ScrollView& list = addView<ScrollView>();
    list.setInnerSize({200, 400});
    Button& top = addButton(list, 'a', {0, 300});
    addButton(list, 'b');

    // Five points are too few for a drag, so the row still gets its click.
    drag({50, 150}, {50, 155});
    EXPECT_EQ(heard, "a");
    drag({50, 110}, {50, 190});
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(list.scroll(), IsAt(0, 80));

    // The list coasts on to its end, 400 of content less 200 of view.
    director().advance(3);
    EXPECT_THAT(list.scroll(), IsAt(0, 200));
    // The top row now lies from 300 to 400, outside the view, and must not hear a tap there.
    events.tap(top.toWorld(top.centre()));
    events.tap({50, 50});
    EXPECT_EQ(heard, "ab");

    events.wheel({50, 50}, 1);
    EXPECT_LT(list.scroll().y, 200);
    list.reveal(top);
    EXPECT_THAT(list.scroll(), IsAt(0, 0));
    list.setTouchEnabled(false);
    drag({50, 20}, {50, 190});
    EXPECT_THAT(list.scroll(), IsAt(0, 0));
}

TEST_F(InputTest, APageTurnsPastTheThresholdAndSlidesBackShortOfIt) {
    PageView& pages = addView<PageView>();
    addButton(pages.addPage(std::make_unique<Node>()), 'x');
    pages.addPage(std::make_unique<Node>());
    pages.scrollThreshold = 30;
    pages.onPageTurned = [this](int page) { heard += std::to_string(page); };

    // With a threshold of 30, 20 points slide back, 40 turn to page 1, 40 more find no further
    // page, and -40 turn back to page 0. That makes two reports, "1" and "0".
    for (const auto& [distance, scroll] : {std::pair{20.f, 0}, {40.f, 200}, {40.f, 200}, {-40.f, 0}}) {
        drag({50, 50}, {50 - distance, 50});
        director().advance(1);
        EXPECT_THAT(pages.scroll(), IsAt(scroll, 0));
    }
    EXPECT_EQ(heard, "10");
}

TEST_F(InputTest, AFieldCountsAndErasesWholeCharacters) {
    TextField& field = scene.add<TextField>();
    field.setMaxLength(3);
    // The tab is dropped, and é counts as one character though it takes two bytes in UTF-8, so c
    // is the fourth and finds no room.
    events.textInput("a\tbéc");
    EXPECT_EQ(field.text(), "abé");
    events.backspace();
    field.setEnabled(false);
    events.textInput("d");
    EXPECT_EQ(field.text(), "ab");
}

}  // namespace
}  // namespace vorthane::engine
