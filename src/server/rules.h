#pragma once

#include "platform/net/messages.h"
#include "server/server_account.h"
#include "support/random.h"

// What each request does to one account. No price, wait, level, slot or index is taken from the client on trust, and
// a refusal costs the account nothing. These functions know nothing of storage or sockets.

namespace vorthane::server {

template <typename Reply>
struct Answer {
    ReplyResult result = ReplyResult::Success;
    Reply reply{};
};

template <typename Request>
using AnswerTo = Answer<typename Request::Reply>;

/// The account that a request is about, and the moment at which it is answered.
struct Visit {
    ServerAccount& account;
    std::int32_t now;
    RandomSource& random;
};

/// The two clocks are synchronised only to the second, and a request takes time to arrive.
inline constexpr int clockLeeway = 5;
inline constexpr int freeRewardInterval = 4 * 3600;

/// Adds to a balance, up to `mostMedals`.
void credit(int& balance, int amount);

AnswerTo<LoginRequest> answer(Visit visit, const LoginRequest& request);
AnswerTo<UpdateProgressInfoRequest> answer(Visit visit, const UpdateProgressInfoRequest& request);
AnswerTo<NewGameRequest> answer(Visit visit, const NewGameRequest& request);
AnswerTo<ResurrectionRequest> answer(Visit visit, const ResurrectionRequest& request);
AnswerTo<LevelUpRuneRequest> answer(Visit visit, const LevelUpRuneRequest& request);
AnswerTo<LevelUpRecipeRequest> answer(Visit visit, const LevelUpRecipeRequest& request);
AnswerTo<InstantCraftRequest> answer(Visit visit, const InstantCraftRequest& request);
AnswerTo<SkipVideoRequest> answer(Visit visit, const SkipVideoRequest& request);
AnswerTo<AchievementRewardRequest> answer(Visit visit, const AchievementRewardRequest& request);

AnswerTo<NewBoxRequest> answer(Visit visit, const NewBoxRequest& request);
AnswerTo<OpenBoxRequest> answer(Visit visit, const OpenBoxRequest& request);
AnswerTo<RewardBoxRequest> answer(Visit visit, const RewardBoxRequest& request);
AnswerTo<InstantRewardBoxRequest> answer(Visit visit, const InstantRewardBoxRequest& request);
AnswerTo<RewardMedalBoxRequest> answer(Visit visit, const RewardMedalBoxRequest& request);
AnswerTo<RewardAdBoxRequest> answer(Visit visit, const RewardAdBoxRequest& request);

/// Takes in how far the player has come. Only the client sees the dungeon, so this much is believed, within bounds.
void mergeProgress(ServerAccount& account, const ProgressSummary& progress);

}  // namespace vorthane::server
