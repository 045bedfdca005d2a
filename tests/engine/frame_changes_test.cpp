/*
 * Hands small draw lists of squares one after another to a DrawnFrame and checks which pixel areas
 * it wants drawn again. replaceWith both answers for the new list and keeps it for the next
 * comparison, so the order of calls decides each result. The last test tries joinAreas by itself,
 * on areas made by arithmetic.
 */
#include <gmock/gmock.h>

#include "engine/render/frame_changes.h"
#include "engine/render/texture.h"

namespace vorthane::engine {
namespace {

constexpr Size screen{200, 100};

struct Square {
    Vec2 corner;
    Rgba tint{};
    const Texture* texture = nullptr;
};

/// Squares of 10 points, in drawing order.
DrawList draw(const std::vector<Square>& squares, Size size = screen) {
    DrawList list;
    list.reset(size);
    for (const Square& square : squares) {
        // Neither turned nor scaled, so a corner at 50, 50 gives a square from 50 to 60 each way,
        // with its middle at the probed point 55, 55.
        list.addRect({.texture = square.texture}, Transform::compose(square.corner, 0, {1, 1}), {0, 0, 10, 10},
                     {0, 0, 1, 1}, square.tint);
    }
    return list;
}

bool covers(const std::vector<PixelArea>& areas, Vec2 point) {
    return std::ranges::any_of(areas, [&](const PixelArea& area) {
        // Left and bottom belong to an area, right and top do not.
        return point.x >= area.left && point.x < area.right && point.y >= area.bottom && point.y < area.top;
    });
}

const std::vector<Square> scene = {{{10, 10}}, {{50, 50}}, {{100, 20}}, {{150, 70}}};

TEST(FrameChanges, AFrameLikeTheLastChangesNothingAndAnotherScreenChangesAll) {
    DrawnFrame kept;
    EXPECT_THAT(kept.replaceWith(draw(scene)), testing::ElementsAre(PixelArea{0, 0, 200, 100}));
    EXPECT_THAT(kept.replaceWith(draw(scene)), testing::IsEmpty());
    EXPECT_THAT(kept.replaceWith(draw(scene, {300, 100})), testing::ElementsAre(PixelArea{0, 0, 300, 100}));
    kept.forget();
    EXPECT_THAT(kept.replaceWith(draw(scene, {300, 100})), testing::ElementsAre(PixelArea{0, 0, 300, 100}));
}

/// Each change touches the second square alone; the squares far from it stay out of what is drawn again.
TEST(FrameChanges, OnlyThePlacesOfWhatCameWentOrChangedAreDrawnAgain) {
    const auto texture = std::make_shared<Texture>(Bitmap::filled(1, 1, {}));
    const auto with = [](std::vector<Square> squares, auto&& change) {
        change(squares);
        return squares;
    };
    const std::tuple<const char*, std::vector<Square>, std::vector<Vec2>> cases[] = {
        {"moved",
         with(scene,
              [](auto& s) {
                  // Both places must be drawn again: the old one, 50 to 60 each way, to clear it,
                  // and the new one, 60 to 70 across and 40 to 50 up, to show the square.
                  s[1].corner = {60, 40};
              }),
         {{55, 55}, {65, 45}}},
        {"tinted",
         with(scene,
              [](auto& s) {
                  s[1].tint = {255, 0, 0};
              }),
         {{55, 55}}},
        {"textured", with(scene, [&](auto& s) { s[1].texture = texture.get(); }), {{55, 55}}},
        {"gone", with(scene, [](auto& s) { s.erase(s.begin() + 1); }), {{55, 55}}},
        {"came",
         with(scene,
              [](auto& s) {
                  s.insert(s.begin() + 1, {{70, 50}});
              }),
         {{75, 55}}},
    };
    for (const auto& [change, squares, changed] : cases) {
        // A new DrawnFrame for each case, so that the change is measured from the plain scene and
        // not from the case before.
        DrawnFrame kept;
        kept.replaceWith(draw(scene));
        const std::vector<PixelArea> areas = kept.replaceWith(draw(squares));
        for (const Vec2 point : changed) EXPECT_TRUE(covers(areas, point)) << change;
        for (const Vec2 point : {Vec2{15, 15}, Vec2{105, 25}, Vec2{155, 75}}) {
            EXPECT_FALSE(covers(areas, point)) << change << " at " << point.x << ", " << point.y;
        }
    }
}

TEST(FrameChanges, APictureEditedIsAChangeAndOneDrawnIsHeldUntilTheNextFrame) {
    auto texture = std::make_shared<Texture>(Bitmap::filled(1, 1, {}));
    DrawnFrame kept;
    kept.replaceWith(draw({{{10, 10}, {}, texture.get()}}));
    // The next list is the same down to the texture's address, so only the edit can make the
    // difference.
    texture->edit();
    EXPECT_TRUE(covers(kept.replaceWith(draw({{{10, 10}, {}, texture.get()}})), {15, 15}));

    // A texture drawn last frame is held until the next, so that no other can take its address meanwhile.
    const Texture* address = texture.get();
    const std::weak_ptr<Texture> held = texture;
    texture.reset();
    EXPECT_FALSE(held.expired());
    EXPECT_THAT(kept.replaceWith(draw({{{10, 10}, {}, address}})), testing::IsEmpty());
    kept.replaceWith(draw({}));
    EXPECT_TRUE(held.expired());
}

TEST(FrameChanges, JoinedAreasAreFewDoNotOverlapAndCoverWhatWasGiven) {
    std::vector<PixelArea> given;
    for (int i = 0; i < 60; ++i) {
        // Each area stays on a 200 by 100 screen: right is at most 189 + 3 + 6 = 198 and top at
        // most 89 + 2 + 4 = 95. For i = 10 it runs from 180, 80 to 186, 82.
        const int x = (i * 37) % 190;
        const int y = (i * 53) % 90;
        given.push_back({x, y, x + 3 + i % 7, y + 2 + i % 5});
    }
    const std::vector<PixelArea> joined = joinAreas(given, 12);
    EXPECT_LE(joined.size(), 12u);
    for (std::size_t i = 0; i < joined.size(); ++i) {
        for (std::size_t j = i + 1; j < joined.size(); ++j) EXPECT_TRUE(joined[i].intersection(joined[j]).isEmpty());
    }
    for (const PixelArea& area : given) {
        // The given area must lie whole within a single joined one, which asks more than being
        // covered by several together.
        EXPECT_TRUE(std::ranges::any_of(joined, [&](const PixelArea& big) { return big.intersection(area) == area; }));
    }
}

}  // namespace
}  // namespace vorthane::engine
