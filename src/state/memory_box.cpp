/*
 * Turns a box number into medals, ankhs, runes and recipes. `calcGambleResult` leads: it takes the
 * fixed first roll or calls `rollBox`, makes up for a roll without rewards, then adds the copies
 * to the account and saves. Draws pick a grade by weight and then a thing of that grade, among
 * those the account can still draw. `canRollNothing` judges by the same candidates and weights, so
 * a change to how things are drawn must be carried over to it.
 */
#include "state/memory_box.h"

#include <algorithm>

#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/progress_info.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int gradeDrawScale = 10'000'000;
constexpr int entryDrawScale = 100'000;
constexpr float runeChance = 0.85F;
constexpr float medalBoxAnkhChance = 0.25F;
constexpr float medalBoxAnkhChancePerMiss = 0.15F;

/// A rune or recipe that a box may hold.
struct Candidate {
    ItemType type;
    int grade;
};

/// The three grades that an open draw chooses among, and how much likelier one thing of the two lower grades is than
/// one of the top grade, whose weight is 1.2.
struct GradeOdds {
    int topGrade;
    int middleWeight;
    int lowWeight;

    static constexpr int middleGrade = 3;
    static constexpr int lowGrade = 2;
};

// Grade 4 is none of the three rune grades here, so an open draw never gives such a rune; it can
// come only from a draw that names a grade.
constexpr GradeOdds runeOdds{.topGrade = 5, .middleWeight = 64, .lowWeight = 520};
constexpr GradeOdds recipeOdds{.topGrade = 4, .middleWeight = 8, .lowWeight = 64};

std::vector<Candidate> candidatesOf(const Account& account, bool (ItemRow::*isOfKind)() const) {
    std::vector<Candidate> candidates;
    for (const ItemRow& row : itemRows()) {
        if (!(row.*isOfKind)() || !account.canDraw(Account::convertTypeToIndex(row.type))) continue;
        // A rune is graded by its tier, a recipe by the grade in its recipe row.
        candidates.push_back({row.type, row.isRune() ? row.tier : recipeRow(row.recipe).grade});
    }
    return candidates;
}

struct GradeWeights {
    int top;
    int middle;
    int total;
};

GradeWeights weightsOf(const std::vector<Candidate>& candidates, const GradeOdds& odds) {
    const auto countOf = [&](int grade) {
        return static_cast<int>(std::ranges::count(candidates, grade, &Candidate::grade));
    };
    // The weight 1.2 is kept in whole numbers and rounds down: four things weigh 4, five weigh 6.
    const int top = countOf(odds.topGrade) * 12 / 10;
    const int middle = countOf(GradeOdds::middleGrade) * odds.middleWeight;
    return {.top = top, .middle = middle, .total = top + middle + countOf(GradeOdds::lowGrade) * odds.lowWeight};
}

// With ten runes of grade 5, five of grade 3 and two of grade 2 the weights are 12, 320 and 1040.
// A draw of 0 to 11 then gives grade 5, 12 to 331 grade 3, and 332 to 1371 grade 2.
std::optional<int> drawGrade(const std::vector<Candidate>& candidates, const GradeOdds& odds) {
    const auto [top, middle, total] = weightsOf(candidates, odds);
    if (total == 0) return std::nullopt;

    const int drawn = rng::index(total, gradeDrawScale);
    if (drawn < top) return odds.topGrade;
    return drawn < top + middle ? GradeOdds::middleGrade : GradeOdds::lowGrade;
}

// A negative `wantedGrade` asks for an open draw. The list is taken by value because it is
// narrowed here.
ItemType drawCandidate(std::vector<Candidate> candidates, int wantedGrade, const GradeOdds& odds) {
    const auto grade = wantedGrade < 0 ? drawGrade(candidates, odds) : wantedGrade;
    if (!grade || candidates.empty()) return ItemType::None;

    // When nothing of the wanted grade is left, the list stays whole and the draw falls back to
    // any grade. Asking for grade 4 with only grades 2 and 3 left gives one of those.
    if (std::ranges::count(candidates, *grade, &Candidate::grade) > 0) {
        std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.grade != *grade; });
    }
    return candidates[rng::index(static_cast<int>(candidates.size()), entryDrawScale)].type;
}

/// One of the three things that share a box's copies.
struct Share {
    ItemType type = ItemType::None;
    int count = 0;
    // Set when the share is empty, full or without a limit, and not cleared again. Once all three
    // are closed, the limits no longer hold.
    bool closed = false;
};

using Pool = std::array<Share, 3>;

