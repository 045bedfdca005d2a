#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace vorthane::engine {

class Shader;
class Texture;
struct DrawState;
struct SpriteFrame;

struct Vertex {
    Vec2 position;  ///< In screen points.
    Vec2 uv;
    Rgba color;  ///< Premultiplied.
    /// For a program that cross-fades: the same place in the second picture, and how much of that picture shows.
    Vec2 otherUv;
    float otherShare = 0;

    bool operator==(const Vertex&) const = default;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

struct Material {
    const Texture* texture = nullptr;  ///< Null fills with the vertex colours alone.
    BlendMode blend = BlendMode::Normal;
    const Shader* shader = nullptr;
};

/// One frame as quads, with those that look alike joined into batches. A quad joins an earlier batch of its look when
/// nothing drawn since could overlap it, so every pixel still sees what covers it in drawing order. A frame starts from
/// black, so a quad that adds no colour, drawn where nothing lies yet, changes no pixel and is left out. It knows no
/// graphics API. It points at textures and shaders, so it is good only until the scene next changes.
class DrawList {
public:
    struct Batch {
        Material material;
        Rect clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// What its quads may cover on the screen.
        Rect bounds;
    };

    /// Empties the list for a screen of that size, keeping its memory.
    void reset(Size screen, float pixelsPerPoint = 1);

    /// All of these leave out what is clipped away or fully transparent.
    void addQuad(const Material& material, const Quad& quad);
    void addRect(const Material& material, const Transform& transform, const Rect& rect, const Rect& uv, Rgba tint);
    /// Draws the frame at its own size, with its bottom-left corner at the origin of `state.transform`.
    void addFrame(const SpriteFrame& frame, const DrawState& state, BlendMode blend = BlendMode::Normal);
    /// Draws the frame as `addFrame` does, along with the same place in another frame of that texture and size, for a
    /// program that cross-fades between them (attributes `a_otherTexCoord`, `a_otherShare`). A share that is not
    /// a uniform lets such quads share a batch.
    void addCrossFade(const SpriteFrame& frame, const SpriteFrame& other, float otherShare, const DrawState& state);
    /// Stretches the frame over `size`, all but its borders.
    void addNineSlice(const SpriteFrame& frame, Size size, const Insets& insets, const DrawState& state,
                      BlendMode blend = BlendMode::Normal);

    void pushClip(const Rect& screenRect);
    void popClip() { clips_.pop_back(); }
    /// Whether any of this screen rectangle could be seen.
    bool isVisible(const Rect& screenRect) const;

    Size screen() const { return screen_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Batch by batch.
    const std::vector<Quad>& quads() const {
        arrange();
        return quads_;
    }
    const std::vector<Batch>& batches() const {
        arrange();
        return batches_;
    }
    /// In the order in which they were added, which is the order in which they cover one another.
    const std::vector<Quad>& quadsAsAdded() const { return arrivals_; }
    /// The index among `batches` of the batch that a quad, counted in the order of `quadsAsAdded`, joined.
    std::size_t batchOfQuadAsAdded(std::size_t index) const { return batchOfArrival_[index]; }

private:
    void append(const Material& material, const Quad& quad, const Rect& bounds);
    /// Whether a quad drawn there would lie over one already in the list.
    bool liesOverAnother(const Rect& seen) const;
    /// Puts the quads in the order of their batches.
    void arrange() const;

    Size screen_;
    float pixelsPerPoint_ = 1;
    std::vector<Rect> clips_{Rect{}};
    /// In the order in which they came, each with the batch that it joined.
    std::vector<Quad> arrivals_;
    std::vector<std::uint32_t> batchOfArrival_;
    /// What each of them may cover.
    std::vector<Rect> reachOfArrival_;
    mutable bool arranged_ = true;
    mutable std::vector<Quad> quads_;
    mutable std::vector<Batch> batches_;
};

}  // namespace vorthane::engine
