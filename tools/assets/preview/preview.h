#pragma once

#include <string>
#include <vector>

namespace vorthane::assets {

struct PreviewRequest {
    /// FILE[,FILE...][:ANIMATION[,ANIMATION...]]
    std::string subject;
    std::string output;
    std::string assetFolder;
    std::vector<std::string> only;
    float zoom = 1;
    int frames = 8;
    std::string skin;
    /// Each is SLOT=PICTURE.
    std::vector<std::string> held;
    bool marksBones = false;
};

/// Draws compiled assets through the engine into a PNG file. Throws, after writing what it can, when the engine has
/// reported anything missing.
void writePreview(const PreviewRequest& request);

}  // namespace vorthane::assets
