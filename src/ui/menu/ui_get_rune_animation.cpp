/*
 * Plays back rewards the account already holds, one entry after another, or a single level-up, on
 * a fresh layout each time. It works out the figures from before the grant, then counts up through
 * timers and timeline callbacks that call one another. Each chain ends in `waitForNext`, which
 * sets `waiting_`; until then the back key and taps do nothing. `onSystemBackKey` then moves to
 * the next entry or closes the popup. One of the two public play methods must be called after
 * construction, or `waiting_` stays false and the screen cannot be left.
 */
#include "ui/menu/ui_get_rune_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/widget/loading_bar.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/log.h"
#include "text/item_details.h"
#include "text/memory_boxes.h"
#include "text/runes.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

constexpr int mostEntries = 7;
constexpr float tickSeconds = 0.01F;
constexpr float lingerSeconds = 2;
constexpr int barMovesPerStep = 5;
constexpr float fullBar = 100;

constexpr std::string_view blueprint = "icon_blue_print";
/// The prize, and the two echoes of it that flare as it appears.
constexpr std::array prizeSprites{"Sprite_1", "Sprite_1_0", "Sprite_1_0_0"};

// Levels are stored from 0, and a negative one means the item is not owned yet. Callers read a
// negative result as no further level to reach.
int copiesNeeded(ItemType item, int level) {
    const ItemRow& row = itemRow(item);
    return row.isRune() ? getRuneLevelUpNum(row.tier, level) : getRecipeLevelUpNum(recipeRow(row.recipe).grade, level);
}

// The stored level is shown one higher, so level 0 reads as 1. The unowned case comes first
// because it has no level to show.
std::string levelText(ItemType item, int level, int copies) {
    const bool isRune = itemRow(item).isRune();
    const int needed = copiesNeeded(item, level);
    if (level < 0) return SPRINTF2(isRune ? Text::RuneProgressUnowned : Text::RecipeProgressUnowned, copies, needed);
    if (needed < 0) return SPRINTF2(isRune ? Text::RuneProgressMaxed : Text::RecipeProgressMaxed, level + 1);
    return SPRINTF2(isRune ? Text::RuneProgress : Text::RecipeProgress, level + 1, copies, needed);
}

// All recipes share the blueprint picture; `showCollectible` lays the product over it.
std::string pictureOf(ItemType item) {
    return itemRow(item).isRune() ? Item::getIconFilenameByItemType(item) : std::string(blueprint);
}

/// Leaves the sprite's scale to its timeline.
engine::Sprite& setPicture(engine::Node& node, std::string_view name, std::string_view image) {
    return node.get<engine::Sprite>(name).setFrame(std::string(image) + ".png");
}

engine::LoadingBar& barOf(engine::Node& effect) {
    return effect.get<engine::LoadingBar>("LoadingBar_2");
}

/// The largest power of ten, up to `largest`, that `remaining` holds.
int batchOf(int remaining, int largest) {
    // `remaining` must be at least 1: zero would give a batch of zero, and a negative number would
    // never leave the loop. With `largest` at 100, 347 gives 100, 47 gives 10 and 7 gives 1.
    int batch = largest;
    while (batch > remaining) batch /= 10;
    return batch;
}

}  // namespace

std::unique_ptr<UIGetRuneAnimation> UIGetRuneAnimation::create() {
    return std::make_unique<UIGetRuneAnimation>();
}

UIGetRuneAnimation::UIGetRuneAnimation() {
    UILayer::setBackground(*this, true);
}

void UIGetRuneAnimation::setRuneInfoAndPlay(ItemType box, std::span<const BoxReward> rewards, int medals, int ankhs) {
    box_ = box;
    index_ = 0;
    entries_.clear();
    for (const BoxReward& reward : rewards) entries_.push_back({.item = reward.type, .count = reward.count});
    if (ankhs > 0) entries_.push_back({.kind = Entry::Kind::Ankhs, .count = ankhs});
    if (medals > 0) entries_.push_back({.kind = Entry::Kind::Medals, .count = medals});
    // Trims from the back, so medals are dropped first and ankhs next. Six rewards with both
    // currencies make eight entries, and the medals are not shown. Only the display is shortened;
    // the account is not touched.
    while (std::ssize(entries_) > mostEntries) {
        entries_.pop_back();
        printIndexOutOfBounds(mostEntries, static_cast<int>(entries_.size()));
    }
    // Even with nothing to show, the wait must start, since it is what lets the popup close.
    if (entries_.empty()) return waitForNext();

    uiLayer().playSoundFX(Text::BoxRevealSound);
    runGetRuneAnimation();
}

