/*
 * Builds the request packets and leaves the encoded bytes in `request_`, where
 * `sendPreparedPacket` finds them. Most go through `fromUser`, which fills in the account's user
 * id; the two sign-in requests bypass it. Account values are copied at the moment of preparing, so
 * a later change is not in the packet until it is prepared again. Nothing is sent here, and the
 * order of preparing and connecting is free as long as both precede the send.
 */
#include "platform/net/game_net.h"
#include "platform/net/medal_packs.h"
#include "platform/net/messages.h"
#include "state/progress_info.h"
#include "state/user_identifier.h"

namespace vorthane {
namespace {

ProgressInfo& account() {
    return ProgressInfo::getInstance();
}

/// The body of a request made in the account's name.
Bytes fromUser(auto request) {
    // Overwrites any id the caller has set, so a request for another user must not come through
    // here.
    request.userId = account().userId;
    return encodeRequest(std::move(request));
}

BoxClaim claimOf(int slot) {
    // Type and floor come from the account, so the slot must still hold its box when the request
    // is prepared.
    const MemoryBoxSlot& box = account().boxSlots.at(slot);
    return {.slot = slot, .type = box.type, .floor = box.floor};
}

template <typename Request>
Bytes levelUpOf(RewardIndex thing) {
    // The account itself is not raised here. An item at level 3 asks for level 4 and reports the
    // copies held now; `storeLevelUp` writes the outcome when the reply is read.
    const LevelUpPrice price = account().levelUpPrice(thing);
    return fromUser(Request{.index = thing.index,
                            .newLevel = account().levelOf(thing) + 1,
                            .copies = account().copiesOf(thing),
                            .price = price.medals,
                            .copiesNeeded = price.copies});
}

}  // namespace

void GameNet::prepareLogin() {
    request_ = fromUser(LoginRequest{.market = marketIndex});
}

void GameNet::prepareSignIn() {
    // Identifies the device instead of a user, so no user id is filled in.
    request_ = encodeRequest(SignInRequest{.deviceId = UserIdentifier::getId()});
}

void GameNet::prepareOpenBox(int slot) {
    request_ = fromUser(OpenBoxRequest{.box = claimOf(slot)});
}

void GameNet::prepareRewardBox(int slot, const BoxRoll& roll) {
    request_ = fromUser(RewardBoxRequest{
        .box = claimOf(slot), .medals = roll.medals, .ankhs = roll.ankhs, .rewards = RewardList::from(roll.rewards)});
}

void GameNet::prepareInstantRewardBox(int slot, const BoxRoll& roll, int price) {
    // The time bought is derived from the price, so the two agree: a price of 3 buys three times
    // `secondsPerMedal`.
    request_ = fromUser(InstantRewardBoxRequest{.box = claimOf(slot),
                                                .medals = roll.medals,
                                                .ankhs = roll.ankhs,
                                                .price = price,
                                                .secondsBought = price * secondsPerMedal,
                                                .rewards = RewardList::from(roll.rewards)});
}

void GameNet::prepareRewardMedalBox(const BoxRoll& roll) {
    request_ = fromUser(RewardMedalBoxRequest{.ankhs = roll.ankhs, .rewards = RewardList::from(roll.rewards)});
}

void GameNet::prepareRewardAdBox(const BoxRoll& roll) {
    request_ = fromUser(RewardAdBoxRequest{.medals = roll.medals, .rewards = RewardList::from(roll.rewards)});
}

bool GameNet::prepareInAppBilling(int pack, std::string_view receipt, std::string_view transactionId) {
    Bytes request = fromUser(InAppBillingRequest{.pack = pack,
                                                 .market = marketIndex,
                                                 .transactionId = std::string(transactionId),
                                                 .receipt = std::string(receipt)});
    // `sendDataWithKTRCoder` refuses a longer body, and `sendPreparedPacket` would not report it.
    // The size is therefore tested on a local copy; after a refusal `request_` still holds the
    // previous request, so the caller must not send.
    if (request.size() > largestBody) return false;
    request_ = std::move(request);
    return true;
}

void GameNet::prepareLevelUpRune(RuneType rune) {
    // The template argument and `isRune` must name the same kind, or the price and level of one
    // collection would go out in a request for the other.
    request_ = levelUpOf<LevelUpRuneRequest>({.index = toInt(rune), .isRune = true});
}

void GameNet::prepareLevelUpRecipe(RecipeId recipe) {
    request_ = levelUpOf<LevelUpRecipeRequest>({.index = toInt(recipe), .isRune = false});
}

void GameNet::prepareNewBox(int floor, NewBoxKind kind) {
    // The summary is a snapshot, so progress made after this call is not included.
    request_ = fromUser(NewBoxRequest{.floor = floor, .kind = kind, .progress = ProgressSummary::of(account())});
}

void GameNet::prepareInstantCraft(RecipeId recipe, int price) {
    request_ = fromUser(InstantCraftRequest{.recipe = recipe, .price = price});
}

void GameNet::prepareGameCenterSignin(std::int32_t userId, bool keepAccount, std::string_view serviceId) {
    // The id is the caller's and may differ from the account's, which `fromUser` would put in its
    // place.
    request_ = encodeRequest(
        GameCenterSigninRequest{.userId = userId, .keepAccount = keepAccount, .serviceId = std::string(serviceId)});
}

void GameNet::prepareUpdateProgressInfo() {
    request_ = fromUser(UpdateProgressInfoRequest{.progress = ProgressSummary::of(account())});
}

void GameNet::prepareRequestAchievementReward(int row) {
    request_ = fromUser(AchievementRewardRequest{.row = row});
}

void GameNet::prepareCouponReward(std::string_view code) {
    request_ = fromUser(CouponRewardRequest{.code = std::string(code)});
}

void GameNet::prepareResurrection(int ankhs, int medals) {
    // The mode is the account's current one, so prepare this before switching modes.
    request_ = fromUser(ResurrectionRequest{.ankhs = ankhs, .medals = medals, .mode = account().gameMode});
}

void GameNet::prepareNewGame() {
    request_ = fromUser(NewGameRequest{.mode = account().gameMode});
    // The count is reset on preparing, without waiting for the packet to be sent or answered.
    // Preparing and then giving up still clears it.
    account().resurrectionCount[account().modeIndex()] = 0;
    account().save();
}

void GameNet::prepareSkipVideo(int price) {
    request_ = fromUser(SkipVideoRequest{.price = price});
}

}  // namespace vorthane
