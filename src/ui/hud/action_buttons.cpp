/*
 * Places the HUD layouts around the window and keeps their buttons in step with the hero. The
 * buttons are found and wired once, at construction, and reached by tag from then on. The update
 * methods each redraw one part from the hero's present state, and refresh() runs those that depend
 * on equipment, spells and materials; showIntroduced and setEnabled end with it. The shared
 * enabled_ flag is combined with each skill's and the quick slot's own condition, so these work
 * only when both allow it.
 */
#include "ui/hud/action_buttons.h"

#include "engine/action/actions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "state/progress_info.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/hud/magic_icon.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {
namespace {

namespace act = engine::act;
using engine::Button;
using engine::Node;
using engine::Vec2;

struct ButtonRow {
    HudButtonTag tag;
    std::string_view name;
    /// The lesson that introduces the button, which is hidden until then.
    TutorialStepBit lesson = TutorialStepBit::None;
};

// The rows must follow the order of HudButtonTag, from Inventory on and without gaps: buttons_ is
// filled in this order, and button() finds its entry by the tag's distance from Inventory.
constexpr std::array<ButtonRow, 10> buttonRows{{
    {HudButtonTag::Inventory, "buttonInventory", TutorialStepBit::Inventory},
    {HudButtonTag::Craft, "buttonCraft", TutorialStepBit::Material},
    {HudButtonTag::RangeAttack, "buttonRangeAttack", TutorialStepBit::RangedAttack},
    {HudButtonTag::WeaponSkill, "buttonSkill1", TutorialStepBit::Skill},
    {HudButtonTag::ClassSkill, "buttonSkill2", TutorialStepBit::Skill},
    {HudButtonTag::SpellBook, "buttonMagic", TutorialStepBit::Magic},
    {HudButtonTag::Search, "buttonSearch"},
    {HudButtonTag::Skip, "buttonSkip"},
    {HudButtonTag::QuickSpell, "buttonMagic_slot"},
    {HudButtonTag::Options, "Button_1"},
}};

constexpr float slideSeconds = 0.2F;
constexpr float slideDistance = 300;
constexpr int slideTag = 1;
constexpr float experienceHeight = 3;

constexpr int weaponSkillPips = 3;
constexpr int classSkillPips = 5;
constexpr std::uint8_t litPip = 178;
constexpr std::uint8_t unlitPip = 51;
constexpr engine::Color unreadyTint = engine::Color::grey(91);

constexpr engine::Color quickSpellTint{255, 186, 254};
constexpr Vec2 quickSpellPlace{0.53F, 0.5F};
constexpr float quickSpellShare = 0.66F;
constexpr float blinkSeconds = 0.333F;

/// A layout's anchor is also where in the window it belongs.
Node& addAtEdge(Node& layer, std::string_view file, Vec2 anchor) {
    // The same fraction serves for the layout's anchor and for its place in the layer. With {1, 0}
    // its lower right corner sits on the layer's lower right corner, so scaling makes it grow
    // inwards.
    return layer.addChild(engine::loadLayout(file))
        .setAnchor(anchor)
        .setPosition(layer.size().at(anchor))
        .setScale(displayContext().scale);
}

Vec2 experiencePlace() {
    return {displayContext().width / 2, experienceHeight * displayContext().scale};
}

bool isIntroduced(TutorialStepBit lesson) {
    const UITutorial* tutorial = uiLayer().findTutorial();
    // The lesson now running counts as well, so that its button is already on screen while the
    // lesson is about it.
    return ProgressInfo::getInstance().testTutorialStep(lesson) || (tutorial && tutorial->currentStep() == lesson);
}

std::vector<Button*> wireButtons(const HudLayouts& layouts) {
    std::vector<Button*> buttons;
    for (const ButtonRow& row : buttonRows) {
        // The top middle layout is assumed when none of the others has the button. Should several
        // have it, the last one searched wins, so names ought to be unique across the layouts.
        Node* holder = &layouts.topMiddle;
        for (Node* layout : {&layouts.topRight, &layouts.right, &layouts.bottomRight, &layouts.bottomLeft}) {
            if (layout->find(row.name)) holder = layout;
        }
        buttons.push_back(&findButtonAndSetTag(*holder, row.name, row.tag, runHudCommand));
    }
    return buttons;
}

int countMissiles(const Player& hero) {
    // A bow shoots the hero's arrows; without one, the missile slot itself holds what is thrown.
    // Either way the count covers what the hero has of that type.
    const Item* missile = hero.isBowEquipped() ? hero.getArrow() : hero.equipment[EquipmentSlot::Missile];
    return missile ? hero.haveItemNum(missile->type) : 0;
}

}  // namespace

