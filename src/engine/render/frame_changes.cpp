/*
 * Finds the areas of the screen that differ between one drawn frame and the next. `describe` turns
 * a draw list into pieces that can be compared, each a quad with the index of its look and the
 * pixels it may reach. `unmatchedReach` pairs the pieces of both frames in order and returns the
 * reach of those left over, and `replaceWith` widens these to a grid, joins them and keeps the new
 * frame for the next call. The first frame, or one with another size or scale, counts as changed
 * all over.
 */
#include "engine/render/frame_changes.h"

#include <cmath>

#include "engine/render/texture.h"

namespace vorthane::engine {
namespace {

/// How far along either frame a quad that matches no other is looked for, past quads that came or went.
constexpr std::size_t lookAhead = 32;
/// Areas are widened to this grid, so that many small changes close together become a few areas.
constexpr int gridPixels = 16;

int floorTo(int value, int step) {
    // Plain division rounds towards zero, which would be up for negative values. With step 16, -5
    // becomes -(20 / 16 * 16) = -16.
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

int ceilTo(int value, int step) {
    // Rounding up is rounding down in the mirror: 17 with step 16 goes through -17 and -32 to 32.
    return -floorTo(-value, step);
}

/// The whole pixels that a rectangle of points touches, with one more all round for the rounding of the rasteriser.
PixelArea pixelsTouchedBy(const Rect& points, float pixelsPerPoint) {
    // At one pixel per point, 10.2 to 20.5 becomes 9 to 22.
    return {static_cast<int>(std::floor(points.x * pixelsPerPoint)) - 1,
            static_cast<int>(std::floor(points.y * pixelsPerPoint)) - 1,
            static_cast<int>(std::ceil(points.right() * pixelsPerPoint)) + 1,
            static_cast<int>(std::ceil(points.top() * pixelsPerPoint)) + 1};
}

Rect boundsOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, bottom, right - left, top - bottom};
}

bool overlapsOrTouches(const PixelArea& a, const PixelArea& b) {
    // Areas that merely share an edge count as well, so neighbouring grid cells grow together.
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

PixelArea wholeScreenOf(const DrawList& list) {
    const auto pixels = [&](float points) { return static_cast<int>(std::lround(points * list.pixelsPerPoint())); };
    return {0, 0, pixels(list.screen().width), pixels(list.screen().height)};
}

std::vector<PixelArea> joinAreas(std::vector<PixelArea> areas, std::size_t most) {
    std::erase_if(areas, [](const PixelArea& area) { return area.isEmpty(); });
    const auto joinTouching = [&] {
        // An area that has grown may now touch one that it was compared with before, so passes
        // repeat until one joins nothing.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                for (std::size_t j = i + 1; j < areas.size(); ++j) {
                    if (!overlapsOrTouches(areas[i], areas[j])) continue;
                    areas[i] = areas[i].united(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    // The loop's increment makes this i + 1, so the grown area is compared again
                    // with all that follow it.
                    j = i;
                }
            }
        }
    };
    joinTouching();
    // Expects `most` to be at least 1, since a join needs two areas.
    while (areas.size() > most) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long long leastWaste = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // The pixels that the joined area would cover needlessly. Two 10 by 10 squares, 10
                // apart in a row, unite to 300 pixels and waste 100. Areas are disjoint after
                // `joinTouching`, so waste is not negative and -1 can mean that no pair has been
                // measured yet.
                const long long waste = areas[i].united(areas[j]).pixels() - areas[i].pixels() - areas[j].pixels();
                if (leastWaste >= 0 && waste >= leastWaste) continue;
                leastWaste = waste;
                bestI = i;
                bestJ = j;
            }
        }
        areas[bestI] = areas[bestI].united(areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        // The united rectangle may have run into others.
        joinTouching();
    }
    return areas;
}

