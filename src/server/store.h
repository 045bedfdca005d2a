#pragma once

#include "server/database.h"
#include "server/server_account.h"

namespace vorthane::server {

using UserId = std::int32_t;

/// What the server remembers: accounts, coupons and the receipts it has paid. Throws ServerError when it cannot.
class Store {
public:
    explicit Store(const std::string& path, Durability durability = Durability::Synced);

    auto transaction(auto work) { return database_.transaction(work); }

    /// A new account under a user id that cannot be guessed from any other.
    UserId createAccount();
    std::optional<ServerAccount> load(UserId user);
    void save(UserId user, const ServerAccount& account);

    std::optional<UserId> userOfDevice(std::string_view deviceId);
    void linkDevice(std::string_view deviceId, UserId user);
    std::optional<UserId> userOfServiceId(std::string_view serviceId);
    void linkServiceId(std::string_view serviceId, UserId user);

    /// False when the code exists already.
    bool addCoupon(std::string_view code, int medals);
    bool hasOpenCoupon();
    std::optional<int> couponMedals(std::string_view code);
    std::optional<UserId> couponRedeemer(std::string_view code);
    void redeemCoupon(std::string_view code, UserId user);

    /// Who has been paid for this transaction or this receipt.
    std::optional<UserId> receiptOwner(std::string_view transactionId, std::string_view receipt);
    void addReceipt(std::string_view transactionId, std::string_view receipt, UserId user);

private:
    Database database_;
};

}  // namespace vorthane::server
