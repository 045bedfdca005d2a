#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

class Assets;
class Texture;

/// One picture within a texture. A frame without a texture draws nothing.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv;        ///< In fractions of the texture, from its top-left corner.
    Size size;      ///< In points, with any transparent margin that packing trimmed away.
    Rect bounds;    ///< The part of `size` that `uv` covers.
    Insets insets;  ///< The borders that keep their width when the frame is stretched as a nine-slice.

    static SpriteFrame whole(std::shared_ptr<const Texture> texture, Size size);
};

using FramePtr = std::shared_ptr<const SpriteFrame>;
using FrameMap = std::map<std::string, FramePtr, std::less<>>;

/// The frames of a sheet file, without opening its images. A missing or malformed sheet is reported and has none.
FrameMap readSheet(Assets& assets, std::string_view file);

/// All the frames that are known by name.
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(Assets& assets) : assets_(assets) {}

    void addSheet(std::string_view file);
    void add(SpriteFrame frame);
    /// A frame of an added sheet, or else a PNG file of that name. Null when there is neither.
    FramePtr find(std::string_view name);
    /// As `find`, but a missing picture is reported.
    FramePtr get(std::string_view name);

private:
    Assets& assets_;
    FrameMap frames_;
};

}  // namespace vorthane::engine