HudLayouts::HudLayouts(Node& layer)
    : bottomLeft(addAtEdge(layer, "main_BL.csb", {0, 0})),
      bottomRight(addAtEdge(layer, "main_BR.csb", {1, 0})),
      right(addAtEdge(layer, "main_R.csb", {1, 0.5F})),
      topRight(addAtEdge(layer, "main_TR.csb", {1, 1})),
      topMiddle(addAtEdge(layer, "main_TS.csb", {0.5F, 1})),
      experience(addAtEdge(layer, "info_exp.csb", {0.5F, 0.5F})),
      topLeft(addAtEdge(layer, "main_TL.csb", {0, 1})) {
    // Replaces the central place and the horizontal scale that addAtEdge gave. A strip 100 wide in
    // a layer 800 wide is stretched by 8 and spans it from side to side.
    experience.setPosition(experiencePlace()).setScaleX(layer.size().width / experience.size().width);
}

void HudLayouts::slide(bool intoPlace) const {
    const DisplayContext display = displayContext();
    const float distance = intoPlace ? 0 : slideDistance * display.scale;
    // The top left and top middle layouts are not in the list and stay where they are.
    for (Node* layout : {&bottomLeft, &bottomRight, &right, &topRight}) {
        // Turns an anchor into a direction away from the centre: {1, 0} becomes {1, -1}, out past
        // the lower right corner, and {1, 0.5} becomes {1, 0}, straight to the right.
        const Vec2 outward = layout->anchor() * 2 - Vec2{1, 1};
        layout->runTagged(slideTag,
                          act::moveTo(slideSeconds, display.size().at(layout->anchor()) + outward * distance));
    }
    experience.runTagged(slideTag, act::moveTo(slideSeconds, experiencePlace() - Vec2{0, distance}));
}

// The skills and the timelines are initialized through button(), which reads buttons_, so buttons_
// has to be declared before them.
ActionButtons::ActionButtons(const HudLayouts& layouts)
    : layouts_(layouts),
      buttons_(wireButtons(layouts)),
      skills_{{{&button(HudButtonTag::WeaponSkill), &layouts.bottomRight.get("FileNode_1"), weaponSkillPips},
               {&button(HudButtonTag::ClassSkill), &layouts.bottomRight.get("FileNode_2"), classSkillPips}}},
      searchTimeline_(engine::timelineOf(button(HudButtonTag::Search).get("manicon_serch_2"))),
      turnTimeline_(engine::timelineOf(button(HudButtonTag::Skip).get("manicon_turnpass_3"))) {}

// Looks a button up by its name in the layout; null when the name is not in buttonRows.
Button* ActionButtons::find(std::string_view name) const {
    const auto row = std::ranges::find(buttonRows, name, &ButtonRow::name);
    return row == buttonRows.end() ? nullptr : &button(row->tag);
}

void ActionButtons::showIntroduced() {
    for (const ButtonRow& row : buttonRows) {
        button(row.tag).setVisible(row.lesson == TutorialStepBit::None || isIntroduced(row.lesson));
    }
    refresh();
}

void ActionButtons::setEnabled(bool enabled) {
    enabled_ = enabled;
    layouts_.slide(enabled);
    // Enables all alike, after which refresh() disables the skills that are not ready and an empty
    // quick slot. It reads enabled_, which is why that is set first.
    for (Button* each : buttons_) each->setEnabled(enabled);
    refresh();
}

void ActionButtons::updateWeaponSkill(const Item* weapon) {
    showSkill(skill(SkillButton::Weapon), weapon ? weapon->row().weaponSkill : SkillId::None);
}

void ActionButtons::updateClassSkill() {
    const Player* hero = Player::getInstance();
    showSkill(skill(SkillButton::Class), hero ? hero->getClassSkill() : SkillId::None);
}

void ActionButtons::updateCoolTime(SkillButton which, int remaining) {
    Skill& cooling = skill(which);
    cooling.remaining = remaining;
    std::string pipName = "page_02_1";
    // Each pip's name is the one before with "_0" added: "page_02_1", "page_02_1_0" and so on.
    // With 2 turns remaining of 5 pips, the first three are lit and the last two dim.
    for (int pip = 0; pip < cooling.pipCount; ++pip, pipName += "_0") {
        cooling.frame->get(pipName).setOpacity(pip < cooling.pipCount - remaining ? litPip : unlitPip);
    }
    showReadiness(cooling);
}

void ActionButtons::updateRangeAttack() {
    const Player* hero = Player::getInstance();
    if (!hero) return;
    const bool introduced = isIntroduced(TutorialStepBit::RangedAttack);
    Button& shoot = button(HudButtonTag::RangeAttack);
    // The button shows only while there is something to shoot; the count, whenever a missile weapon is readied.
    shoot.setVisible(introduced && hero->isRangeAttackable());
    shoot.setEnabled(enabled_);
    findTextAndSetText(layouts_.right, "Text_1", std::to_string(countMissiles(*hero)))
        .setVisible(introduced && hero->equipment[EquipmentSlot::Missile]);
}

