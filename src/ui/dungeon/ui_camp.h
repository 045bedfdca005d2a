#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane {

class Structure;

/// What can be done at a camp: light its fire, rest by it, or cook on it.
class UICamp : public PopupWindow {
public:
    static std::unique_ptr<UICamp> create(Structure& camp);

    explicit UICamp(Structure& camp);

    bool isModal() const override { return false; }
    /// Though not modal it covers the screen, so nothing gets past it to the map.
    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool onWheel(engine::Vec2, float) override { return true; }
    void onSystemBackKey() override;

private:
    bool isLit() const;
    void rest();
    void lightFire();
    void cook();

    Structure& camp_;
};

}  // namespace vorthane
