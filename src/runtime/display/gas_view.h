#pragma once

namespace vorthane {

/// The picture of one gas. Destroying it stops its particles and lets it fade from the map over two seconds.
class GasView {
public:
    virtual ~GasView() = default;

    /// Puts the picture back on its cell and plays it from the start.
    virtual void resetPosition() = 0;
};

}  // namespace vorthane