// Does not touch `entries_`. On a new screen the list is empty, so the wait that follows ends in
// closing the popup.
void UIGetRuneAnimation::runRuneLevelUpAnimation(ItemType item) {
    if (item == ItemType::None) return waitForNext();

    replaceEffect();
    engine::timelineOf(*effect_).holdAtEnd("animation_2");
    showCollectible(item);

    ProgressInfo& account = ProgressInfo::getInstance();
    const RewardIndex thing = Account::convertTypeToIndex(item);
    // Rebuilds the state before the level-up: one level down, with the spent copies given back. If
    // the item now has level 3 and 4 copies, and the step from level 2 cost 10, it starts at level
    // 2 with 14 copies. A former level of -1 means it has just been learnt.
    const int formerLevel = account.levelOf(thing) - 1;
    const int formerCopies = account.copiesOf(thing) + copiesNeeded(item, formerLevel);
    findTextAndSetText(*effect_, "Text_2",
                       formerLevel < 0 ? getText(Text::LevelUpLearning) : levelText(item, formerLevel, formerCopies));
    barOf(*effect_).setPercent(fullBar);

    engine::Node& flourish = addLayout("effect_runeLVUP.csb", 1);
    setPicture(flourish, "Sprite_1", pictureOf(item));
    engine::Timeline& timeline = engine::timelineOf(flourish);
    // The new figures replace the old ones only when the flourish reaches its last frame.
    timeline.setLastFrameCall([this, item] { updateLevelUp(item); });
    timeline.playAll();
}

void UIGetRuneAnimation::onSystemBackKey() {
    // Taking the flag down at once means that a tap and the linger timer cannot both move on from
    // the same entry.
    if (!std::exchange(waiting_, false)) return;

    // Drops the linger timer left over from an early tap, which could otherwise cut a later entry
    // short.
    stopAllActions();
    if (++index_ < entries_.size()) return runGetRuneAnimation();
    uiLayer().closePopup(false);
}

// Starting from a new layout undoes what the last entry changed, such as the hidden bar or the
// product added to a prize. Call it before any of the show methods, and keep no reference into the
// old layout.
void UIGetRuneAnimation::replaceEffect() {
    if (effect_) effect_->removeFromParent();
    effect_ = &addLayout("gamble_effect.csb");
    if (std::ranges::count(memoryBoxTypes, box_) > 0) {
        setPicture(*effect_, "Sprite_2", Item::getIconFilenameByItemType(box_));
    }
}

void UIGetRuneAnimation::runGetRuneAnimation() {
    const Entry entry = entries_[index_];
    const bool isCurrency = entry.kind != Entry::Kind::Collectible;
    replaceEffect();
    findTextAndSetText(*effect_, "Text_4", SPRINTF2(Text::RewardCount, entry.count));

    if (isCurrency) {
        showCurrency(entry);
    } else {
        ProgressInfo& account = ProgressInfo::getInstance();
        const RewardIndex thing = Account::convertTypeToIndex(entry.item);
        shownLevel_ = account.levelOf(thing);
        // With 12 copies after a grant of 5, counting starts at 7 and ends at 12. The floor of
        // zero covers an account that holds fewer than were granted.
        shownCount_ = std::max(0, account.copiesOf(thing) - entry.count);
        showCollectible(entry.item);
        showCopies(entry.item);
        barOf(*effect_).setPercent(percentOfNextLevel(entry.item));
    }

    // Only the first entry opens the box, and not when it is a currency on its own: a reward of
    // medals alone goes straight to "animation_2".
    const bool opensBox = index_ == 0 && (!isCurrency || entries_.size() > 1);
    engine::timelineOf(*effect_).play(opensBox ? "animation_0" : "animation_2", false, [this, entry, isCurrency] {
        after(tickSeconds, [this, entry, isCurrency] {
            isCurrency ? countCurrency(entry.count) : countCopies(entry.item, entry.count);
        });
    });
}

void UIGetRuneAnimation::showCurrency(const Entry& entry) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const bool isMedals = entry.kind == Entry::Kind::Medals;
    shownCount_ = std::max(0, (isMedals ? account.medals : account.ankhs) - entry.count);

    findTextAndSetText(*effect_, "caption/Text_3", isMedals ? Text::Medals : Text::Ankhs);
    findTextAndSetText(*effect_, "Text_2", std::to_string(shownCount_));
    for (const char* name : prizeSprites) setPicture(*effect_, name, isMedals ? "icon_cash" : "icon_ankh");
    effect_->get("LoadingBar_back").setVisible(false);
    barOf(*effect_).setVisible(false);
}

