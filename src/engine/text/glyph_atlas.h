#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace vorthane::engine {

/// A drawn character. One without ink has no texture.
struct Glyph {
    const Texture* texture = nullptr;
    Rect uv;
    Rect bounds;  ///< In pixels from the pen, y up.
};

/// Textures that glyphs are packed into, row by row, as they are first needed.
class GlyphAtlas {
public:
    /// Stores the inked part of a picture in which the pen stands at `pen`, measured from the top-left corner.
    Glyph add(const Bitmap& picture, Vec2 pen);

private:
    /// Moves the cursor to a free place of that size, opening a row or a page as needed.
    void makeRoom(int width, int height);

    std::vector<std::shared_ptr<Texture>> pages_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace vorthane::engine
