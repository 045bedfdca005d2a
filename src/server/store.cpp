/*
 * Keeps accounts as opaque blobs under their user ids, with separate tables for what must be
 * searched: devices, service ids, coupons and receipts. The methods run plain statements and leave
 * it to the caller to group a check and the write that depends on it in one transaction.
 * Uniqueness is left to the table keys, and the affected row count tells whether an insert took
 * effect.
 */
#include "server/store.h"

#include "support/random.h"

namespace vorthane::server {

Store::Store(const std::string& path, Durability durability) : database_(path, durability) {
    // IF NOT EXISTS lets this run on every start. It also means that editing a column list here
    // does not alter a table that already exists.
    database_.transaction([&] {
        database_.execute("CREATE TABLE IF NOT EXISTS accounts (user INTEGER PRIMARY KEY, state BLOB NOT NULL)");
        database_.execute("CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, user INTEGER NOT NULL)");
        database_.execute("CREATE TABLE IF NOT EXISTS service_ids (id TEXT PRIMARY KEY, user INTEGER NOT NULL)");
        database_.execute(
            "CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, medals INTEGER NOT NULL, redeemer INTEGER)");
        // Lets hasOpenCoupon find a NULL redeemer without scanning the redeemed coupons.
        database_.execute("CREATE INDEX IF NOT EXISTS coupons_by_redeemer ON coupons (redeemer)");
        return database_.execute(
            "CREATE TABLE IF NOT EXISTS receipts "
            "(transaction_id TEXT PRIMARY KEY, receipt TEXT NOT NULL UNIQUE, user INTEGER NOT NULL)");
    });
}

UserId Store::createAccount() {
    ServerAccount account;
    // A new account already gets whatever its starting floor unlocks, so its boxes have something
    // to draw from.
    account.unlockByBestFloor();
    const Bytes state = account.toBytes();
    for (;;) {
        // Seeded afresh and not from the server's options, so a fixed seed for boxes does not make
        // user ids repeat.
        const UserId user = RandomSource(unpredictableSeed()).next31();
        // A taken id inserts no row, so the count is 0 and the loop tries another id.
        if (database_.execute("INSERT OR IGNORE INTO accounts VALUES (?, ?)", {user, state}) == 1) return user;
    }
}

// Empty means that there is no such user; a blob that cannot be read throws instead, so damage is
// not mistaken for an unknown user.
std::optional<ServerAccount> Store::load(UserId user) {
    const auto state = database_.queryBytes("SELECT state FROM accounts WHERE user = ?", {user});
    if (!state) return std::nullopt;
    auto account = ServerAccount::fromBytes(*state);
    if (!account) throw ServerError("account database: a stored account is damaged");
    return account;
}

void Store::save(UserId user, const ServerAccount& account) {
    // An unchanged account is left alone, so that a login never waits for the disk.
    database_.execute("UPDATE accounts SET state = ?2 WHERE user = ?1 AND state != ?2", {user, account.toBytes()});
}

std::optional<UserId> Store::userOfDevice(std::string_view deviceId) {
    return database_.queryInt("SELECT user FROM devices WHERE id = ?", {deviceId});
}

// A plain INSERT fails for a device already linked, so the caller looks it up with userOfDevice
// first.
void Store::linkDevice(std::string_view deviceId, UserId user) {
    database_.execute("INSERT INTO devices VALUES (?, ?)", {deviceId, user});
}

std::optional<UserId> Store::userOfServiceId(std::string_view serviceId) {
    return database_.queryInt("SELECT user FROM service_ids WHERE id = ?", {serviceId});
}

// Unlike a device, a service id may move: the new link replaces the old one.
void Store::linkServiceId(std::string_view serviceId, UserId user) {
    database_.execute("INSERT OR REPLACE INTO service_ids VALUES (?, ?)", {serviceId, user});
}

// An existing coupon keeps its worth and its redeemer.
bool Store::addCoupon(std::string_view code, int medals) {
    return database_.execute("INSERT OR IGNORE INTO coupons VALUES (?, ?, NULL)", {code, medals}) == 1;
}

bool Store::hasOpenCoupon() {
    return database_.queryInt("SELECT 1 FROM coupons WHERE redeemer IS NULL LIMIT 1").has_value();
}

std::optional<int> Store::couponMedals(std::string_view code) {
    return database_.queryInt("SELECT medals FROM coupons WHERE code = ?", {code});
}

// An unknown code gives empty, and the service reads empty as still open, so it asks couponMedals
// first.
std::optional<UserId> Store::couponRedeemer(std::string_view code) {
    return database_.queryInt("SELECT redeemer FROM coupons WHERE code = ?", {code});
}

// Overwrites the redeemer without looking, so the caller must have checked couponRedeemer in the
// same transaction.
void Store::redeemCoupon(std::string_view code, UserId user) {
    database_.execute("UPDATE coupons SET redeemer = ? WHERE code = ?", {user, code});
}

// Either match is enough, so an old receipt under a new transaction id still finds its owner.
std::optional<UserId> Store::receiptOwner(std::string_view transactionId, std::string_view receipt) {
    return database_.queryInt("SELECT user FROM receipts WHERE transaction_id = ? OR receipt = ?",
                              {transactionId, receipt});
}

void Store::addReceipt(std::string_view transactionId, std::string_view receipt, UserId user) {
    database_.execute("INSERT INTO receipts VALUES (?, ?, ?)", {transactionId, receipt, user});
}

}  // namespace vorthane::server
