/*
 * Decodes a request body, runs it against the store inside one transaction, and encodes the reply.
 * An overload of handle finds the account or the user ids concerned; apply then changes an account
 * in memory, either through the rules in answer or, for coupons and receipts, with the store's
 * help. Since both steps run in the same transaction, a payment and the record that it was made
 * are committed together.
 */
#include "server/service.h"

#include "platform/net/medal_packs.h"

namespace vorthane::server {
namespace {

/// A device id is "A" and a game-service id "G", followed by what the platform gave. The letter alone names nobody.
bool namesSomebody(std::string_view id) {
    return id.size() > 1;
}

}  // namespace

// The store and the random source are built from options_, not from the parameter, which has been
// moved from. So options_ must stay declared before them.
Service::Service(ServerOptions options)
    : options_(std::move(options)), store_(options_.databasePath, options_.durability), random_(options_.seed) {}

std::optional<Bytes> Service::respond(ByteSpan body) {
    PacketReader in(body);
    PacketType type{};
    in.byte(type);

    std::optional<Bytes> response;
    forEachRequestKind([&](auto request) {
        // Only the kind whose type matches reads on, so the reader is consumed at most once after
        // the type byte.
        if (type != request.packetType) return;
        in(request);
        // Bytes left over make the body invalid, just as missing ones do.
        if (!in.ok() || !in.atEnd()) return;
        const auto [result, reply] = store_.transaction([&] { return handle(request); });
        response = encodeReply(replyTo(type), result, reply);
    });
    return response;
}

// An unknown user is rejected before any rule runs. The account is saved after a refusal too,
// which writes nothing if the account is unchanged.
template <typename Request>
AnswerTo<Request> Service::handle(const Request& request) {
    auto account = store_.load(request.userId);
    if (!account) return {ReplyResult::Rejected};
    auto answered = apply(*account, request);
    store_.save(request.userId, *account);
    return answered;
}

AnswerTo<SignInRequest> Service::handle(const SignInRequest& request) {
    if (const auto known = store_.userOfDevice(request.deviceId)) return {.reply = {*known}};
    const UserId user = store_.createAccount();
    // A bare "A" is never linked, so each such sign-in gets a new account instead of sharing one.
    if (namesSomebody(request.deviceId)) store_.linkDevice(request.deviceId, user);
    return {.reply = {user}};
}

AnswerTo<LoginRequest> Service::handle(const LoginRequest& request) {
    auto account = store_.load(request.userId);
    if (!account) {
        // The client takes in even a refusal's fields, so they are those of a new account.
        ServerAccount nobody;
        return {ReplyResult::LoginUnknownUser, apply(nobody, request).reply};
    }
    // This flag is not part of the stored account, so it is worked out at each login.
    account->couponAvailable = store_.hasOpenCoupon();
    return apply(*account, request);
}

// Suppose the service id belongs to user 7 and user 9 asks. Without keepAccount the reply is 7
// with ServiceAccountSwitched; with it, the id moves to 9 and the result is Success. An id that
// nobody has goes to the asking user, or to a new account if there is none.
AnswerTo<GameCenterSigninRequest> Service::handle(const GameCenterSigninRequest& request) {
    const bool hasAccount = request.userId != Account::noUserId;
    if (!namesSomebody(request.serviceId) || (hasAccount && !store_.load(request.userId)))
        return {ReplyResult::Rejected};

    auto user = store_.userOfServiceId(request.serviceId);
    if (hasAccount && (!user || request.keepAccount)) user = request.userId;
    if (!user) user = store_.createAccount();
    store_.linkServiceId(request.serviceId, *user);
    return {*user == request.userId ? ReplyResult::Success : ReplyResult::ServiceAccountSwitched, {*user}};
}

template <typename Request>
AnswerTo<Request> Service::apply(ServerAccount& account, const Request& request) {
    return answer(Visit{.account = account, .now = options_.clock(), .random = random_}, request);
}

// Checks that the code exists before asking who redeemed it. The reply gives the coupon's worth,
// not the balance, even when credit stops at mostMedals.
AnswerTo<CouponRewardRequest> Service::apply(ServerAccount& account, const CouponRewardRequest& request) {
    const auto medals = store_.couponMedals(request.code);
    if (!medals) return {ReplyResult::CouponUnknown};
    if (const auto redeemer = store_.couponRedeemer(request.code)) {
        return {*redeemer == request.userId ? ReplyResult::CouponAlreadyRedeemed : ReplyResult::CouponTakenByAnother};
    }
    store_.redeemCoupon(request.code, request.userId);
    credit(account.medals, *medals);
    return {.reply = {*medals}};
}

AnswerTo<InAppBillingRequest> Service::apply(ServerAccount& account, const InAppBillingRequest& request) {
    // The pack comes from the client and is used as an index below, so it is bounded first.
    if (request.pack < 0 || request.pack >= std::ssize(medalPackProductIds)) return {ReplyResult::ReceiptRefused};
    const MedalPack& pack = medalPackProductIds[request.pack];

    // A buyer who asks again never got the first reply, and is told the balance without being paid twice.
    if (const auto owner = store_.receiptOwner(request.transactionId, request.receipt)) {
        if (*owner != request.userId) return {ReplyResult::ReceiptRefused};
    } else if (options_.verifyReceipt &&
               options_.verifyReceipt(pack.productId, request.transactionId, request.receipt)) {
        // Recorded in the same transaction as the credit, so a repeated request finds the owner
        // above and is not paid again.
        store_.addReceipt(request.transactionId, request.receipt, request.userId);
        credit(account.medals, pack.medals);
    } else {
        return {ReplyResult::ReceiptRefused};
    }
    return {.reply = {.pack = request.pack, .medals = account.medals}};
}

}  // namespace vorthane::server
