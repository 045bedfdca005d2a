#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "rules/structure/structure_kind.h"
#include "runtime/display/structure_view.h"

namespace vorthane {

class Structure;

/// A structure on the map: up to three layouts, behind, before and under whoever is on its cell; or a figure on a
/// shadow. It may outlive the map's emptying, and then does nothing.
///
/// A layer that lacks an animation sits it out; it is a reported problem only when every layer does.
class StructureSprite final : public StructureView {
public:
    /// Stands the structure, black, at a point of the map.
    StructureSprite(Structure& structure, engine::Node& map, engine::Vec2 position);
    ~StructureSprite() override;

    const Structure& structure() const { return structure_; }
    /// Those of its nodes that are children of the map.
    std::vector<engine::Node*> nodes() const;

    /// Mirrors the sprite for 0 and above. What displays an item is never mirrored.
    void setDirection(int direction);
    /// A negative time changes the colour at once.
    void setColor(engine::Color color, float seconds);

    void setVisible(bool visible) override;
    void playIdle() override;
    void animateActivation(bool instant) override;
    void animateCloseDoor() override;
    void animateDisappear(bool instant) override;
    void animateBurn(bool instant) override;
    void removeFireFromCamp() override;
    void addFindSecretEffect() override;
    void setItem(float scale) override;
    void convertToOtherStructure() override;

private:
    enum LayerRole : std::size_t { Back, Front, Ground, LayerCount };

    void addLayers();
    void addFigure();
    void removeNodes();
    int standingZOrder(std::size_t layer) const;
    void lieFlat();
    void setEmitting(bool emitting) const;
    /// Each layer plays the first of the animations that it has, or jumps to its end.
    void play(std::initializer_list<std::string_view> choices, bool instant, bool leavesRemains);
    void onAnimationEnd(bool leavesRemains);

    Structure& structure_;
    engine::Handle<engine::Node> map_;
    engine::Vec2 position_;
    /// The kind that the nodes were made for.
    StructureKind kind_;
    std::array<engine::Handle<engine::Node>, LayerCount> layers_;
    engine::Handle<engine::Node> shadow_;
    engine::Handle<engine::Node> figure_;
    engine::Color color_ = engine::black;
    bool visible_ = true;
};

}  // namespace vorthane