/// The copies at which a thing stops taking more while another still can. Common runes have no such limit.
std::optional<int> copyLimit(const ItemRow& row) {
    constexpr std::array limitByRarity{12, 7, 2};
    // Rune tiers 3, 4, 5 and recipe grades 2, 3, 4 both map to limits 12, 7, 2. A tier 2 rune
    // gives -1 and so has no limit.
    const int rarity = row.isRune() ? row.tier - 3 : recipeRow(row.recipe).grade - 2;
    return rarity >= 0 ? std::optional(limitByRarity.at(rarity)) : std::nullopt;
}

bool isClosed(const Pool& pool) {
    return std::ranges::all_of(pool, &Share::closed);
}

/// Offers one copy to a share, and answers whether it took it.
bool offerCopy(Share& share, const Pool& pool) {
    if (share.type == ItemType::None) {
        share.closed = true;
        return false;
    }
    const auto limit = copyLimit(itemRow(share.type));
    const bool takes = !limit || share.count < *limit || isClosed(pool);
    // A share without a limit closes on its first copy, so that it does not keep the others
    // waiting, yet it goes on taking copies.
    if (!limit || !takes) share.closed = true;
    if (takes) ++share.count;
    return takes;
}

void dealCopies(Pool& pool, int copies) {
    for (std::size_t turn = 0; copies > 0; ++turn) {
        // A refused offer costs no copy while some share is still open. Counting down once all are
        // closed is what ends the loop for a pool of three empty shares.
        if (offerCopy(pool[turn % pool.size()], pool) || isClosed(pool)) --copies;
    }
}

// Tries runes first in 85 of 100 cases and recipes first otherwise, then the other kind if the
// first has nothing. `None` means that both open draws came up empty.
ItemType drawShare(const ProgressInfo& account) {
    auto draws = std::pair(&ProgressInfo::getRandomRuneType, &ProgressInfo::getRandomRecipeType);
    if (!rng::chance(runeChance)) std::swap(draws.first, draws.second);
    const ItemType type = (account.*draws.first)(ProgressInfo::anyGrade);
    return type != ItemType::None ? type : (account.*draws.second)(ProgressInfo::anyGrade);
}

void addReward(BoxRoll& roll, BoxReward reward) {
    // Shares are drawn independently and may hold the same type, so equal types are merged. Three
    // shares and the medal box's three single runes make six entries at most, which is the limit.
    if (const auto same = std::ranges::find(roll.rewards, reward.type, &BoxReward::type); same != roll.rewards.end()) {
        same->count += reward.count;
    } else if (roll.rewards.size() < BoxRoll::mostRewards) {
        roll.rewards.push_back(reward);
    }
}

void drawRewards(BoxRoll& roll, const BoxYield& yield, const ProgressInfo& account) {
    Pool pool;
    for (Share& share : pool) share.type = drawShare(account);
    dealCopies(pool, yield.draws);
    for (const Share& share : pool) {
        if (share.count > 0) addReward(roll, {share.type, share.count});
    }

    // The position in `extraRunes` sets the grade: {2, 1} asks for two runes of grade 3 and one of
    // grade 4.
    for (int grade = BoxYield::lowestExtraGrade; const int count : yield.extraRunes) {
        for (int i = 0; i < count; ++i) {
            const ItemType rune = account.getRandomRuneType(grade);
            if (rune == ItemType::None) break;
            addReward(roll, {rune, 1});
        }
        ++grade;
    }
}

}  // namespace

bool MemoryBoxSlot::isSound() const {
    return isEmpty() || (std::ranges::count(memoryBoxTypes, type) > 0 && isInRange(floor, 0, Account::clearedFloor));
}

