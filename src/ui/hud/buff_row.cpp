/*
 * Keeps a row of buff icons and, on a tap, opens a panel that names the buffs and the hero's unmet
 * needs. showBuffIcon and hideBuffIcon keep entries_ in step with the icons on screen, and lineUp
 * places them afresh when one comes or goes. A tap on an icon builds the panel's rows from
 * entries_ and the hero's needs, and the next tap empties it. The rows are made at that moment, so
 * an open list does not follow later changes. The node tree owns the icons and entries_ holds bare
 * pointers to them, so both have to lose an icon together.
 */
#include "ui/hud/buff_row.h"

#include "rules/tables/buff_type_table.h"
#include "state/text_format.h"
#include "ui/hud/magic_icon.h"
#include "ui/hud/need.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 firstIcon{35, 485};
constexpr float iconSpacing = 40;
// Half the side of the square round an icon that a tap may hit. Buff icons stand 40 apart, so
// neighbouring squares overlap by 10; that makes no difference, as a hit on either opens the same
// list.
constexpr float touchReach = 25;
constexpr engine::Color debuffTint{255, 0, 255};
constexpr int mostPips = 5;

constexpr engine::Size listCell{300, 50};
/// A longer list would run off the screen, so it goes on in another column.
constexpr int mostRows = 11;
constexpr float listIconX = 35;
constexpr float listLabelX = 65;
constexpr float listMargin = 12;
constexpr float listFontSize = 24;

struct ListRow {
    std::unique_ptr<Node> icon;
    TextId name;
};

/// The picture of how many points the hero's stats have been shifted by.
std::string statChangeMark() {
    const Player* hero = Player::getInstance();
    int points = 0;
    if (const BuffInfo* change = hero ? hero->buffs.find(BuffType::StatChange) : nullptr) {
        for (const int delta : change->statDelta) points += std::abs(delta);
    }
    // Shifts up and down both count: +2 and -1 make 3 points. A sum outside one to five takes the
    // picture for five.
    return SPRINTF2("icon_debuff_num_%d", points >= 1 && points <= mostPips ? points : mostPips);
}

void showCounts(KTRSpineAnimation& icon, BuffType type, int turns) {
    const TurnDigits digits = TurnDigits::of(turns);
    icon.setAttachment("turn_10", digits.tens);
    icon.setAttachment("turn_01", digits.upToFive);
    icon.setAttachment("turn_06", digits.beyondFive);
    icon.setAttachment("curse_num", type == BuffType::StatChange ? statChangeMark() : "");
}

std::unique_ptr<KTRSpineAnimation> makeBuffIcon(BuffType type, int turns) {
    const BuffTypeRow& row = buffTypeRow(type);
    auto icon = makeMagicIcon(getText(row.icon));
    icon->setAnimation(0, "ani_buff", true);
    if (row.debuff) icon->setColor(debuffTint);
    showCounts(*icon, type, turns);
    return icon;
}

std::vector<ListRow> needRows(const Player& hero) {
    std::vector<ListRow> rows;
    for (const Need& need : needs) {
        const NeedStage stage = need.stageOf(hero);
        if (stage == NeedStage::Met) continue;
        std::unique_ptr<Node> icon = engine::loadLayout(need.layoutFile);
        engine::timelineOf(*icon).play(Need::loopAnimation(stage), true);
        rows.push_back({std::move(icon), stage == NeedStage::Dire ? need.direText : need.pressingText});
    }
    return rows;
}

void addListRow(Node& panel, ListRow row, Vec2 start) {
    panel.addChild(std::move(row.icon)).setPosition(start + Vec2{listIconX, 0});
    engine::Label& label = panel.addChild(makeLabel(row.name, listFontSize));
    engine::TextFormat format = label.format();
    // The name gets 300 - 65 - 12 = 223 of the cell's width, and shrinks if it needs more.
    format.box = {listCell.width - listLabelX - listMargin, listCell.height};
    format.verticalAlign = engine::Align::Centre;
    format.shrinks = true;
    label.setFormat(format);
    label.setAnchor(0, 0.5F).setPosition(start + Vec2{listLabelX, 0});
}

}  // namespace

