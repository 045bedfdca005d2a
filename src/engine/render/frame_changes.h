#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/shader.h"

namespace vorthane::engine {

/// A rectangle of whole pixels, from its bottom-left corner to just short of its top-right one.
struct PixelArea {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    constexpr bool operator==(const PixelArea&) const = default;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return top - bottom; }
    constexpr bool isEmpty() const { return right <= left || top <= bottom; }
    constexpr long long pixels() const { return isEmpty() ? 0 : static_cast<long long>(width()) * height(); }
    constexpr PixelArea intersection(const PixelArea& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    constexpr PixelArea united(const PixelArea& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
};

/// What one frame drew, kept to find where the next frame draws otherwise. A pixel's colour depends only on the quads
/// that cover it, in their order, with their looks: so where the two frames' quads agree, in order, every pixel stays
/// as it was, and only the places of quads that came, went or changed need drawing again. The comparison is of the
/// whole of what reaches the renderer, pixels of textures and values of uniforms included, so that no change of the
/// scene can slip past it.
class DrawnFrame {
public:
    /// At most this many areas come back; more are joined into fewer, larger ones.
    static constexpr std::size_t mostAreas = 12;

    /// Keeps what the list draws in place of the kept frame, and answers the areas of the screen, in its pixels, where
    /// the two may differ: none when every pixel stays, the whole screen when nothing was kept or the screen is not the
    /// same. The areas do not overlap.
    std::vector<PixelArea> replaceWith(const DrawList& list);
    /// Afterwards the next frame is new all over.
    void forget() { kept_ = false; }

private:
    /// A texture as it stood: kept alive, so that no other texture can come at its address meanwhile.
    struct TextureState {
        const Texture* address = nullptr;
        std::shared_ptr<const Texture> owner;
        unsigned revision = 0;

        bool operator==(const TextureState&) const = default;
    };
    /// How the quads of one batch are drawn.
    struct Look {
        TextureState texture;
        BlendMode blend = BlendMode::Normal;
        std::optional<Shader> shader;
        /// The revisions of the textures among the shader's uniforms, in their order.
        std::vector<unsigned> uniformRevisions;
        Rect clip;

        bool operator==(const Look&) const = default;
    };
    struct Piece {
        Quad quad;
        std::uint32_t look = 0;
        /// What the quad may change, in pixels.
        PixelArea reach;
    };
    struct Frame {
        Size screen;
        float pixelsPerPoint = 1;
        std::vector<Look> looks;
        std::vector<Piece> pieces;
    };

    static Frame describe(const DrawList& list);
    /// The areas that the pieces of either frame that have no match in the other may change.
    static std::vector<PixelArea> unmatchedReach(const Frame& before, const Frame& after);

    Frame frame_;
    bool kept_ = false;
};

/// The pixels of a screen of this list's size.
PixelArea wholeScreenOf(const DrawList& list);

/// Joins areas that overlap or touch, then the pairs that waste least, until no more than `most` are left. The areas
/// that come back do not overlap and cover every pixel of those given.
std::vector<PixelArea> joinAreas(std::vector<PixelArea> areas, std::size_t most);

}  // namespace vorthane::engine
