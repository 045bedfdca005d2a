/*
 * Defines the body of each request and reply as a plain struct whose `fields` hands its members to
 * a `PacketWriter` or a `PacketReader`. The same list serves both directions, so its order is the
 * wire format and both sides must change together. The `Request` base ties a packet type to its
 * reply struct, which lets `encodeRequest` write the type byte and `isUsableReply` find what to
 * decode. A client checks a body with `isUsableReply` first and then takes its fields with
 * `decodeReply`, which reports no errors.
 */
#pragma once

#include <optional>

#include "platform/net/packet_io.h"
#include "platform/net/packet_type.h"
#include "state/account.h"

// Every request and reply of the game server. A request's body is its type byte and its fields; a reply has a result
// byte between the two.

namespace vorthane {

/// No balance or amount goes beyond this, so that two of them can be added safely.
inline constexpr int mostMedals = 999'999'999;

/// The runes and recipes of one box.
struct RewardList {
    // The number of places in use. The arrays are sent at full length whatever it says, so a list
    // takes the same room in a packet when it is empty.
    int size = 0;
    std::array<int, BoxRoll::mostRewards> indexes{};
    std::array<int, BoxRoll::mostRewards> counts{};
    std::array<bool, BoxRoll::mostRewards> isRune{};

    static RewardList from(std::span<const BoxReward> rewards);
    /// Empty when the size, an index or a count is out of range.
    std::optional<std::vector<BoxReward>> toRewards() const;

    void fields(auto& io) {
        io(size, indexes, counts);
        // Sent through `byte`, one byte per flag. Handing the array to `io(...)` like the two
        // before it would send an int32 for each and shift whatever follows.
        for (bool& flag : isRune) io.byte(flag);
    }
};

/// The counters and sets that both sides keep and merge.
struct Deeds {
    // The bit sets travel as their words, so changing a word count here changes the packet's
    // length as well.
    std::array<std::int32_t, 6> bossClassBits{};
    BitSet31<1> potions;
    BitSet31<2> scrolls;
    BitSet31<2> elderScrolls;
    int potionsMade = 0;
    int itemsCrafted = 0;
    int monstersKilled = 0;
    std::int32_t bagsFound = 0;
    // `of` sets this to 0 or 1; `mergeInto` takes any positive value as reached.
    int firstCraft = 0;

    static Deeds of(const Account& account);
    /// Adds to the account's deeds; nothing is ever taken away.
    void mergeInto(Account& account) const;

    void fields(auto& io) {
        io(bossClassBits, potions, scrolls, elderScrolls, potionsMade, itemsCrafted, monstersKilled, bagsFound,
           firstCraft);
    }
};

// Progress that the client reports, both on its own in `UpdateProgressInfoRequest` and along with
// a `NewBoxRequest`. A change to its fields alters both packets.
struct ProgressSummary {
    PerMode<int> maxGroundLevel{};
    Deeds deeds;
    std::int32_t tutorialSteps = 0;
    BitSet31<4> recipeUnlockBits;
    BitSet31<4> runeUnlockBits;

    static ProgressSummary of(const Account& account);

    void fields(auto& io) { io(maxGroundLevel, deeds, tutorialSteps, recipeUnlockBits, runeUnlockBits); }
};

/// A box as the client believes it to be.
struct BoxClaim {
    int slot = 0;
    // Travels as an int32 and is cast back without a check, so a received value need not be a
    // known `ItemType`.
    ItemType type = ItemType::None;
    int floor = 0;
    void fields(auto& io) { io(slot, type, floor); }
};

// Replies. `isSound` says whether the client can store what one holds.

struct EmptyReply {
    // Writes and reads nothing, so a reply of this kind is just its type and result bytes.
    void fields(auto& /*io*/) {}
    static bool isSound() { return true; }
};

struct LoginReply {
    struct Box {
        int slot = 0;
        MemoryBoxSlot content;
        // The parts of `content` are listed one by one, and `openAt` is sent here although a
        // `BoxClaim` has no such field.
        void fields(auto& io) { io(slot, content.type, content.floor, content.openAt); }
    };
    struct Collectible {
        int index = 0;
        int level = 0;
        int copies = 0;
        void fields(auto& io) { io(index, level, copies); }
    };

