/*
 * Hands out a separate view object that draws nothing for each actor, structure, item or gas, so
 * that rules code can call methods on a sprite when there is no screen.
 */
#include "runtime/display/silent_display.h"

#include "runtime/display/actor_view.h"
#include "runtime/display/gas_view.h"
#include "runtime/display/item_view.h"
#include "runtime/display/structure_view.h"

namespace vorthane {
namespace {

// Holds no state, so moving the gas it belongs to needs no work here.
class SilentGasView final : public GasView {
public:
    void resetPosition() override {}
};

}  // namespace

std::unique_ptr<ActorView> SilentMapView::createActorSprite(Actor&) {
    return std::make_unique<SilentActorView>();
}

std::unique_ptr<StructureView> SilentMapView::addStructureSprite(Structure&) {
    return std::make_unique<SilentStructureView>();
}

std::unique_ptr<ItemView> SilentMapView::setItemSprite(Cell, Item&) {
    return std::make_unique<SilentItemView>();
}

std::unique_ptr<GasView> SilentMapView::addGasSprite(GasType, Cell) {
    return std::make_unique<SilentGasView>();
}

}  // namespace vorthane