void UIGetRuneAnimation::showCollectible(ItemType item) {
    const ItemRow& row = itemRow(item);
    convert2RichTextAndSetText(*effect_, "caption/Text_3", Item::getNameTextByItemType(item));
    if (row.isRune()) convert2RichTextAndSetText(*effect_, "caption/Text_1", row.description);
    // Without a frame of its own, the item keeps the one in the layout.
    if (const std::string_view frame = Item::getItemBackFilename(item); !frame.empty()) {
        setPicture(*effect_, "Sprite_grade", frame);
    }

    for (const char* name : prizeSprites) {
        engine::Sprite& prize = setPicture(*effect_, name, pictureOf(item));
        if (row.isRune()) continue;

        KTRSpineAnimation& product = prize.addChild(createSpineIcon(recipeRow(row.recipe).product));
        product.setPosition(prize.centre());
        product.setAnimation(0, "recipe_image", false);
    }
}

void UIGetRuneAnimation::showCopies(ItemType item) {
    findTextAndSetText(*effect_, "Text_2", levelText(item, shownLevel_, shownCount_));
}

float UIGetRuneAnimation::percentOfNextLevel(ItemType item) const {
    const int needed = copiesNeeded(item, shownLevel_);
    // Also keeps a zero cost out of the division. Otherwise 3 copies of 12 give 25, and a surplus
    // stays at 100.
    if (needed <= 0) return fullBar;
    return std::min(fullBar, fullBar * static_cast<float>(shownCount_) / static_cast<float>(needed));
}

// Large sums take few ticks: 230 is counted as 100, 100, 10, 10, 10.
void UIGetRuneAnimation::countCurrency(int remaining) {
    if (remaining <= 0) return waitForNext();

    const int batch = batchOf(remaining, 100);
    shownCount_ += batch;
    findTextAndSetText(*effect_, "Text_2", std::to_string(shownCount_));
    after(tickSeconds, [this, left = remaining - batch] { countCurrency(left); });
}

// Alternates with `updateProgressBar` until nothing remains: 23 copies go in batches of 10, 10, 1,
// 1, 1, each with its own flash and bar movement.
void UIGetRuneAnimation::countCopies(ItemType item, int remaining) {
    if (remaining <= 0) return waitForNext();

    const int batch = batchOf(remaining, 10);
    shownCount_ += batch;
    showCopies(item);
    engine::timelineOf(*effect_).play("animation_3", false, [this, item, left = remaining - batch] {
        updateProgressBar(item, left, barMovesPerStep);
    });
}

// Counts its moves rather than waiting for the bar to arrive, so that it ends however short the way is.
void UIGetRuneAnimation::updateProgressBar(ItemType item, int remaining, int movesLeft) {
    if (movesLeft == 0) return countCopies(item, remaining);

    engine::LoadingBar& bar = barOf(*effect_);
    // Covers a fifth of the way, then a quarter of the rest, and so on, which makes equal steps
    // that land on the target. From 20 to 70 the bar passes 30, 40, 50 and 60.
    bar.setPercent(std::lerp(bar.percent(), percentOfNextLevel(item), 1 / static_cast<float>(movesLeft)));
    after(tickSeconds, [this, item, remaining, movesLeft] { updateProgressBar(item, remaining, movesLeft - 1); });
}

void UIGetRuneAnimation::updateLevelUp(ItemType item) {
    ProgressInfo& account = ProgressInfo::getInstance();
    const RewardIndex thing = Account::convertTypeToIndex(item);
    // Reads the account afresh, replacing the figures that were worked backwards.
    shownLevel_ = account.levelOf(thing);
    shownCount_ = account.copiesOf(thing);

    if (shownLevel_ < 0) {
        findTextAndSetText(*effect_, "Text_2", Text::LevelUpLearning);
    } else {
        showCopies(item);
    }
    barOf(*effect_).setPercent(percentOfNextLevel(item));
    waitForNext();
}

// Input is accepted at once, while the timer moves on by itself if nobody taps. Under another
// popup it starts a new wait instead.
void UIGetRuneAnimation::waitForNext() {
    waiting_ = true;
    after(lingerSeconds, [this] {
        // A notice from the server may lie on top, and would be closed in this screen's place.
        uiLayer().topPopup() == this ? onSystemBackKey() : waitForNext();
    });
}

}  // namespace vorthane