    std::int32_t serverTime = 0;
    PerMode<int> maxGroundLevel{};
    int ankhs = 0;
    PerMode<int> resurrectionCount{};
    int medals = 0;
    std::vector<Box> boxes;
    std::vector<Collectible> runes;
    std::vector<Collectible> recipes;
    // One duration per entry of `memoryBoxTypes`, with no count sent. A new box type therefore
    // lengthens the login reply, and both sides have to know of it.
    std::array<std::int32_t, memoryBoxTypes.size()> boxDuration{};
    std::int32_t nextFreeRewardTime = 0;
    Deeds deeds;
    BitSet31<3> completedAchievements;
    std::int32_t tutorialSteps = 0;
    bool couponAvailable = false;
    BitSet31<4> recipeUnlockBits;
    BitSet31<4> runeUnlockBits;

    void fields(auto& io) {
        io(serverTime, maxGroundLevel, ankhs, resurrectionCount, medals);
        // Each list is a count followed by its entries, so where the later fields begin depends on
        // these three counts. A count larger than the packet can fill makes the reader fail, and
        // `isUsableReply` then refuses the login.
        io.list(boxes);
        io.list(runes);
        io.list(recipes);
        io(boxDuration, nextFreeRewardTime, deeds, completedAchievements, tutorialSteps, couponAvailable,
           recipeUnlockBits, runeUnlockBits);
    }
    bool isSound() const;
};

struct UserIdReply {
    std::int32_t userId = AccountRecord::noUserId;
    void fields(auto& io) { io(userId); }
    // Any number will do as an id, but the field itself must be present when it is needed:
    // `isUsableReply` tests the reader as well as this.
    static bool isSound() { return true; }
};

struct OpenBoxReply {
    int slot = 0;
    void fields(auto& io) { io(slot); }
    bool isSound() const;
};

struct RewardBoxReply {
    RewardList rewards;
    int slot = 0;
    int medalsAdded = 0;
    int ankhsAdded = 0;
    void fields(auto& io) { io(rewards, slot, medalsAdded, ankhsAdded); }
    bool isSound() const;
};

struct InstantRewardBoxReply {
    // Nested messages are written in place, so the fields of `box` come first and `medalsSpent`
    // follows them without a header between.
    RewardBoxReply box;
    int medalsSpent = 0;
    void fields(auto& io) { io(box, medalsSpent); }
    bool isSound() const;
};

struct RewardMedalBoxReply {
    RewardList rewards;
    int ankhsAdded = 0;
    void fields(auto& io) { io(rewards, ankhsAdded); }
    bool isSound() const;
};

struct RewardAdBoxReply {
    RewardList rewards;
    std::int32_t nextFreeRewardTime = 0;
    int medalsAdded = 0;
    void fields(auto& io) { io(rewards, nextFreeRewardTime, medalsAdded); }
    bool isSound() const;
};

struct InAppBillingReply {
    int pack = 0;
    int medals = 0;
    void fields(auto& io) { io(pack, medals); }
    bool isSound() const;
};

// Runes and recipes share this layout but not their top level, so the limit is a template
// parameter and each use gets its own range check.
template <int HighestLevel>
struct LevelUpReply {
    int index = 0;
    int level = 0;
    int copies = 0;
    int medals = 0;
    void fields(auto& io) { io(index, level, copies, medals); }
    bool isSound() const {
        // Spelled out with `isInRange` because this template is defined in the header, where the
        // `areAmounts` helper of the source file cannot be reached.
        return isInRange(level, AccountRecord::notOwned, HighestLevel) && isInRange(copies, 0, mostMedals) &&
               isInRange(medals, 0, mostMedals);
    }
};

struct NewBoxReply {
    BoxClaim box;
    NewBoxKind kind = NewBoxKind::NormalBoss;
    void fields(auto& io) { io(box, kind); }
    bool isSound() const;
};

/// The new balance; for a coupon, the medals granted.
struct MedalsReply {
    int medals = 0;
    void fields(auto& io) { io(medals); }
    bool isSound() const;
};

struct AchievementRewardReply {
    int row = 0;
    int reward = 0;
    void fields(auto& io) { io(row, reward); }
    bool isSound() const;
};

// `needsFields` lists this type, so the fields are read after a refusal too. A refusal sent
// without them counts as unusable.
struct ResurrectionReply {
    int ankhs = 0;
    int medals = 0;
    PerMode<int> resurrectionCount{};
    void fields(auto& io) { io(ankhs, medals, resurrectionCount); }
    bool isSound() const;
};

// Requests.

template <PacketType Type, typename ReplyType>
struct Request {
    // Static, so it is known without an object and is not sent as a field; `encodeRequest` writes
    // it as the first byte. `replyTo` adds one to it: `OpenBox` is 9 and its reply 10.
    static constexpr PacketType packetType = Type;
    using Reply = ReplyType;
};

struct LoginRequest : Request<PacketType::Login, LoginReply> {
    std::int32_t userId = 0;
    int market = 0;
    int spare = 0;
    void fields(auto& io) { io(userId, market, spare); }
};

struct SignInRequest : Request<PacketType::SignIn, UserIdReply> {
    // The id always fills this width, padded with NUL bytes. The whole body is thus 82 bytes: the
    // type, 80 for the id and one for `spare`.
    static constexpr std::size_t deviceIdWidth = 80;
    std::string deviceId;
    std::int8_t spare = 0;
    void fields(auto& io) {
        io.text(deviceId, deviceIdWidth);
        io.byte(spare);
    }
};

struct OpenBoxRequest : Request<PacketType::OpenBox, OpenBoxReply> {
    std::int32_t userId = 0;
    BoxClaim box;
    void fields(auto& io) { io(userId, box); }
};

struct RewardBoxRequest : Request<PacketType::RewardBox, RewardBoxReply> {
    std::int32_t userId = 0;
    BoxClaim box;
    int medals = 0;
    int ankhs = 0;
    RewardList rewards;
    void fields(auto& io) { io(userId, box, medals, ankhs, rewards); }
};

struct InstantRewardBoxRequest : Request<PacketType::InstantRewardBox, InstantRewardBoxReply> {
    std::int32_t userId = 0;
    BoxClaim box;
    int medals = 0;
    int ankhs = 0;
    int price = 0;
    int secondsBought = 0;
    RewardList rewards;
    void fields(auto& io) { io(userId, box, medals, ankhs, price, secondsBought, rewards); }
};

struct RewardMedalBoxRequest : Request<PacketType::RewardMedalBox, RewardMedalBoxReply> {
    std::int32_t userId = 0;
    int ankhs = 0;
    RewardList rewards;
    void fields(auto& io) { io(userId, ankhs, rewards); }
};

struct RewardAdBoxRequest : Request<PacketType::RewardAdBox, RewardAdBoxReply> {
    std::int32_t userId = 0;
    int medals = 0;
    RewardList rewards;
    void fields(auto& io) { io(userId, medals, rewards); }
};

struct InAppBillingRequest : Request<PacketType::InAppBilling, InAppBillingReply> {
    std::int32_t userId = 0;
    int pack = 0;
    int market = 0;
    std::string transactionId;
    std::string receipt;
    void fields(auto& io) {
        io(userId, pack, market);
        // Both lengths come before both texts. A reader sizes each string in `lengthOf` and takes
        // that many bytes in `bytesOf`, so the four calls must keep this order. With an id of 3
        // characters and a receipt of 5, the body is 1 + 12 + 8 + 8 = 29 bytes.
        io.lengthOf(transactionId);
        io.lengthOf(receipt);
        io.bytesOf(transactionId);
        io.bytesOf(receipt);
    }
};

// `HighestLevel` does not limit `newLevel` here; it is only passed on to the reply, whose
// `isSound` uses it.
template <PacketType Type, int HighestLevel>
struct LevelUpRequest : Request<Type, LevelUpReply<HighestLevel>> {
    std::int32_t userId = 0;
    int index = 0;
    int newLevel = 0;
    int copies = 0;
    int price = 0;
    int copiesNeeded = 0;
    void fields(auto& io) { io(userId, index, newLevel, copies, price, copiesNeeded); }
};
using LevelUpRuneRequest = LevelUpRequest<PacketType::LevelUpRune, highestRuneLevel>;
using LevelUpRecipeRequest = LevelUpRequest<PacketType::LevelUpRecipe, highestRecipeLevel>;

struct NewBoxRequest : Request<PacketType::NewBox, NewBoxReply> {
    std::int32_t userId = 0;
    int floor = 0;
    NewBoxKind kind = NewBoxKind::NormalBoss;
    ProgressSummary progress;
    void fields(auto& io) { io(userId, floor, kind, progress); }
};

struct InstantCraftRequest : Request<PacketType::InstantCraft, MedalsReply> {
    std::int32_t userId = 0;
    RecipeId recipe = RecipeId::None;
    int price = 0;
    void fields(auto& io) { io(userId, recipe, price); }
};

struct GameCenterSigninRequest : Request<PacketType::GameCenterSignin, UserIdReply> {
    std::int32_t userId = 0;  ///< `noUserId` when the account already reported another game-service id.
    bool keepAccount = false;
    std::string serviceId;
    void fields(auto& io) {
        io(userId, keepAccount);
        // There is one text, so its bytes follow their length directly. `lengthOf` still has to
        // come first, as it sets how much `bytesOf` reads.
        io.lengthOf(serviceId);
        io.bytesOf(serviceId);
    }
};

struct UpdateProgressInfoRequest : Request<PacketType::UpdateProgressInfo, EmptyReply> {
    std::int32_t userId = 0;
    ProgressSummary progress;
    void fields(auto& io) { io(userId, progress); }
};

struct AchievementRewardRequest : Request<PacketType::AchievementReward, AchievementRewardReply> {
    std::int32_t userId = 0;
    int row = 0;
    void fields(auto& io) { io(userId, row); }
};

struct CouponRewardRequest : Request<PacketType::CouponReward, MedalsReply> {
    static constexpr std::size_t codeLength = 10;
    std::int32_t userId = 0;
    std::string code;
    void fields(auto& io) {
        io(userId);
        // Fixed width without a length: a shorter code is padded with NUL bytes to ten.
        io.text(code, codeLength);
    }
};

struct ResurrectionRequest : Request<PacketType::Resurrection, ResurrectionReply> {
    std::int32_t userId = 0;
    int ankhs = 0;
    int medals = 0;
    GameMode mode = GameMode::Normal;
    void fields(auto& io) { io(userId, ankhs, medals, mode); }
};

struct NewGameRequest : Request<PacketType::NewGame, EmptyReply> {
    std::int32_t userId = 0;
    GameMode mode = GameMode::Normal;
    void fields(auto& io) { io(userId, mode); }
};

struct SkipVideoRequest : Request<PacketType::SkipVideo, MedalsReply> {
    std::int32_t userId = 0;
    int price = 0;
    void fields(auto& io) { io(userId, price); }
};

/// Calls `visit` with a blank request of each kind.
void forEachRequestKind(auto visit) {
    // The fold calls `visit` on each blank in the order listed. A new request kind has to be added
    // to this list: `isUsableReply` finds replies through it and would pass an unlisted kind's
    // reply without reading its fields.
    const auto each = [&](auto... requests) { (visit(requests), ...); };
    each(LoginRequest(), SignInRequest(), OpenBoxRequest(), RewardBoxRequest(), InstantRewardBoxRequest(),
         RewardMedalBoxRequest(), RewardAdBoxRequest(), InAppBillingRequest(), LevelUpRuneRequest(),
         LevelUpRecipeRequest(), NewBoxRequest(), InstantCraftRequest(), GameCenterSigninRequest(),
         UpdateProgressInfoRequest(), AchievementRewardRequest(), CouponRewardRequest(), ResurrectionRequest(),
         NewGameRequest(), SkipVideoRequest());
}

// Takes the request by value because `fields` is not const and the packet classes take references
// to what they write. The copy lets callers pass temporaries and constants.
Bytes encodeRequest(auto request) {
    PacketWriter out;
    out.byte(request.packetType);
    out(request);
    return out.take();
}

// Nothing here ties `reply` to `type`, so the caller must pass the struct that belongs to it. A
// refusal that needs no fields can be sent with an `EmptyReply`, which makes a body of two bytes.
Bytes encodeReply(PacketType type, ReplyResult result, auto reply) {
    PacketWriter out;
    out.byte(type);
    out.byte(result);
    out(reply);
    return out.take();
}

/// A reply's fields begin after its type and its result.
inline constexpr std::size_t replyHeaderSize = 2;

/// The fields of a reply; those that the body lacks read as zero.
template <typename Reply>
Reply decodeReply(ByteSpan body) {
    Reply reply;
    // The offset is clipped because `subspan` must not start beyond the end. A body of one byte
    // gives an empty span, and the fields then read as zero. The reader is dropped afterwards, and
    // with it the knowledge that anything was missing.
    PacketReader(body.subspan(std::min(replyHeaderSize, body.size())))(reply);
    return reply;
}

/// Whether the client can act on a reply: all that it will read is there and in range.
bool isUsableReply(ByteSpan body);

}  // namespace vorthane
