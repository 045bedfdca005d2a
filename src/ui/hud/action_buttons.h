#pragma once

#include <array>
#include <vector>

#include "engine/layout/timeline.h"
#include "engine/widget/button.h"
#include "rules/hero/skill_id.h"
#include "runtime/display/hud_types.h"
#include "ui/hud/hud_commands.h"

namespace vorthane {

class Item;

/// The layouts round the edge of the dungeon screen.
struct HudLayouts {
    /// Loads them, and places them in a layer that covers the window.
    explicit HudLayouts(engine::Node& layer);

    /// Slides all but the two at the top left and top middle back into their places, or off the screen.
    void slide(bool intoPlace) const;

    engine::Node& bottomLeft;
    engine::Node& bottomRight;
    engine::Node& right;
    engine::Node& topRight;
    engine::Node& topMiddle;
    engine::Node& experience;
    engine::Node& topLeft;
};

/// The ten buttons of the heads-up display, and all that they show.
class ActionButtons {
public:
    explicit ActionButtons(const HudLayouts& layouts);

    const HudLayouts& layouts() const { return layouts_; }
    /// Null for an unknown name.
    engine::Button* find(std::string_view name) const;

    void showIntroduced();
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void updateWeaponSkill(const Item* weapon);
    void updateClassSkill();
    void updateCoolTime(SkillButton which, int remaining);
    void updateRangeAttack();
    void updateQuickSpell();
    void updateCraftBadge(bool startTutorial);
    void setBadge(HudBadge badge, bool on);
    void updateSearch();
    void animateTurnPass(bool on);

private:
    struct Skill {
        engine::Button* button;
        /// Holds the pips that light up as the skill cools down.
        engine::Node* frame;
        int pipCount;
        SkillId id = SkillId::None;
        int remaining = 0;
    };

    engine::Button& button(HudButtonTag tag) const;
    Skill& skill(SkillButton which) { return skills_[static_cast<std::size_t>(which)]; }
    void refresh();
    void showSkill(Skill& skill, SkillId id) const;
    void showReadiness(const Skill& skill) const;

    HudLayouts layouts_;
    /// In the order of their tags.
    std::vector<engine::Button*> buttons_;
    std::array<Skill, 2> skills_;
    engine::Timeline& searchTimeline_;
    engine::Timeline& turnTimeline_;
    bool enabled_ = true;
    bool turnAnimationOn_ = false;
    bool turnAnimationDone_ = false;
};

}  // namespace vorthane
