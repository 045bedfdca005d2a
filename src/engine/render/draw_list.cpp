/*
 * Collects the quads of a frame and groups them into batches that share material and clip. The
 * adding methods build vertices, leave out what cannot show and pass the rest to `append`, which
 * picks the batch. Quads are kept in order of arrival, with their batch and reach in vectors of
 * equal length; `arrange` sorts them by batch only when `quads` or `batches` is read. `reset`
 * begins each frame and sets the clip and scale that the others rely on.
 */
#include "engine/render/draw_list.h"

#include <utility>

#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {
namespace {

bool looksAlike(const Material& a, const Material& b) {
    if (a.texture != b.texture || a.blend != b.blend) return false;
    // Shaders are compared by content too, so two separate but equal ones can share a batch.
    return a.shader == b.shader || (a.shader && b.shader && *a.shader == *b.shader);
}

/// How many batches back a quad may look for one that it can join.
constexpr std::size_t batchesLookedBack = 32;

bool overlaps(const Rect& a, const Rect& b) {
    // Edges that touch count, so that a pixel on the line between two quads keeps its order too.
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.top() && b.y <= a.top();
}

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// Whether the quad can only darken what lies under it: the plain program multiplies a texture by the vertex colours,
/// and with no colour in them every blend mode leaves black as it is.
bool addsNoColour(const Material& material, const Quad& quad) {
    // A program with a source of its own may make colour out of black vertices, so nothing is
    // assumed about it.
    if (material.shader && material.shader->source()) return false;
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.rgb() == black; });
}

/// The four cuts through a length with two borders. Borders that do not fit shrink together.
std::array<float, 4> cuts(float length, float firstBorder, float lastBorder) {
    // A length of 10 with borders 8 and 12 gives a fit of 0.5 and cuts at 0, 4, 4 and 10, leaving
    // the middle empty.
    const float fit = firstBorder + lastBorder > length ? length / (firstBorder + lastBorder) : 1;
    return {0, firstBorder * fit, length - lastBorder * fit, length};
}

}  // namespace

void DrawList::reset(Size screen, float pixelsPerPoint) {
    screen_ = screen;
    pixelsPerPoint_ = pixelsPerPoint;
    // The screen is the bottom of the clip stack and must stay there, as `clips_.back()` is read
    // without a check. So each `popClip` needs a `pushClip` before it.
    clips_.assign(1, Rect::of(screen));
    arrivals_.clear();
    batchOfArrival_.clear();
    reachOfArrival_.clear();
    quads_.clear();
    batches_.clear();
    arranged_ = true;
}

void DrawList::pushClip(const Rect& screenRect) {
    // Stored already intersected, so an inner clip can only narrow the outer one and the top entry
    // alone is enough for every test.
    clips_.push_back(clips_.back().intersection(screenRect));
}

bool DrawList::isVisible(const Rect& screenRect) const {
    const Rect seen = clips_.back().intersection(screenRect);
    return seen.width > 0 && seen.height > 0;
}

void DrawList::addQuad(const Material& material, const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    // One corner with some alpha is enough, as the colour is interpolated across the quad.
    const bool shows = std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.color.a > 0; });
    const Rect bounds{left, bottom, right - left, top - bottom};
    if (shows && isVisible(bounds)) append(material, quad, bounds);
}

void DrawList::addRect(const Material& material, const Transform& transform, const Rect& rect, const Rect& uv,
                       Rgba tint) {
    const Rect bounds = transform.bounds(rect);
    // Tested here because `append` checks neither transparency nor visibility.
    if (tint.a == 0 || !isVisible(bounds)) return;
    // Texture rows run downwards, so the rectangle's bottom edge takes the greater v.
    const Rgba color = tint.premultiplied();
    append(material,
           {Vertex{transform.apply({rect.x, rect.y}), {uv.x, uv.top()}, color},
            Vertex{transform.apply({rect.right(), rect.y}), {uv.right(), uv.top()}, color},
            Vertex{transform.apply({rect.right(), rect.top()}), {uv.right(), uv.y}, color},
            Vertex{transform.apply({rect.x, rect.top()}), {uv.x, uv.y}, color}},
           bounds);
}

void DrawList::addFrame(const SpriteFrame& frame, const DrawState& state, BlendMode blend) {
    if (!frame.texture) return;
    addRect({frame.texture.get(), blend, state.shader}, state.transform, frame.bounds, frame.uv, state.tint);
}

void DrawList::addCrossFade(const SpriteFrame& frame, const SpriteFrame& other, float otherShare,
                            const DrawState& state) {
    if (!frame.texture) return;
    const Rect bounds = state.transform.bounds(frame.bounds);
    if (state.tint.a == 0 || !isVisible(bounds)) return;
    const Rgba color = state.tint.premultiplied();
    const Rect& uv = frame.uv;
    // One shift serves all four corners, which is why both frames must have the same size in the
    // same texture. Only the first frame's texture goes into the material.
    const Vec2 shift{other.uv.x - uv.x, other.uv.y - uv.y};
    const auto corner = [&](Vec2 place, Vec2 at) {
        return Vertex{state.transform.apply(place), at, color, at + shift, otherShare};
    };
    const Rect& rect = frame.bounds;
    append({frame.texture.get(), BlendMode::Normal, state.shader},
           {corner({rect.x, rect.y}, {uv.x, uv.top()}), corner({rect.right(), rect.y}, {uv.right(), uv.top()}),
            corner({rect.right(), rect.top()}, {uv.right(), uv.y}), corner({rect.x, rect.top()}, {uv.x, uv.y})},
           bounds);
}

