/*
 * Converts an account to and from the bytes that the store keeps, and gives a new account its box
 * waits. Writing and reading share one field list, in which the client's record is nested as a
 * length and its bytes.
 */
#include "server/server_account.h"

#include "platform/net/packet_io.h"

namespace vorthane::server {
namespace {

constexpr int hours = 3600;

/// An account is stored as the client's own record, and then what only the server keeps.
struct StoredAccount {
    std::string record;
    ServerAccount account;

    void fields(auto& io) {
        io.lengthOf(record);
        io.bytesOf(record);
        // This order is the stored format, so changing it makes accounts already saved unreadable.
        io(account.runeUnlockBits, account.recipeUnlockBits, account.ankhs, account.resurrectionCount,
           account.nextFreeRewardTime, account.runEnded);
    }
};

}  // namespace

ServerAccount::ServerAccount() {
    // In seconds, in the order of memoryBoxTypes: the second type waits 8 * 3600 = 28800.
    boxDuration = {4 * hours,  8 * hours, 12 * hours, 3 * hours, 6 * hours,
                   10 * hours, 4 * hours, 8 * hours,  12 * hours};
}

std::optional<ServerAccount> ServerAccount::fromBytes(ByteSpan bytes) {
    StoredAccount stored;
    PacketReader in(bytes);
    in(stored);
    if (!in.ok()) return std::nullopt;
    // Replaces only the AccountRecord part; the server's own fields, read just before, stay.
    static_cast<AccountRecord&>(stored.account) = AccountRecord::read(asBytes(stored.record), SaveFormatVersion::V1300);
    return stored.account;
}

Bytes ServerAccount::toBytes() const {
    StoredAccount stored{.record = std::string(asText(write())), .account = *this};
    PacketWriter out;
    out(stored);
    return out.take();
}

}  // namespace vorthane::server
