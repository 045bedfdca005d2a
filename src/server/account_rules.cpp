/*
 * Answers the requests that read or change an account apart from its boxes: login, progress, new
 * runs, resurrection, level-ups, crafts, skipped videos and achievements. Where the client names a
 * price, a level or a row, the handler holds it against the account and the rule tables before it
 * books anything. Payments go through `pay`, and rewards through `credit`, which stops at a cap.
 * `mergeProgress` takes in what the client has reached and is also the first step of asking for a
 * new box.
 */
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "server/rules.h"

namespace vorthane::server {
namespace {

constexpr int batchSize = 10;

// The mode comes from a request and goes on to index arrays, so it has to pass here first.
bool isMode(GameMode mode) {
    return isOneOf(mode, GameMode::Normal, GameMode::Hard);
}

/// Takes a price from a balance, unless it is too small.
bool pay(int& balance, int price) {
    // A balance equal to the price is enough. The price must be checked beforehand, since a
    // negative one would add to the balance.
    if (balance < price) return false;
    balance -= price;
    return true;
}

std::vector<LoginReply::Collectible> listCollection(std::span<const int> levels, std::span<const int> copies) {
    std::vector<LoginReply::Collectible> list;
    for (int index = 0; index < std::ssize(levels); ++index) {
        // A thing that is not owned is still listed while copies of it are held. Entries carry
        // their index because the list has gaps.
        if (levels[index] != Account::notOwned || copies[index] > 0)
            list.push_back({index, levels[index], copies[index]});
    }
    return list;
}

/// A find of hard mode counts only once the player has been as deep as it lies.
void mergeHardModeFinds(ServerAccount& account, const ProgressSummary& progress) {
    // Reads the stored depth, so the reported one must be merged before this runs. Bits are set
    // below and never cleared.
    const int bestFloor = account.maxGroundLevel[toIndex(GameMode::Hard)];
    for (const ItemRow& row : itemRows()) {
        if (row.isRune() && row.secret && row.unlockFloor <= bestFloor &&
            progress.runeUnlockBits.getBit(row.runeType)) {
            account.runeUnlockBits.setBit(row.runeType);
        }
    }
    for (int recipe = 0; recipe < recipeCount; ++recipe) {
        const RecipeRow& row = recipeRow(RecipeId{recipe});
        if (row.notByFloor && row.unlockFloor <= bestFloor && progress.recipeUnlockBits.getBit(recipe)) {
            account.recipeUnlockBits.setBit(recipe);
        }
    }
}

template <typename Request>
AnswerTo<Request> levelUp(ServerAccount& account, const Request& request, bool isRune) {
    const RewardIndex thing{request.index, isRune};
    // An index that stands for no item is turned away before it is used to look up a level.
    if (Account::convertIndexToType(thing) == ItemType::None) return {ReplyResult::LevelUpImpossible};

    int& level = account.levelOf(thing);
    int& copies = account.copiesOf(thing);
    // `level` and `copies` are references, so the changes below reach the account. The price is
    // for the level still held and must be read before that goes up.
    const LevelUpPrice price = account.levelUpPrice(thing);
    // Holding the client to the level that it named keeps a repeated request from buying a second one.
    if (request.newLevel != level + 1 || price.copies == noFurtherLevel || copies < price.copies) {
        // After a rise from 3 to 4, the same request names 4 where 5 is now wanted, and ends here.
        return {ReplyResult::LevelUpImpossible};
    }
    // Paying is the last thing that can fail, so a refusal leaves copies and level as they were.
    if (!pay(account.medals, price.medals)) return {ReplyResult::LevelUpTooDear};

    copies -= price.copies;
    ++level;
    return {.reply = {.index = thing.index, .level = level, .copies = copies, .medals = account.medals}};
}

/// A craft's price depends on its base item and on whether it is bought ten at a time, and the request names neither.
/// So the offer is held against every price that this recipe can have. What needs no base, goods and the plain weapon
/// and armour, can be bought ten at a time; breaking is sold singly.
bool isPriceOf(RecipeId recipe, int offer) {
    const RecipeRow& row = recipeRow(recipe);
    const int plainPrice = Item::getCashCraftNum(recipe, ItemType::None);
    const bool isGear = isOneOf(row.kind, RecipeKind::Weapon, RecipeKind::Armor);
    // A plain price of 30 admits an offer of 30 and, for a weapon or armour, also one of 300.
    if (row.product == ItemType::None) return offer == plainPrice || (isGear && offer == batchSize * plainPrice);
    if (!isGear) return offer == plainPrice || (row.kind == RecipeKind::Etc && offer == batchSize * plainPrice);
    // Any base of the product's class with a tier above 0 may have been used, so one matching
    // price will do.
    return std::ranges::any_of(itemRows(), [&](const ItemRow& base) {
        return base.itemClass == itemRow(row.product).itemClass && base.tier > 0 &&
               offer == Item::getCashCraftNum(recipe, base.type);
    });
}

ReplyResult payForResurrection(ServerAccount& account, const ResurrectionRequest& request) {
    if (!isMode(request.mode)) return ReplyResult::WrongResurrectionPrice;

    // The number of earlier resurrections in this mode sets the price. It is paid wholly in ankhs
    // or wholly in medals, and a mix is refused.
    int& earlier = account.resurrectionCount[toIndex(request.mode)];
    if (request.ankhs == resurrectionAnkhs(earlier) && request.medals == 0) {
        if (!pay(account.ankhs, request.ankhs)) return ReplyResult::TooFewAnkhs;
    } else if (request.medals == resurrectionMedals(earlier) && request.ankhs == 0) {
        if (!pay(account.medals, request.medals)) return ReplyResult::TooFewMedals;
    } else {
        return ReplyResult::WrongResurrectionPrice;
    }
    // Reached only after payment, so a refused request does not change the next price.
    ++earlier;
    return ReplyResult::Success;
}

}  // namespace

void credit(int& balance, int amount) {
    // The amount is cut before the addition too, so that a huge one cannot overflow the sum. With
    // 50 left below the cap, a credit of 80 adds 50.
    balance = std::min(balance + std::min(amount, mostMedals), mostMedals);
}

void mergeProgress(ServerAccount& account, const ProgressSummary& progress) {
    for (int mode = 0; mode < gameModeCount; ++mode) {
        int& best = account.maxGroundLevel[mode];
        // The stored best is the lower bound: with 12 stored, a report of 9 leaves 12. A report
        // beyond `clearedFloor` is cut to it.
        best = std::clamp(progress.maxGroundLevel[mode], best, Account::clearedFloor);
    }
    progress.deeds.mergeInto(account);
    // Steps are only added, so a client that lags behind the account takes none away.
    account.tutorialSteps |= progress.tutorialSteps;
    account.unlockByBestFloor();
    mergeHardModeFinds(account, progress);
}

AnswerTo<LoginRequest> answer(Visit visit, const LoginRequest& /*request*/) {
    const ServerAccount& account = visit.account;
    LoginReply reply{.serverTime = visit.now,
                     .maxGroundLevel = account.maxGroundLevel,
                     .ankhs = account.ankhs,
                     .resurrectionCount = account.resurrectionCount,
                     .medals = account.medals,
                     .runes = listCollection(account.runeLevel, account.runeCount),
                     .recipes = listCollection(account.recipeLevel, account.recipeCount),
                     .boxDuration = account.boxDuration,
                     .nextFreeRewardTime = account.nextFreeRewardTime,
                     .deeds = Deeds::of(account),
                     .tutorialSteps = account.tutorialSteps,
                     .couponAvailable = account.couponAvailable,
                     .recipeUnlockBits = account.recipeUnlockBits,
                     .runeUnlockBits = account.runeUnlockBits};
    // Empty slots are left out, so each entry has to name its slot.
    for (int slot = 0; slot < boxSlotCount; ++slot) {
        if (!account.boxSlots[slot].isEmpty()) reply.boxes.push_back({slot, account.boxSlots[slot]});
    }
    for (int row = 0; row < achievementCount; ++row) {
        if (account.isClaimed(row)) reply.completedAchievements.setBit(row);
    }
    return {.reply = std::move(reply)};
}

AnswerTo<UpdateProgressInfoRequest> answer(Visit visit, const UpdateProgressInfoRequest& request) {
    mergeProgress(visit.account, request.progress);
    return {};
}

AnswerTo<NewGameRequest> answer(Visit visit, const NewGameRequest& request) {
    if (!isMode(request.mode)) return {ReplyResult::Rejected};
    const std::size_t mode = toIndex(request.mode);
    // Resurrection goes back to its first price, in this mode alone.
    visit.account.resurrectionCount[mode] = 0;
    // -1 lies below every floor, so `earnBox` can grant a box for the first boss of the new run.
    visit.account.lastBoxFloor[mode] = -1;
    visit.account.runEnded[mode] = false;
    return {};
}

AnswerTo<ResurrectionRequest> answer(Visit visit, const ResurrectionRequest& request) {
    ServerAccount& account = visit.account;
    const ReplyResult result = payForResurrection(account, request);
    // Balances and counts go back with a refusal too.
    return {result, {.ankhs = account.ankhs, .medals = account.medals, .resurrectionCount = account.resurrectionCount}};
}

AnswerTo<LevelUpRuneRequest> answer(Visit visit, const LevelUpRuneRequest& request) {
    return levelUp(visit.account, request, true);
}

AnswerTo<LevelUpRecipeRequest> answer(Visit visit, const LevelUpRecipeRequest& request) {
    return levelUp(visit.account, request, false);
}

AnswerTo<InstantCraftRequest> answer(Visit visit, const InstantCraftRequest& request) {
    // The order matters: the range test keeps `recipeRow` to known recipes, and `pay` may run only
    // once the price is known to be possible. Whichever step fails, the answer is `TooDear`.
    const bool paid = isInRange(toInt(request.recipe), 0, recipeCount - 1) &&
                      isPriceOf(request.recipe, request.price) && pay(visit.account.medals, request.price);
    return {paid ? ReplyResult::Success : ReplyResult::TooDear, {visit.account.medals}};
}

AnswerTo<SkipVideoRequest> answer(Visit visit, const SkipVideoRequest& /*request*/) {
    const bool paid = pay(visit.account.medals, getSkipVideoCoinNum());
    return {paid ? ReplyResult::Success : ReplyResult::TooDear, {visit.account.medals}};
}

AnswerTo<AchievementRewardRequest> answer(Visit visit, const AchievementRewardRequest& request) {
    ServerAccount& account = visit.account;
    const int row = request.row;
    // The row indexes the tables below, so this comes first. The refusal names no row.
    if (!isInRange(row, 0, achievementCount - 1)) return {ReplyResult::AchievementNotReached};
    // Tested ahead of the condition, so that a repeated claim is told of the earlier payment.
    if (account.isClaimed(row)) return {ReplyResult::AchievementAlreadyPaid, {.row = row}};
    if (account.achievementState[row] == AchievementState::Hidden || !account.meetsCondition(row)) {
        return {ReplyResult::AchievementNotReached, {.row = row}};
    }

    const int reward = achievementTable()[row].reward;
    account.setAchievementCompleted(row);
    credit(account.medals, reward);
    return {.reply = {.row = row, .reward = reward}};
}

}  // namespace vorthane::server
