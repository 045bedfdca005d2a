#pragma once

#include "engine/scene/node.h"
#include "rules/gas/gas_type.h"
#include "runtime/display/gas_view.h"
#include "support/cell.h"

namespace vorthane {

/// A cloud or a fire on the map.
class GasSprite final : public GasView {
public:
    GasSprite(engine::Node& map, GasType type, Cell cell);
    ~GasSprite() override;

    void resetPosition() override;

private:
    engine::Handle<engine::Node> node_;
    engine::Vec2 position_;
};

}  // namespace vorthane