// Divisions drop the remainder, so most amounts grow in steps. A `MemoryShard` from floor index 11
// has `nth` 12: 12 / 6 + 6 = 8 draws, and 8 medals plus up to 12 / 3 + 10 = 14.
BoxYield memoryBoxYield(ItemType type, int floor) {
    const int nth = floor + 1;  // the floor's number, counted from 1
    switch (type) {
        case ItemType::MemoryDust:
        case ItemType::HardRunDust: return {.draws = nth / 20 + 2, .medalBase = 2, .medalSpread = nth / 6 + 3};
        case ItemType::MemoryShard: return {.draws = nth / 6 + 6, .medalBase = 8, .medalSpread = nth / 3 + 10};
        case ItemType::MemoryCrystal:
            return {.draws = nth / 2 + 18, .medalBase = 40, .medalSpread = nth + 20, .extraRunes = {1}, .ankhs = 1};
        case ItemType::HardRunFragment:
            return {.draws = nth / 6 + 6, .medalBase = 7, .medalSpread = nth / 3 + 8, .extraRunes = {1}};
        case ItemType::HardRunShard:
            return {.draws = nth / 2 + 18, .medalBase = 25, .medalSpread = nth + 20, .extraRunes = {1, 1}};
        case ItemType::HardBossDust: return {.draws = nth / 12 + 3, .medalBase = 4, .medalSpread = nth / 4 + 4};
        case ItemType::HardBossFragment:
            return {.draws = nth / 4 + 9, .medalBase = 15, .medalSpread = nth / 2 + 10, .extraRunes = {2}};
        case ItemType::HardBossShard:
            return {.draws = nth + 27, .medalBase = 50, .medalSpread = 2 * nth + 20, .extraRunes = {0, 1, 1}};
        default: return {};
    }
}

BoxYield medalBoxYield(int bestFloor) {
    return {.draws = bestFloor + 25, .extraRunes = {2, 1}};
}

BoxYield advertisementBoxYield(int bestFloor) {
    const int nth = bestFloor + 1;  // the floor's number, counted from 1
    return {.draws = nth / 5 + 1, .medalBase = 10, .medalSpread = nth / 10 + 5};
}

bool Account::canRollNothing(int box) const {
    // Each of the three shares draws with no grade asked for, and the single runes on top ask for one.
    const std::vector<Candidate> runes = candidatesOf(*this, &ItemRow::isRune);
    const BoxYield yield = yieldOf(box);
    const bool drawsSingleRunes = std::ranges::any_of(yield.extraRunes, [](int count) { return count > 0; });
    // A single rune falls back to any grade, so one drawable rune is enough. With only grade 4
    // runes and no recipes left, a box with single runes still gives something, but one without
    // them can come up empty.
    if (drawsSingleRunes && !runes.empty()) return false;
    return weightsOf(runes, runeOdds).total == 0 &&
           weightsOf(candidatesOf(*this, &ItemRow::isRecipe), recipeOdds).total == 0;
}

BoxRoll firstBoxRoll() {
    return {.rewards = {{ItemType::CutpurseCoatRecipe, 1}, {ItemType::CutthroatRecipe, 1}, {ItemType::RepairRune, 1}},
            .medals = 5};
}

ItemType ProgressInfo::getRandomRuneType(int grade) const {
    return drawCandidate(candidatesOf(*this, &ItemRow::isRune), grade, runeOdds);
}

ItemType ProgressInfo::getRandomRecipeType(int grade) const {
    return drawCandidate(candidatesOf(*this, &ItemRow::isRecipe), grade, recipeOdds);
}

BoxRoll ProgressInfo::calcGambleResult(int box) {
    // A number outside 0 to 7 gives an empty roll and leaves the account unchanged.
    if (!checkIndex(advertisementBox + 1, box)) return {};

    BoxRoll roll = isFirstGamble() ? firstBoxRoll() : rollBox(box);
    if (box == medalBox) {
        // The first roll carries 5 medals whichever box it is, so they are cleared here for a
        // medal box.
        roll.medals = 0;
        // Added to an ankh already won, so such a box can give 3.
        if (roll.rewards.empty()) roll.ankhs += BoxRoll::consolationAnkhs;
    } else if (roll.rewards.empty()) {
        roll.medals *= 2;
    }

    // Copies are added only after the whole roll, so every draw saw the account as it was before
    // the box. Medals and ankhs are just returned to the caller.
    addCopies(roll.rewards);
    save();
    return roll;
}

BoxRoll ProgressInfo::rollBox(int box) {
    const BoxYield yield = yieldOf(box);
    BoxRoll roll{.ankhs = yield.ankhs};
    if (yield.medalBase > 0) roll.medals = yield.medalBase + rng::between(0, yield.medalSpread);
    if (box == medalBox && rollMedalBoxAnkh()) roll.ankhs = 1;
    drawRewards(roll, yield, *this);
    return roll;
}

// The chance starts at 0.25 and grows by 0.15 with each miss: 0.40 after one, 0.55 after two, and
// 1 after five. A win sets the count back to 0.
bool ProgressInfo::rollMedalBoxAnkh() {
    const bool won =
        rng::chance(medalBoxAnkhChance + medalBoxAnkhChancePerMiss * static_cast<float>(medalBoxMissCount));
    medalBoxMissCount = won ? 0 : medalBoxMissCount + 1;
    return won;
}

}  // namespace vorthane