DrawnFrame::Frame DrawnFrame::describe(const DrawList& list) {
    Frame frame{.screen = list.screen(), .pixelsPerPoint = list.pixelsPerPoint()};
    const PixelArea screen = wholeScreenOf(list);

    // Batches of the same look share one, so that two pieces are alike exactly when their quads and looks' indices are.
    const std::vector<DrawList::Batch>& batches = list.batches();
    std::vector<std::uint32_t> lookOfBatch(batches.size());
    std::vector<PixelArea> clipOfLook;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const Texture* texture = batch.material.texture;
        // The address alone would not show that a texture's contents have changed, so its revision
        // is part of the look.
        Look look{.texture = {.address = texture,
                              .owner = texture ? texture->weak_from_this().lock() : nullptr,
                              .revision = texture ? texture->revision() : 0},
                  .blend = batch.material.blend,
                  .clip = batch.clip};
        if (const Shader* shader = batch.material.shader) {
            look.shader = *shader;
            // The shader's own comparison does not have to notice new contents in a texture that
            // it samples, so those revisions are listed as well.
            for (const Shader::Uniform& uniform : shader->uniforms()) {
                const auto* picture = std::get_if<std::shared_ptr<const Texture>>(&uniform.value);
                if (picture && *picture) look.uniformRevisions.push_back((*picture)->revision());
            }
        }
        const auto known = std::ranges::find(frame.looks, look);
        // If the look is new, this is the index that it gets when it is added below. `clipOfLook`
        // grows in step with `looks`.
        lookOfBatch[index] = static_cast<std::uint32_t>(known - frame.looks.begin());
        if (known == frame.looks.end()) {
            clipOfLook.push_back(pixelsTouchedBy(batch.clip, frame.pixelsPerPoint).intersection(screen));
            frame.looks.push_back(std::move(look));
        }
    }

    // The order of arrival decides what covers what. In the order of batches, a mere change in
    // grouping would look like a change on screen.
    const std::vector<Quad>& quads = list.quadsAsAdded();
    frame.pieces.reserve(quads.size());
    for (std::size_t index = 0; index < quads.size(); ++index) {
        const std::uint32_t look = lookOfBatch[list.batchOfQuadAsAdded(index)];
        frame.pieces.push_back(
            {.quad = quads[index],
             .look = look,
             .reach = pixelsTouchedBy(boundsOf(quads[index]), frame.pixelsPerPoint).intersection(clipOfLook[look])});
    }
    return frame;
}

std::vector<PixelArea> DrawnFrame::unmatchedReach(const Frame& before, const Frame& after) {
    // Which look of the earlier frame each look of the later one is, if any.
    std::vector<std::size_t> earlierLook(after.looks.size(), before.looks.size());
    // A look without a counterpart gets `before.looks.size()`, an index that no earlier piece
    // carries, so its pieces match nothing.
    for (std::size_t index = 0; index < after.looks.size(); ++index) {
        earlierLook[index] =
            static_cast<std::size_t>(std::ranges::find(before.looks, after.looks[index]) - before.looks.begin());
    }
    const auto same = [&](std::size_t a, std::size_t b) {
        const Piece& old = before.pieces[a];
        const Piece& now = after.pieces[b];
        return earlierLook[now.look] == old.look && old.quad == now.quad;
    };

    // Any pairing of alike pieces that keeps their order proves that the pixels covered by nothing else stay.
    std::vector<PixelArea> reach;
    std::size_t a = 0;
    std::size_t b = 0;
    const std::size_t aEnd = before.pieces.size();
    const std::size_t bEnd = after.pieces.size();
    while (a < aEnd && b < bEnd) {
        if (same(a, b)) {
            ++a;
            ++b;
            continue;
        }
        std::size_t skipA = 0;
        std::size_t skipB = 0;
        // The nearest match wins. For A B C before and A X B C after, B is found one step ahead in
        // the later frame, so only X counts as changed and B and C pair up.
        for (std::size_t ahead = 1; ahead <= lookAhead && skipA + skipB == 0; ++ahead) {
            if (b + ahead < bEnd && same(a, b + ahead))
                skipB = ahead;
            else if (a + ahead < aEnd && same(a + ahead, b))
                skipA = ahead;
        }
        // No match within reach: both pieces count as changed, and the walk is sure to advance.
        if (skipA + skipB == 0) skipA = skipB = 1;
        // Old places matter as much as new ones: a quad that moved must be cleared where it was
        // and drawn where it is.
        for (; skipA > 0; --skipA) reach.push_back(before.pieces[a++].reach);
        for (; skipB > 0; --skipB) reach.push_back(after.pieces[b++].reach);
    }
    // At most one of these loops has work left, for pieces at the end of the longer remainder.
    for (; a < aEnd; ++a) reach.push_back(before.pieces[a].reach);
    for (; b < bEnd; ++b) reach.push_back(after.pieces[b].reach);
    return reach;
}

std::vector<PixelArea> DrawnFrame::replaceWith(const DrawList& list) {
    Frame now = describe(list);
    const PixelArea screen = wholeScreenOf(list);
    const bool comparable = kept_ && frame_.screen == now.screen && frame_.pixelsPerPoint == now.pixelsPerPoint;
    std::vector<PixelArea> changes;
    if (comparable) {
        for (const PixelArea& area : unmatchedReach(frame_, now)) {
            // Edges move outwards only: 9 to 22 becomes 0 to 32. The grid can pass the screen's
            // edge, so the result is cut back to it.
            const PixelArea widened{floorTo(area.left, gridPixels), floorTo(area.bottom, gridPixels),
                                    ceilTo(area.right, gridPixels), ceilTo(area.top, gridPixels)};
            changes.push_back(widened.intersection(screen));
        }
        changes = joinAreas(std::move(changes), mostAreas);
    } else if (!screen.isEmpty()) {
        changes.push_back(screen);
    }
    // Only now, since the comparison above still needed the earlier frame.
    frame_ = std::move(now);
    kept_ = true;
    return changes;
}

}  // namespace vorthane::engine
