/*
 * Reads the last reply, which stays in `reply_` as bytes and is decoded anew by each reader. The
 * bytes do not change between calls, so readers can be called repeatedly. A reader decodes the
 * layout it names, so the caller must look at `getPacketType` first and choose readers that fit.
 * The plain getters only return a value, while the readers at the end write to the account or the
 * server clock.
 */
#include "platform/net/game_net.h"
#include "platform/net/messages.h"
#include "state/progress_info.h"
#include "state/server_time.h"

namespace vorthane {
namespace {

// Only the size of `levels` is checked, so `copies` must be at least as long. A refused index
// changes neither.
bool storeCollectible(const auto& entry, std::span<int> levels, std::span<int> copies) {
    if (!checkIndex(static_cast<int>(levels.size()), entry.index)) return false;
    levels[entry.index] = entry.level;
    copies[entry.index] = entry.copies;
    return true;
}

ItemType storeLevelUp(const auto& reply, bool isRune) {
    ProgressInfo& account = ProgressInfo::getInstance();
    const bool stored = isRune ? storeCollectible(reply, account.runeLevel, account.runeCount)
                               : storeCollectible(reply, account.recipeLevel, account.recipeCount);
    // The medals are stored even when the index was refused; only the returned type tells that no
    // item was updated.
    account.medals = reply.medals;
    account.save();
    return stored ? Account::convertIndexToType({reply.index, isRune}) : ItemType::None;
}

void replaceCollection(Account& account, const LoginReply& reply) {
    // The loops write only what the reply names, so everything else keeps the value this call
    // leaves. It must therefore come before them.
    account.initializeList();
    for (const LoginReply::Box& box : reply.boxes) {
        // A box whose slot is out of range is skipped, and the other boxes are still stored.
        if (box.slot >= 0 && box.slot < std::ssize(account.boxSlots)) account.boxSlots[box.slot] = box.content;
    }
    for (const auto& rune : reply.runes) storeCollectible(rune, account.runeLevel, account.runeCount);
    for (const auto& recipe : reply.recipes) storeCollectible(recipe, account.recipeLevel, account.recipeCount);
}

void mergeAchievements(Account& account, const LoginReply& reply) {
    for (int row = 0; row < achievementCount; ++row) {
        // The server can add completed rows but not take one away, and a row already claimed here
        // is left as it is.
        if (reply.completedAchievements.getBit(row) && !account.isClaimed(row)) account.setAchievementCompleted(row);
    }
}

}  // namespace

PacketType GameNet::getPacketType() const {
    return PacketType{ByteReader(reply_).i8()};
}

ReplyResult GameNet::getResult() const {
    ByteReader in(reply_);
    // The result follows the packet type, so the type has to be stepped over first.
    in.skip(sizeof(PacketType));
    return ReplyResult{in.i8()};
}

std::int32_t GameNet::getUserId() const {
    return decodeReply<UserIdReply>(reply_).userId;
}

int GameNet::getBoxOpenIndex() const {
    return decodeReply<OpenBoxReply>(reply_).slot;
}

int GameNet::getNewBoxIndex() const {
    return decodeReply<NewBoxReply>(reply_).box.slot;
}

ItemType GameNet::getNewBoxType() const {
    return decodeReply<NewBoxReply>(reply_).box.type;
}

int GameNet::getNewBoxGroundLevel() const {
    return decodeReply<NewBoxReply>(reply_).box.floor;
}

NewBoxKind GameNet::getNewBoxGetType() const {
    return decodeReply<NewBoxReply>(reply_).kind;
}

std::vector<BoxReward> GameNet::getBoxRewardInfo() const {
    // A list that cannot be turned into rewards gives an empty vector, the same answer as a list
    // without rewards.
    return decodeReply<RewardList>(reply_).toRewards().value_or(std::vector<BoxReward>());
}

int GameNet::getBoxRewardIndex() const {
    return decodeReply<RewardBoxReply>(reply_).slot;
}

int GameNet::getBoxRewardMedalAdd() const {
    return decodeReply<RewardBoxReply>(reply_).medalsAdded;
}

int GameNet::getBoxRewardAnkhAdd() const {
    return decodeReply<RewardBoxReply>(reply_).ankhsAdded;
}

int GameNet::getBoxRewardMedalDec() const {
    return decodeReply<InstantRewardBoxReply>(reply_).medalsSpent;
}

int GameNet::getMedalBoxRewardAnkhAdd() const {
    return decodeReply<RewardMedalBoxReply>(reply_).ankhsAdded;
}

std::int32_t GameNet::getNextADBoxTime() const {
    return decodeReply<RewardAdBoxReply>(reply_).nextFreeRewardTime;
}

int GameNet::getAdBoxRewardMedalAdd() const {
    return decodeReply<RewardAdBoxReply>(reply_).medalsAdded;
}

int GameNet::getInAppBillingMedalNum() const {
    return decodeReply<InAppBillingReply>(reply_).medals;
}

int GameNet::getNewMedalNum() const {
    return decodeReply<MedalsReply>(reply_).medals;
}

int GameNet::getCouponRewardCash() const {
    // The same field that `getNewMedalNum` reads, so a change to `MedalsReply` reaches both.
    return decodeReply<MedalsReply>(reply_).medals;
}

int GameNet::getAchievementId() const {
    return decodeReply<AchievementRewardReply>(reply_).row;
}

int GameNet::getAchievementReward() const {
    return decodeReply<AchievementRewardReply>(reply_).reward;
}

void GameNet::syncServerTime() const {
    // Touches only the clock; `getProgressInfo` decodes the same login reply for the account.
    ServerTime::syncTime(decodeReply<LoginReply>(reply_).serverTime);
}

void GameNet::getProgressInfo() const {
    const auto reply = decodeReply<LoginReply>(reply_);
    ProgressInfo& account = ProgressInfo::getInstance();

    // From here to the unlock bits the server's values replace the local ones, so local changes to
    // these fields are lost.
    replaceCollection(account, reply);
    account.maxGroundLevel = reply.maxGroundLevel;
    account.ankhs = reply.ankhs;
    account.resurrectionCount = reply.resurrectionCount;
    account.medals = reply.medals;
    account.boxDuration = reply.boxDuration;
    account.nextFreeRewardTime = reply.nextFreeRewardTime;
    account.couponAvailable = reply.couponAvailable;
    account.recipeUnlockBits = reply.recipeUnlockBits;
    account.runeUnlockBits = reply.runeUnlockBits;

    reply.deeds.mergeInto(account);
    mergeAchievements(account, reply);
    // Steps done on either side count: 0011 here and 0110 from the server give 0111.
    account.tutorialSteps |= reply.tutorialSteps;
    // Runs after the best floor and the unlock bits have been replaced; earlier, it would work on
    // the old values and those bits would be overwritten.
    account.unlockByBestFloor();
    account.save();
}

ItemType GameNet::getRuneLevelAndCount() const {
    // The flag picks the arrays that are written, so it must agree with the reply type.
    return storeLevelUp(decodeReply<LevelUpRuneRequest::Reply>(reply_), true);
}

ItemType GameNet::getRecipeLevelAndCount() const {
    return storeLevelUp(decodeReply<LevelUpRecipeRequest::Reply>(reply_), false);
}

ReplyResult GameNet::getResurrectionResult() const {
    const auto reply = decodeReply<ResurrectionReply>(reply_);
    ProgressInfo& account = ProgressInfo::getInstance();
    // These values replace the account's own rather than being added to them, and they are stored
    // whatever result is returned below.
    account.ankhs = reply.ankhs;
    account.medals = reply.medals;
    account.resurrectionCount = reply.resurrectionCount;
    account.save();
    return getResult();
}

}  // namespace vorthane
