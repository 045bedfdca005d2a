/*
 * Shows the hero's health, energy and experience as bars that creep towards their values, beside
 * the level text, class icon and need icons. updatePlayerStat turns the hero's numbers into target
 * percentages, then calls updateProgressBar, which moves the bars one step and books itself again
 * until they arrive. Each step also refreshes the need icons.
 */
#include "ui/hud/status_bars.h"

#include "state/text_format.h"
#include "ui/hud/need.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

using engine::LoadingBar;

constexpr int stepTag = 19051905;
constexpr float stepSeconds = 0.01F;
constexpr float stepPercent = 2;
constexpr float full = 100;

// A maximum of zero or less gives an empty bar instead of a division by zero; 30 of 120 gives 25,
// and 150 of 120 stops at 100.
float percentOf(int part, int whole) {
    if (whole <= 0) return 0;
    return std::clamp(static_cast<float>(part) * full / static_cast<float>(whole), 0.F, full);
}

std::string_view classIcon(HeroClassId heroClass) {
    switch (heroClass) {
        case HeroClassId::Thief: return "icon_job_thi.png";
        case HeroClassId::Mage: return "icon_job_mag.png";
        case HeroClassId::Hunter: return "icon_job_hunt.png";
        default: return "icon_job_wor.png";
    }
}

// Called on each bar step, so an animation already under way is left alone; it would otherwise
// restart every hundredth of a second.
void showStage(engine::Timeline& icon, NeedStage stage) {
    if (stage == NeedStage::Met) {
        if (!icon.isWithin("animation_0")) icon.play("animation_0");
        return;
    }
    const std::string_view arrival = Need::arrivalAnimation(stage);
    const std::string_view loop = Need::loopAnimation(stage);
    if (!icon.isWithin(arrival) && !icon.isWithin(loop))
        icon.play(arrival, false, [&icon, loop] { icon.play(loop, true); });
}

}  // namespace

StatusBars::StatusBars(engine::Node& topLeft, engine::Node& experience)
    : layout_(topLeft),
      bars_{{{&topLeft.get<LoadingBar>("barHP_max")},
             {&topLeft.get<LoadingBar>("barHP")},
             {&topLeft.get<LoadingBar>("barEnergy_max")},
             {&topLeft.get<LoadingBar>("barEnergy")},
             {&experience.get<LoadingBar>("LoadingBar_1")}}} {}

void StatusBars::updatePlayerStat() {
    const Player* hero = Player::getInstance();
    if (!hero) return;

    // Both health bars are measured against the unhurt maximum, so that an injury shortens them.
    const int unhurtMax = std::max(hero->getOrgMaxHP(hero->level), hero->stats.hpMax);
    bars_[HpMax].target = percentOf(hero->stats.hpMax, unhurtMax);
    bars_[Hp].target = percentOf(hero->stats.hp, unhurtMax);
    bars_[EnergyMax].target = full;
    bars_[Energy].target = percentOf(hero->energy, hero->getEnergyMax());
    bars_[Experience].target = percentOf(hero->experience, hero->getExpMax());

    // The exchange returns the old flag, so only the first call that finds a hero jumps.
    if (!std::exchange(hasTargets_, true)) {
        for (const Bar& bar : bars_) bar.node->setPercent(bar.target);
    }
    updateProgressBar();
}

void StatusBars::updateLevelAndStrength() {
    const Player* hero = Player::getInstance();
    if (hero)
        findTextAndSetText(layout_, "Text_1", SPRINTF2(Text::HudLevelAndStrength, hero->level, hero->getStrength()));
}

void StatusBars::updateClassIcon() {
    const Player* hero = Player::getInstance();
    if (hero) layout_.get<engine::Sprite>("icon_job_wor_19").setFrame(classIcon(hero->heroClass));
}

void StatusBars::updateProgressBar() {
    bool moving = false;
    for (const Bar& bar : bars_) {
        const float shown = bar.node->percent();
        // From 50 towards 55 the bar shows 52, 54 and 55. The last gap is within one step, so the
        // clamp lands on the target and no further step is booked.
        bar.node->setPercent(std::clamp(bar.target, shown - stepPercent, shown + stepPercent));
        moving |= std::abs(bar.target - shown) > stepPercent;
    }
    updateNeeds();

    // Drops a step still pending from an earlier call; two chains would move the bars twice as
    // fast.
    layout_.stopActions(stepTag);
    if (moving) layout_.after(stepSeconds, [this] { updateProgressBar(); }).tag = stepTag;
}

void StatusBars::updateNeeds() {
    const Player* hero = Player::getInstance();
    if (!hero) return;
    for (const Need& need : needs) showStage(engine::timelineOf(layout_.get(need.iconName)), need.stageOf(*hero));
}

}  // namespace vorthane
