#pragma once

#include <memory>
#include <string_view>

#include "platform/net/connection_status.h"
#include "platform/net/frame.h"
#include "platform/net/packet_type.h"
#include "rules/item/recipe_id.h"
#include "rules/item/rune_type.h"
#include "state/memory_box.h"

namespace vorthane {

class KTRTCPNetwork;

enum class GameNetState { Idle = 0, GameServer = 2 };

/// The client's side of the talk with the game server: one prepared request, and the last reply. An exchange is
/// short: connect, wait for `SendAgain`, send, read the one reply, disconnect.
class GameNet {
public:
    GameNet();
    ~GameNet();

    /// Opens a new connection to the server of the settings.
    void connectGameServer();
    void disconnect();
    GameNetState getGameNetState() const { return state_; }

    /// One poll. `Failed` and `Closed` are answered once. A reply is `ReplyReady` only when all that the readers take
    /// from it is there and in range; any other is a `Closed` connection.
    ConnectionStatus getNetworkStatus();

    /// Whether the next poll has a reply or a failure to tell. Tools that step the clock wait for this.
    bool hasNews();

    /// Does nothing unless connected. The request stays prepared.
    void sendPreparedPacket();

    // Requests. Each replaces the prepared one, and takes what it does not get as an argument from the account.

    void prepareLogin();
    void prepareSignIn();
    void prepareOpenBox(int slot);
    void prepareRewardBox(int slot, const BoxRoll& roll);
    void prepareInstantRewardBox(int slot, const BoxRoll& roll, int price);
    void prepareRewardMedalBox(const BoxRoll& roll);
    void prepareRewardAdBox(const BoxRoll& roll);
    /// False, with nothing prepared, when the receipt is too long for a packet.
    [[nodiscard]] bool prepareInAppBilling(int pack, std::string_view receipt, std::string_view transactionId);
    void prepareLevelUpRune(RuneType rune);
    void prepareLevelUpRecipe(RecipeId recipe);
    void prepareNewBox(int floor, NewBoxKind kind);
    void prepareInstantCraft(RecipeId recipe, int price);
    void prepareGameCenterSignin(std::int32_t userId, bool keepAccount, std::string_view serviceId);
    void prepareUpdateProgressInfo();
    void prepareRequestAchievementReward(int row);
    void prepareCouponReward(std::string_view code);
    void prepareResurrection(int ankhs, int medals);
    /// Also forgets the current mode's resurrections, and saves the account.
    void prepareNewGame();
    void prepareSkipVideo(int price);

    // The last reply. It can still be read after `disconnect`.

    PacketType getPacketType() const;
    ReplyResult getResult() const;

    std::int32_t getUserId() const;
    int getBoxOpenIndex() const;

    int getNewBoxIndex() const;
    ItemType getNewBoxType() const;
    int getNewBoxGroundLevel() const;
    NewBoxKind getNewBoxGetType() const;

    /// The runes and recipes of any of the four box replies.
    std::vector<BoxReward> getBoxRewardInfo() const;
    int getBoxRewardIndex() const;
    int getBoxRewardMedalAdd() const;
    int getBoxRewardAnkhAdd() const;
    int getBoxRewardMedalDec() const;
    int getMedalBoxRewardAnkhAdd() const;
    std::int32_t getNextADBoxTime() const;
    int getAdBoxRewardMedalAdd() const;

    int getInAppBillingMedalNum() const;
    int getNewMedalNum() const;
    int getCouponRewardCash() const;
    int getAchievementId() const;
    int getAchievementReward() const;

    // Readers that store the reply in the account, and save it.

    void syncServerTime() const;
    /// Takes from a login reply what the server is the authority for, and merges the rest.
    void getProgressInfo() const;
    /// Answer the item that has gained a level; `ItemType::None` when the reply names none.
    ItemType getRuneLevelAndCount() const;
    ItemType getRecipeLevelAndCount() const;
    ReplyResult getResurrectionResult() const;

private:
    ConnectionStatus takeReply();
    ConnectionStatus lose(ConnectionStatus how);

    GameNetState state_ = GameNetState::Idle;
    std::unique_ptr<KTRTCPNetwork> connection_;
    FrameAssembler frames_;
    Bytes request_;
    Bytes reply_;
};

}  // namespace vorthane
