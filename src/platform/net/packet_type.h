#pragma once

#include <cstdint>

namespace vorthane {

/// The first byte of a packet. A reply carries the type of its request plus one.
enum class PacketType : std::int8_t {
    Login = 0,
    LoginReply,
    /// Sent by the server unasked, first of all on every connection: it wants the prepared request.
    SendAgain = 5,
    SignIn = 7,
    SignInReply,
    OpenBox = 9,
    OpenBoxReply,
    RewardBox = 11,
    RewardBoxReply,
    RewardMedalBox = 13,
    RewardMedalBoxReply,
    InAppBilling = 15,
    InAppBillingReply,
    LevelUpRune = 17,
    LevelUpRuneReply,
    LevelUpRecipe = 19,
    LevelUpRecipeReply,
    NewBox = 21,
    NewBoxReply,
    InstantCraft = 23,
    InstantCraftReply,
    GameCenterSignin = 25,
    GameCenterSigninReply,
    RewardAdBox = 27,
    RewardAdBoxReply,
    UpdateProgressInfo = 29,
    UpdateProgressInfoReply,
    AchievementReward = 31,
    AchievementRewardReply,
    InstantRewardBox = 33,
    InstantRewardBoxReply,
    CouponReward = 35,
    CouponRewardReply,
    Resurrection = 37,
    ResurrectionReply,
    NewGame = 39,
    NewGameReply,
    SkipVideo = 41,
    SkipVideoReply,
};

constexpr PacketType replyTo(PacketType request) {
    return static_cast<PacketType>(static_cast<int>(request) + 1);
}

/// The second byte of a reply. What a refusal's number means depends on the request.
enum class ReplyResult : std::int8_t {
    Success = 0,
    /// Any request: the user id is unknown, or the request asks for what no honest client would.
    Rejected = -1,

    LoginUnknownUser = 1,
    /// A success that also asks the client to copy its save files out.
    LoginCopySaves = 2,

    NoSuchBox = 1,
    /// Opening: another box is already waiting. Claiming: this one's wait has not been started.
    BoxOutOfTurn = 2,
    BoxNotReady = 3,
    InstantBoxTooDear = 4,
    NoBoxGranted = 1,

    /// The medal box, an instant craft, a skipped video.
    TooDear = 1,
    AdBoxNotDue = 1,
    ReceiptRefused = 1,

    LevelUpImpossible = 1,
    LevelUpTooDear = 2,

    /// The game-service id belongs to another account, which the client switches to.
    ServiceAccountSwitched = 5,

    AchievementNotReached = 1,
    AchievementAlreadyPaid = 2,

    CouponUnknown = 1,
    CouponAlreadyRedeemed = 2,
    CouponTakenByAnother = 4,

    TooFewAnkhs = 1,
    TooFewMedals = 2,
    WrongResurrectionPrice = 3,
};

/// What a new memory box is earned by. Clearing the game counts as a boss.
enum class NewBoxKind : std::int32_t { NormalBoss = 0, NormalEndOfRun = 1, HardBoss = 2, HardEndOfRun = 3 };

}  // namespace vorthane
