/*
 * Lists the account's achievements and sends a claim to the server when a reached row's button is
 * tapped. The rows are built anew from the account's states each time the screen appears, after
 * open goals have been checked once more. A claim does not touch the rows itself, so a changed
 * state shows at the next load.
 */
#include "ui/menu/ui_achievements.h"

#include "platform/net/game_net.h"
#include "state/progress_info.h"
#include "text/achievement_list.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

std::vector<int> listedAchievements() {
    using enum AchievementState;
    std::vector<int> listed;
    // One pass for each state groups the rows, and inside a group they keep the table's order.
    for (AchievementState group : {Reached, Open, Finished}) {
        for (int row = 0; row < achievementCount; ++row) {
            if (ProgressInfo::getInstance().achievementState[row] == group) listed.push_back(row);
        }
    }
    return listed;
}

void claim(int achievement) {
    uiLayer().gameNet().prepareRequestAchievementReward(achievement);
    uiLayer().sendPacket();
}

}  // namespace

std::unique_ptr<UIAchievements> UIAchievements::create() {
    return std::make_unique<UIAchievements>();
}

UIAchievements::UIAchievements()
    : layout_(addLayout("list_menu_achievement_info.csb")),
      list_(layout_.get<engine::ScrollView>("scrollView"), "buttonItem") {
    UILayer::setBackground(*this, true);
    findTextAndSetText(layout_, "labelTitle", Text::Achievements);
    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    loadAchievements();
}

void UIAchievements::onSystemBackKey() {
    uiLayer().closePopupFade();
}

void UIAchievements::loadAchievements() {
    const std::vector<int> listed = listedAchievements();
    list_.reset(static_cast<int>(listed.size()));
    for (int achievement : listed) addRow(achievement);
    showPurse(layout_);
}

void UIAchievements::addRow(int achievement) {
    ProgressInfo& account = ProgressInfo::getInstance();
    const AchievementRow& goal = achievementTable()[achievement];
    // The order was settled before this check. A row that turns from open to reached here is drawn
    // as reached, but stands among the open ones until the next load.
    if (account.achievementState[achievement] == AchievementState::Open) account.checkAchievement(goal.condition);

    // Read only after the check above, so that the tint and the button match its outcome.
    const AchievementState state = account.achievementState[achievement];
    const bool isOpen = state == AchievementState::Open;
    const bool isFinished = state == AchievementState::Finished;
    const engine::Color tint = isOpen ? unavailableTint : engine::white;

    engine::Button& row = list_.addRow();
    row.setTag(achievement).setTouchEnabled(false);
    row.get("emblem").setColor(tint);
    row.get("finished").setVisible(isFinished);
    row.get("labelItem").setColor(tint);
    convert2RichTextAndSetText(row, "labelItem", goal.conditionText);
    findTextAndSetText(row, "Text_8", isFinished ? Text::AchievementFinished : goal.title);

    engine::Button& button = bindCashButton(
        row, "FileNode_1", [achievement] { claim(achievement); }, goal.reward, Text::AchievementClaim);
    button.setVisible(!isFinished);
    // Two flags cover three states: an open row has a disabled, tinted button, a reached one an
    // enabled button, and a finished one no visible button.
    button.setEnabled(!isOpen);
    button.get("Text_1").setColor(tint);
}

}  // namespace vorthane