void DrawList::addNineSlice(const SpriteFrame& frame, Size size, const Insets& insets, const DrawState& state,
                            BlendMode blend) {
    if (!frame.texture || frame.size.width <= 0 || frame.size.height <= 0) return;
    // Without borders a single stretched quad gives the same picture as nine.
    if (insets == Insets{}) {
        const Vec2 stretch{size.width / frame.size.width, size.height / frame.size.height};
        return addFrame(frame, {state.transform * Transform::compose({}, 0, stretch), state.tint, state.shader}, blend);
    }

    const auto x = cuts(size.width, insets.left, insets.right);
    const auto y = cuts(size.height, insets.bottom, insets.top);
    // Cut separately from x and y: when `size` is too small for the borders, these stay where they
    // are, so the borders are squeezed rather than cropped.
    const auto u = cuts(1, insets.left / frame.size.width, insets.right / frame.size.width);
    const auto v = cuts(1, insets.bottom / frame.size.height, insets.top / frame.size.height);
    const Rgba color = state.tint.premultiplied();
    // Rows count from the bottom up while v grows downwards, so v is taken off the top of the
    // frame's range.
    const auto corner = [&](std::size_t column, std::size_t row) {
        return Vertex{state.transform.apply({x[column], y[row]}),
                      {frame.uv.x + frame.uv.width * u[column], frame.uv.top() - frame.uv.height * v[row]},
                      color};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            addQuad({frame.texture.get(), blend, state.shader}, {corner(column, row), corner(column + 1, row),
                                                                 corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

void DrawList::append(const Material& material, const Quad& quad, const Rect& bounds) {
    const Rect& clip = clips_.back();
    // A pixel's width more all round, for the rounding of the rasteriser.
    const float slack = 1 / pixelsPerPoint_;
    // At two pixels per point the slack is half a point. The clip is applied afterwards, so the
    // slack never reaches beyond it.
    const Rect seen =
        clip.intersection({bounds.x - slack, bounds.y - slack, bounds.width + 2 * slack, bounds.height + 2 * slack});
    // Must be tested before the quad is recorded, or it would be found to lie over itself.
    if (addsNoColour(material, quad) && !liesOverAnother(seen)) return;
    // The number of batches stands for "none found" and is also the index that a new batch will
    // get.
    std::size_t joined = batches_.size();
    // Joining an earlier batch draws the quad before all later batches, so the search stops at the
    // first one that it overlaps. With batches A and B, a quad of A's look joins A if it is clear
    // of B, and otherwise starts a third batch. The look is tested before the overlap, because
    // quads within one batch keep their order and may overlap.
    for (std::size_t back = 0; back < std::min(batchesLookedBack, batches_.size()); ++back) {
        const Batch& batch = batches_[batches_.size() - 1 - back];
        if (batch.clip == clip && looksAlike(batch.material, material)) {
            joined = batches_.size() - 1 - back;
            break;
        }
        if (overlaps(batch.bounds, seen)) break;
    }
    if (joined == batches_.size()) {
        batches_.push_back({.material = material, .clip = clip, .bounds = seen});
    } else {
        // The united rectangle may cover gaps between quads. That can only prevent a later join,
        // never allow a wrong one.
        batches_[joined].bounds = unite(batches_[joined].bounds, seen);
    }
    ++batches_[joined].quadCount;
    arrivals_.push_back(quad);
    batchOfArrival_.push_back(static_cast<std::uint32_t>(joined));
    reachOfArrival_.push_back(seen);
    arranged_ = false;
}

bool DrawList::liesOverAnother(const Rect& seen) const {
    return std::ranges::any_of(reachOfArrival_, [&](const Rect& reach) { return overlaps(reach, seen); });
}

void DrawList::arrange() const {
    // Sets the flag and returns if it was set already, so repeated reads cost nothing until
    // `append` clears it.
    if (std::exchange(arranged_, true)) return;
    std::size_t first = 0;
    for (Batch& batch : batches_) {
        // Running totals: batches of 2, 3 and 1 quads start at 0, 2 and 5.
        batch.firstQuad = first;
        first += batch.quadCount;
    }
    quads_.resize(arrivals_.size());
    std::vector<std::size_t> next(batches_.size());
    for (std::size_t i = 0; i < batches_.size(); ++i) next[i] = batches_[i].firstQuad;
    // Each batch has its own write position, and arrivals are taken in order, so quads of one
    // batch still cover each other as they were added.
    for (std::size_t i = 0; i < arrivals_.size(); ++i) quads_[next[batchOfArrival_[i]]++] = arrivals_[i];
}

}  // namespace vorthane::engine
