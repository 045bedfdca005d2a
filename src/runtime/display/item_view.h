#pragma once

#include <string_view>

namespace vorthane {

/// An item's look while it lies on the map or flies. Destroying it takes the look out of the scene.
class ItemView {
public:
    virtual ~ItemView() = default;

    /// Plays the named animation of the item's skeleton once, on track 0.
    virtual void playAnimation(std::string_view name) = 0;
    /// Shows the last frame of the named animation without playing it.
    virtual void showLastFrame(std::string_view name) = 0;
    /// Shows this picture in the attachment "item": the item has turned into another type.
    virtual void setPicture(std::string_view filename) = 0;
};

/// The look of an item that nobody is looking at.
class SilentItemView : public ItemView {
public:
    void playAnimation(std::string_view) override {}
    void showLastFrame(std::string_view) override {}
    void setPicture(std::string_view) override {}
};

}  // namespace vorthane
