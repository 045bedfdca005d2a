/*
 * Turns account state into wire messages and back, and decides whether the values in a reply lie
 * in range. `isUsableReply` reads the type and result bytes, finds the request kind that the type
 * answers, decodes that kind's `Reply` and asks its `isSound`. Those checks rest on the small
 * range helpers below and on `RewardList::toRewards`, which doubles as a validity test.
 * `Deeds::of` and `Deeds::mergeInto` are the two directions of progress exchange; only the latter
 * changes an account.
 */
#include "platform/net/messages.h"

namespace vorthane {
namespace {

// Both ends count as valid, so a balance of zero passes and so does `mostMedals` itself.
bool areAmounts(auto... amounts) {
    return (isInRange(amounts, 0, mostMedals) && ...);
}

bool isSlot(int slot) {
    return isInRange(slot, 0, boxSlotCount - 1);
}

// `notOwned` is the lowest level allowed, so entries for things the player lacks pass as well. An
// empty list is sound.
bool areSound(const std::vector<LoginReply::Collectible>& list, int highestLevel) {
    return std::ranges::all_of(list, [&](const LoginReply::Collectible& entry) {
        return isInRange(entry.level, AccountRecord::notOwned, highestLevel) && areAmounts(entry.copies);
    });
}

/// Most refusals need no fields, but these are read whatever the result.
bool needsFields(PacketType type, ReplyResult result) {
    // Result numbers are shared between requests: 2 is `AchievementAlreadyPaid` but also
    // `BoxOutOfTurn` and `TooFewMedals`. A refusal that carries fields therefore has to be tested
    // together with its type.
    return result == ReplyResult::Success ||
           isOneOf(type, PacketType::LoginReply, PacketType::ResurrectionReply, PacketType::InstantCraftReply) ||
           (type == PacketType::AchievementRewardReply && result == ReplyResult::AchievementAlreadyPaid) ||
           (type == PacketType::GameCenterSigninReply && result == ReplyResult::ServiceAccountSwitched);
}

}  // namespace

// The three arrays are filled in step, one place per reward, and `size` moves on only with the
// last write. More than `mostRewards` rewards make `at` throw. Places beyond `size` stay zero but
// are still sent.
RewardList RewardList::from(std::span<const BoxReward> rewards) {
    RewardList list;
    for (const BoxReward& reward : rewards) {
        const RewardIndex index = Account::convertTypeToIndex(reward.type);
        list.indexes.at(list.size) = index.index;
        list.counts.at(list.size) = reward.count;
        list.isRune.at(list.size++) = index.isRune;
    }
    return list;
}

std::optional<std::vector<BoxReward>> RewardList::toRewards() const {
    // The size comes from the packet, so it has to be checked before it bounds the loop over the
    // fixed arrays.
    if (!isInRange(size, 0, BoxRoll::mostRewards)) return std::nullopt;
    std::vector<BoxReward> rewards;
    for (int i = 0; i < size; ++i) {
        const ItemType type = Account::convertIndexToType({indexes[i], isRune[i]});
        // One bad entry refuses the whole list, so a caller never gets part of a reward.
        if (type == ItemType::None || !areAmounts(counts[i])) return std::nullopt;
        rewards.push_back({type, counts[i]});
    }
    return rewards;
}

Deeds Deeds::of(const Account& account) {
    using enum AchievementState;
    return {.bossClassBits = account.bossClassBits,
            .potions = account.identifiedPotionBits,
            .scrolls = account.identifiedScrollBits,
            .elderScrolls = account.identifiedElderScrollBits,
            .potionsMade = account.potionsMade,
            .itemsCrafted = account.itemsCrafted,
            .monstersKilled = account.monstersKilled,
            .bagsFound = account.bagsFound,
            .firstCraft = isOneOf(account.achievementState[firstCraftAchievement], Reached, Superseded, Finished)};
}

// Sets are united and counters take the larger value, so merging the same report twice changes
// nothing and an old report does no harm: 40 potions held against 25 reported stays 40.
void Deeds::mergeInto(Account& account) const {
    for (std::size_t boss = 0; boss < bossClassBits.size(); ++boss) account.bossClassBits[boss] |= bossClassBits[boss];
    account.identifiedPotionBits |= potions;
    account.identifiedScrollBits |= scrolls;
    account.identifiedElderScrollBits |= elderScrolls;
    account.bagsFound |= bagsFound;

    const auto raise = [](int& count, int reported) { count = std::max(count, std::min(reported, mostMedals)); };
    raise(account.potionsMade, potionsMade);
    raise(account.itemsCrafted, itemsCrafted);
    raise(account.monstersKilled, monstersKilled);

    AchievementState& crafted = account.achievementState[firstCraftAchievement];
    // Only `Open` moves on. Without that test, a report would set an achievement that is already
    // `Finished` back to `Reached`.
    if (firstCraft > 0 && crafted == AchievementState::Open) crafted = AchievementState::Reached;
}

ProgressSummary ProgressSummary::of(const Account& account) {
    return {.maxGroundLevel = account.maxGroundLevel,
            .deeds = Deeds::of(account),
            .tutorialSteps = account.tutorialSteps,
            .recipeUnlockBits = account.recipeUnlockBits,
            .runeUnlockBits = account.runeUnlockBits};
}

bool LoginReply::isSound() const {
    const auto isFloor = [](int floor) { return isInRange(floor, 0, AccountRecord::clearedFloor); };
    return std::ranges::all_of(maxGroundLevel, isFloor) && areAmounts(ankhs, medals) &&
           std::ranges::all_of(boxes, [](const Box& box) { return box.content.isSound(); }) &&
           areSound(runes, highestRuneLevel) && areSound(recipes, highestRecipeLevel) &&
           std::ranges::all_of(boxDuration, [](int seconds) { return isInRange(seconds, 0, longestBoxWait); });
}

bool OpenBoxReply::isSound() const {
    return isSlot(slot);
}

// `toRewards` is tested for having a value, not for having entries: an empty reward list is sound.
bool RewardBoxReply::isSound() const {
    return rewards.toRewards() && isSlot(slot) && areAmounts(medalsAdded, ankhsAdded);
}

bool InstantRewardBoxReply::isSound() const {
    return box.isSound() && areAmounts(medalsSpent);
}

bool RewardMedalBoxReply::isSound() const {
    return rewards.toRewards() && areAmounts(ankhsAdded);
}

bool RewardAdBoxReply::isSound() const {
    return rewards.toRewards() && areAmounts(medalsAdded);
}

bool InAppBillingReply::isSound() const {
    return areAmounts(medals);
}

// The claim is copied into a `MemoryBoxSlot` to reuse its check. An empty slot is refused
// separately, since this reply has to bring a box.
bool NewBoxReply::isSound() const {
    const MemoryBoxSlot content{.type = box.type, .floor = box.floor};
    return isSlot(box.slot) && !content.isEmpty() && content.isSound() &&
           isInRange(kind, NewBoxKind::NormalBoss, NewBoxKind::HardEndOfRun);
}

bool MedalsReply::isSound() const {
    return areAmounts(medals);
}

bool AchievementRewardReply::isSound() const {
    return isInRange(row, 0, achievementCount - 1) && areAmounts(reward);
}

bool ResurrectionReply::isSound() const {
    return areAmounts(ankhs, medals);
}

bool isUsableReply(ByteSpan body) {
    PacketReader in(body);
    PacketType type{};
    ReplyResult result{};
    in.byte(type);
    in.byte(result);

    bool usable = true;
    // The blank request only supplies its type. Reply types differ between kinds, so at most one
    // visit gets past the first test; if none does, as with `SendAgain`, `usable` stays true.
    forEachRequestKind([&]<typename Request>(const Request& /*blank*/) {
        if (type != replyTo(Request::packetType) || !needsFields(type, result)) return;
        typename Request::Reply reply;
        in(reply);
        // `in.ok()` is needed besides `isSound`, because fields missing from a short body read as
        // zero, which is mostly in range.
        usable = in.ok() && reply.isSound();
    });
    return usable;
}

}  // namespace vorthane