TurnDigits TurnDigits::of(int turns) {
    if (turns >= permanentBuffTurns) return {};
    constexpr int mostShown = 99;
    // Rounds up to whole tens, so a buff's last turn still counts as one. 171 turns give 18: tens
    // shows 10, upToFive shows 5 and beyondFive the other 3.
    const int count = std::clamp((turns + 9) / 10, 0, mostShown);
    const int units = count % 10;
    return {.tens = count >= 10 ? SPRINTF2("buff_turninfo_%d0", count / 10) : "",
            .upToFive = SPRINTF2("buff_turninfo_0%d", std::min(units, mostPips)),
            .beyondFive = units > mostPips ? SPRINTF2("buff_turninfo_0%d", units - mostPips) : ""};
}

BuffRow::BuffRow(Node& layout) : layout_(layout), panel_(layout.get<engine::Sprite>("Image_1")) {
    setTouchEnabled(true);
}

void BuffRow::showBuffIcon(BuffType type, int turns) {
    if (buffTypeRow(type).icon == TextId::None) return;
    if (const auto entry = findBuffIcon(type); entry != entries_.end()) {
        entry->turns = turns;
        showCounts(*entry->icon, type, turns);
        return;
    }
    entries_.push_back({type, turns, &addChild(makeBuffIcon(type, turns))});
    lineUp();
}

void BuffRow::hideBuffIcon(BuffType type) {
    const auto entry = findBuffIcon(type);
    // A buff without an icon never got an entry, so not finding one is normal.
    if (entry == entries_.end()) return;
    // The icon has to go first, because erase drops the pointer to it.
    entry->icon->removeFromParent();
    entries_.erase(entry);
    lineUp();
}

bool BuffRow::onTouchBegan(const engine::Touch& touch) {
    return panel_.isVisible() || isOnIcon(touch.location);
}

// The point is tested again on release, so a finger that has slid off the icons opens nothing.
void BuffRow::onTouchEnded(const engine::Touch& touch) {
    if (panel_.isVisible()) {
        hideBuffInfo();
    } else if (isOnIcon(touch.location)) {
        showBuffInfo();
    }
}

std::vector<BuffRow::Entry>::iterator BuffRow::findBuffIcon(BuffType type) {
    return std::ranges::find(entries_, type, &Entry::type);
}

void BuffRow::lineUp() {
    Vec2 place = firstIcon;
    for (const Entry& entry : entries_) {
        entry.icon->setPosition(place);
        place.x += iconSpacing;
    }
}

bool BuffRow::isOnIcon(Vec2 screenPoint) const {
    // Buff icons are placed relative to this row but compared with a point local to layout_, so
    // the row has to stay at the layout's origin, unscaled.
    const auto reaches = [point = layout_.toLocal(screenPoint)](const Node& icon) {
        const Vec2 away = point - icon.position();
        return std::abs(away.x) <= touchReach && std::abs(away.y) <= touchReach;
    };
    for (const Need& need : needs) {
        Node& icon = layout_.get(need.iconName);
        // A need's icon can be tapped only while its timeline is away from frame 0.
        if (engine::timelineOf(icon).currentFrame() != 0 && reaches(icon)) return true;
    }
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return reaches(*entry.icon); });
}

void BuffRow::showBuffInfo() {
    const Player* hero = Player::getInstance();
    if (!hero) return;
    std::vector<ListRow> rows = needRows(*hero);
    for (const Entry& entry : entries_)
        rows.push_back({makeBuffIcon(entry.type, entry.turns), buffTypeRow(entry.type).name});

    const int count = static_cast<int>(rows.size());
    const int columnCount = (count + mostRows - 1) / mostRows;
    const auto columns = static_cast<float>(columnCount);
    const float height = listCell.height * static_cast<float>(std::min(count, mostRows) + 1);
    panel_.removeAllChildren();
    panel_.stretchTo({listCell.width * columns, height}).setVisible(true);
    for (int i = 0; i < count; ++i) {
        const int column = i / mostRows;
        const int line = i % mostRows + 1;
        addListRow(panel_, std::move(rows[static_cast<std::size_t>(i)]),
                   {listCell.width * static_cast<float>(column), height - listCell.height * static_cast<float>(line)});
    }
}

void BuffRow::hideBuffInfo() {
    panel_.removeAllChildren();
    panel_.setVisible(false);
}

}  // namespace vorthane
