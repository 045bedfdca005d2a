#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "rules/creature/buff_type.h"

namespace vorthane {

class KTRSpineAnimation;

/// The pictures that count a buff's remaining tens of turns; an empty name shows nothing.
struct TurnDigits {
    std::string tens;
    std::string upToFive;
    std::string beyondFive;

    static TurnDigits of(int turns);
    bool operator==(const TurnDigits&) const = default;
};

/// The icons of the hero's buffs. A tap on one, or on a need's icon, opens a list that names them all.
class BuffRow : public engine::Node {
public:
    /// The row is to be a child of `layout`, which holds the list's panel and the icons of the needs.
    explicit BuffRow(engine::Node& layout);

    /// Adds the buff's icon, if it has one, or brings its count up to date.
    void showBuffIcon(BuffType type, int turns);
    void hideBuffIcon(BuffType type);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Entry {
        BuffType type;
        int turns;
        KTRSpineAnimation* icon;
    };

    std::vector<Entry>::iterator findBuffIcon(BuffType type);
    void lineUp();
    bool isOnIcon(engine::Vec2 screenPoint) const;
    void showBuffInfo();
    void hideBuffInfo();

    engine::Node& layout_;
    engine::Sprite& panel_;
    std::vector<Entry> entries_;
};

}  // namespace vorthane