void ActionButtons::updateQuickSpell() {
    const Player* hero = Player::getInstance();
    const bool hasSpell = hero && hero->quickSpell != ItemType::None;
    Button& slot = button(HudButtonTag::QuickSpell);
    slot.setEnabled(enabled_ && hasSpell);
    slot.get("glyph").setVisible(!hasSpell);
    // The old icon goes before the early return, so that a slot whose spell was cleared does not
    // keep its picture.
    slot.removeChild("icon");
    if (!hasSpell) return;

    // In a slot 100 wide the icon is 66 wide and centred at 53, slightly right of the middle.
    const float side = slot.size().width * quickSpellShare;
    engine::Sprite& icon = slot.add<engine::Sprite>(getText(itemRow(hero->quickSpell).image) + ".png");
    icon.stretchTo({side, side}).setName("icon").setPosition(slot.size().at(quickSpellPlace)).setColor(quickSpellTint);
}

void ActionButtons::updateCraftBadge(bool startTutorial) {
    const int craftable = Player::getInstance() ? UICraftList::countCraftable(startTutorial).total : 0;
    Node& badge = layouts_.topRight.get("FileNode_1");
    // Reads the craft button's visibility, which showIntroduced settles before it calls refresh().
    badge.setVisible(craftable > 0 && button(HudButtonTag::Craft).isVisible());
    if (!badge.isVisible()) return;
    findTextAndSetText(badge, "Text_1", std::to_string(craftable));
    engine::timelineOf(badge).play("animation_1", true);
}

void ActionButtons::setBadge(HudBadge which, bool on) {
    Node& badge =
        layouts_.right.get(which == HudBadge::Inventory ? "buttonInventory/inventory_new" : "buttonMagic/magic_new");
    // Ends the earlier blinking, so that switching the badge on twice does not leave two loops
    // running on it.
    badge.stopAllActions();
    badge.setVisible(on);
    if (on) badge.run(act::forever(act::fadeOut(blinkSeconds), act::fadeIn(blinkSeconds)));
}

void ActionButtons::updateSearch() {
    const Player* hero = Player::getInstance();
    const bool searching = hero && hero->searching;
    // The searching animation loops for as long as the hero searches; the idle one plays once.
    searchTimeline_.play(searching ? "animation_1" : "animation_0", searching);
}

void ActionButtons::animateTurnPass(bool on) {
    // Stores the new state and compares the old one, so that repeated calls with the same value do
    // not restart the animation.
    if (std::exchange(turnAnimationOn_, on) == on) return;
    if (!on) {
        // The first turn of the glass is always seen through, however short the turn was.
        if (turnAnimationDone_) turnTimeline_.play("animation_0");
        return;
    }
    turnAnimationDone_ = false;
    // Played once without looping, so that its end can be noticed. The loop starts from there if
    // turns are still passing; if they stopped meanwhile, the first run simply ends.
    turnTimeline_.play("animation_1", false, [this] {
        turnAnimationDone_ = true;
        if (turnAnimationOn_) turnTimeline_.play("animation_1", true);
    });
}

Button& ActionButtons::button(HudButtonTag tag) const {
    return *buttons_[toIndex(tag) - toIndex(HudButtonTag::Inventory)];
}

void ActionButtons::refresh() {
    // There may be no hero. The skills are then hidden, the quick slot is emptied and the craft
    // count is zero, while the ranged attack is left as it was.
    const Player* hero = Player::getInstance();
    updateClassSkill();
    updateWeaponSkill(hero ? hero->getMainHand() : nullptr);
    updateRangeAttack();
    updateQuickSpell();
    updateCraftBadge(false);
}

void ActionButtons::showSkill(Skill& skill, SkillId id) const {
    const bool shown = id != SkillId::None && isIntroduced(TutorialStepBit::Skill);
    // Kept even when the skill is not shown, because updateCoolTime later judges readiness by it.
    skill.id = id;
    skill.button->setVisible(shown);
    skill.frame->setVisible(shown);
    skill.button->removeChild("icon");
    if (id == SkillId::None) return;
    skill.button->addChild(makeMagicIcon(getText(skillRow(id).icon))).setPosition(skill.button->centre());
    // Comes after the icon is added, since the tint is applied to the child named "icon".
    showReadiness(skill);
}

void ActionButtons::showReadiness(const Skill& skill) const {
    Player* hero = Player::getInstance();
    // Without a skill there is no icon to tint; updateCoolTime can get here in that state.
    if (!hero || skill.id == SkillId::None) return;
    // Ready takes both a finished cooldown and enough energy; failing either, the icon is greyed
    // and the button does not respond.
    const bool ready = skill.remaining < 1 && hero->checkSkillEnergy(skill.id, false);
    skill.button->get("icon").setColor(ready ? engine::white : unreadyTint);
    skill.button->setEnabled(enabled_ && ready);
}

}  // namespace vorthane
