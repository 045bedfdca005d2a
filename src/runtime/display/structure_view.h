#pragma once

namespace vorthane {

/// The picture of one structure on the map. The structure owns it; destroying it takes it off the map.
/// Where a method takes `instant`, true jumps to the last frame of the animation instead of playing it.
class StructureView {
public:
    virtual ~StructureView() = default;

    /// Shows or hides every layer. Showing a secret door also removes the wall drawn over it.
    virtual void setVisible(bool visible) = 0;
    /// Loops the idle animation of every layer again, standing upright at its normal depth.
    virtual void playIdle() = 0;
    /// Plays the opening, firing, lighting or breaking of the structure.
    virtual void animateActivation(bool instant) = 0;
    /// Plays the closing of a door, or a lever going back.
    virtual void animateCloseDoor() = 0;
    /// Plays the structure going away, and removes its figure if it has one.
    virtual void animateDisappear(bool instant) = 0;
    /// Plays the structure burning down to remains that lie flat on the floor.
    virtual void animateBurn(bool instant) = 0;
    /// Puts a camp's fire out.
    virtual void removeFireFromCamp() = 0;
    /// Plays the flash that marks a discovery on the structure's cell.
    virtual void addFindSecretEffect() = 0;
    /// Shows the contained item, if any, on top of the structure; that picture becomes the item's view.
    virtual void setItem(float scale) = 0;
    /// Replaces the layers by those of the structure's current kind, left at the end of their activation.
    virtual void convertToOtherStructure() = 0;
};

/// The view of a structure that nobody is looking at.
class SilentStructureView : public StructureView {
public:
    void setVisible(bool) override {}
    void playIdle() override {}
    void animateActivation(bool) override {}
    void animateCloseDoor() override {}
    void animateDisappear(bool) override {}
    void animateBurn(bool) override {}
    void removeFireFromCamp() override {}
    void addFindSecretEffect() override {}
    void setItem(float) override {}
    void convertToOtherStructure() override {}
};

}  // namespace vorthane
