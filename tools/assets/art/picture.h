#pragma once

#include <string>
#include <vector>

#include "assets/art/bitmap.h"
#include "assets/build.h"
#include "assets/source.h"

namespace vorthane::assets {

/// One drawing, ready for the renderer.
struct Picture {
    /// The frame or file name, with ".png".
    std::string name;
    /// Empty for a loose image.
    std::string sheet;
    /// Pictures of a sheet that name the same page are kept on one texture.
    std::string page;
    Location where;
    std::string markup;

    /// The point of the drawing at the canvas's top left corner.
    double left = 0;
    double top = 0;
    /// Pixels to a unit of the drawing.
    double scale = 1;
    /// The canvas, in pixels.
    int width = 0;
    int height = 0;

    /// Pixels to a point of the screen.
    double density = 1;
    /// A nine-slice's borders in points: left, top, right, bottom. Empty for other pictures.
    std::vector<double> insets;

    bool trimmed = true;
    bool hardEdged = false;
    /// The canvas shrinks about its centre to what is drawn.
    bool fitted = false;
};

/// A picture's pixels.
struct Raster {
    Key key{""};
    std::string png;
    /// Where the kept pixels lie on the canvas.
    PixelBox box;
    int canvasWidth = 0;
    int canvasHeight = 0;
};

/// Renders the picture, or fetches it from the build's cache. Safe on any thread.
Raster rasterise(const Picture& picture, const Build& build);

}  // namespace vorthane::assets
