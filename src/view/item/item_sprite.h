#pragma once

#include <memory>

#include "engine/scene/handle.h"
#include "runtime/display/item_view.h"
#include "support/cell.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {

class Item;

/// An item's look on the map: the item skeleton, holding the item's picture.
class ItemSprite final : public ItemView {
public:
    /// A skeleton that shows the item and plays its sound at each "soundFX" event. It is in no scene yet.
    static std::unique_ptr<KTRSpineAnimation> createSkeleton(const Item& item);
    /// The skeleton of an item that has a look; otherwise null.
    static KTRSpineAnimation* skeletonOf(const Item& item);
    /// The z order of what lies on a cell: just before whoever stands there.
    static int zOrderOn(Cell cell);

    /// Takes charge of a skeleton that has a parent, and removes it when destroyed.
    explicit ItemSprite(KTRSpineAnimation& skeleton) : skeleton_(skeleton) {}
    ~ItemSprite() override { skeleton_.remove(); }

    /// Null once the map has been cleared.
    KTRSpineAnimation* skeleton() const { return skeleton_; }

    void playAnimation(std::string_view name) override;
    void showLastFrame(std::string_view name) override;
    void setPicture(std::string_view filename) override;

private:
    engine::Handle<KTRSpineAnimation> skeleton_;
};

}  // namespace vorthane
