/*
 * Builds a bolt from jagged lines and draws it as glowing ribbons. `strike` makes one trunk and
 * several branches by splitting stretches at randomly displaced midpoints; `update` strikes again
 * at intervals, and `draw` turns the strands of the latest strike into additive quads.
 */
#include "engine/scene/lightning_bolt.h"

#include "engine/action/actions.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

constexpr float strikeInterval = 0.06f;
constexpr float shortestSegment = 14;
constexpr float roughness = 0.2f;
constexpr int branchCount = 4;

struct Glow {
    float halfWidth;
    Rgba color;
};
constexpr Glow glows[] = {{20, {70, 100, 255, 130}}, {7, {150, 200, 255, 230}}, {3, {255, 255, 255, 255}}};

// A quarter turn counter-clockwise that keeps the length: (3, 4) becomes (-4, 3).
Vec2 across(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Adds the points after `from`, pushing the middle of each stretch sideways by chance.
void addJagged(std::vector<Vec2>& points, Vec2 from, Vec2 to) {
    // A stretch shorter than 28 ends the recursion. Even with the middle pushed fully aside, each
    // half is at most about 0.54 of the whole, so that point is reached.
    if ((to - from).length() < 2 * shortestSegment) return points.push_back(to);
    // The push grows with the stretch: one of length 100 has its middle moved by up to 20.
    const Vec2 middle = mix(from, to, 0.5f) + across(to - from) * director().random(-roughness, roughness);
    addJagged(points, from, middle);
    addJagged(points, middle, to);
}

std::vector<Vec2> jaggedLine(Vec2 from, Vec2 to) {
    std::vector<Vec2> points{from};
    addJagged(points, from, to);
    return points;
}

/// Draws a ribbon that is brightest along the line and fades to nothing on either side.
void drawRibbon(DrawList& list, const DrawState& state, const std::vector<Vec2>& points, Glow glow, bool tapers) {
    const Vec2 span = points.back() - points.front();
    // A strand whose ends coincide has no direction, and its length is divided by below.
    if (span.length() == 0) return;
    // One sideways direction serves the whole strand, so neighbouring quads share their corners.
    const Vec2 side = across(span) * (glow.halfWidth / span.length());
    const Rgba bright = (glow.color * state.tint).premultiplied();
    const auto corner = [&](std::size_t index, float offset) {
        const float along = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        // A branch narrows from 0.7 at its fork to nothing at its tip. A trunk starts at 0.2, is
        // at full width from a tenth of the way along its points, and narrows again over the last
        // tenth.
        const float width = tapers ? 0.7f * (1 - along) : std::min(1.f, 0.2f + 8 * std::min(along, 1 - along));
        return Vertex{state.transform.apply(points[index] + side * (offset * width)),
                      {},
                      offset == 0 ? bright : Rgba{0, 0, 0, 0}};
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (const float edge : {-1.f, 1.f}) {
            list.addQuad({.blend = BlendMode::Additive},
                         {corner(i - 1, 0), corner(i, 0), corner(i, edge), corner(i - 1, edge)});
        }
    }
}

}  // namespace

LightningBolt::LightningBolt(Vec2 from, Vec2 to) : from_(from), to_(to) {
    strike();
    setUpdating(true);
}

void LightningBolt::flash(float seconds) {
    constexpr std::uint8_t dimmed = 110;
    // The actions below take six beats in all, 1 + 1 + 1 + 1 + 2.
    const float beat = seconds / 6;
    setOpacity(opaque);
    run(act::delay(beat), act::fadeTo(beat, dimmed), act::fadeIn(beat), act::delay(beat), act::fadeOut(2 * beat));
}

void LightningBolt::update(float seconds) {
    sinceStrike_ += seconds;
    // With frames of 1/30 second, the second one brings the sum to about 0.067 and strikes.
    if (sinceStrike_ >= strikeInterval) strike();
}

void LightningBolt::strike() {
    sinceStrike_ = 0;
    const std::vector<Vec2> trunk = jaggedLine(from_, to_);
    strands_ = {{trunk}};
    for (int i = 0; i < branchCount; ++i) {
        // `random` stays below 1, so the trunk's last point is never chosen as a fork.
        const Vec2 fork = trunk[static_cast<std::size_t>(director().random() * static_cast<float>(trunk.size() - 1))];
        const float angle = director().random(0.3f, 0.8f) * (i % 2 == 0 ? 1.f : -1.f);
        const Vec2 reach = (to_ - fork).rotated(angle) * director().random(0.2f, 0.45f);
        strands_.push_back({jaggedLine(fork, fork + reach), true});
    }
}

void LightningBolt::draw(DrawList& list, const DrawState& state) {
    for (const Glow& glow : glows) {
        for (const Strand& strand : strands_) drawRibbon(list, state, strand.points, glow, strand.isBranch);
    }
}

}  // namespace vorthane::engine
