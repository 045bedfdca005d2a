#pragma once

#include "server/rules.h"
#include "server/server_options.h"
#include "server/store.h"

namespace vorthane::server {

/// Turns a request into its reply: one transaction each, committed before the reply is handed back.
class Service {
public:
    explicit Service(ServerOptions options);

    /// Empty when the body is no request. Throws ServerError when the store fails; nothing has changed then.
    std::optional<Bytes> respond(ByteSpan body);

private:
    template <typename Request>
    AnswerTo<Request> handle(const Request& request);
    AnswerTo<SignInRequest> handle(const SignInRequest& request);
    AnswerTo<LoginRequest> handle(const LoginRequest& request);
    AnswerTo<GameCenterSigninRequest> handle(const GameCenterSigninRequest& request);

    template <typename Request>
    AnswerTo<Request> apply(ServerAccount& account, const Request& request);
    AnswerTo<CouponRewardRequest> apply(ServerAccount& account, const CouponRewardRequest& request);
    AnswerTo<InAppBillingRequest> apply(ServerAccount& account, const InAppBillingRequest& request);

    ServerOptions options_;
    Store store_;
    RandomSource random_;
};

}  // namespace vorthane::server
