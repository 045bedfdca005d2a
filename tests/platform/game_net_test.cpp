#include <thread>

#include <gmock/gmock.h>

#include "fixtures/raw_socket.h"
#include "fixtures/save_folder.h"
#include "platform/net/game_net.h"
#include "platform/net/ktr_tcp_network.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "state/user_identifier.h"
#include "support/settings.h"

namespace vorthane {
namespace {

using testing::ElementsAre;

/// Big-endian int32 fields, spelled out apart from the code under test.
Bytes ints(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) {
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(value >> shift);
    }
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b) {
    std::ranges::copy(b, std::back_inserter(a));
    return a;
}

const Bytes rewardList = ints({2, 34, 22, 0, 0, 0, 0, 5, 3, 0, 0, 0, 0}) + Bytes{1, 0, 0, 0, 0, 0};
const std::vector<BoxReward> rewards{{ItemType{337}, 5}, {ItemType{367}, 3}};

/// A client and, on a real socket, a server that says whatever the test wants.
class Net : public testing::Test {
protected:
    Net() {
        settings().serverPort = listener.port();
        account.userId = 7;
    }

    RawSocket connect() {
        listener.listen();
        net.connectGameServer();
        return listener.accept();
    }

    ConnectionStatus awaitNews() {
        while (!net.hasNews()) std::this_thread::yield();
        return net.getNetworkStatus();
    }

    ConnectionStatus reply(const Bytes& body) {
        const RawSocket server = connect();
        server.send(makeFrame(body));
        return awaitNews();
    }

    SaveFolder folder;
    ProgressInfo& account = ProgressInfo::getInstance();
    RawSocket listener = RawSocket::bound();
    GameNet net;
};

TEST_F(Net, EveryRequestHasItsBytes) {
    UserIdentifier::reset([] { return "bc"; });
    account.gameMode = GameMode::Hard;
    account.boxSlots[2] = {.type = ItemType{343}, .floor = 9};
    account.runeLevel[34] = account.recipeLevel[22] = 3;
    account.runeCount[34] = account.recipeCount[22] = 11;
    account.maxGroundLevel = {12, 4};
    account.bossClassBits = {1, 2, 3, 4, 5, 6};
    account.identifiedPotionBits.words = {21};
    account.identifiedScrollBits.words = {22, 23};
    account.identifiedElderScrollBits.words = {24, 25};
    std::tie(account.potionsMade, account.itemsCrafted, account.monstersKilled, account.bagsFound) =
        std::tuple(26, 27, 28, 9);
    account.achievementState[36] = AchievementState::Finished;
    account.tutorialSteps = 30;
    account.recipeUnlockBits.words = {31, 32, 33, 34};
    account.runeUnlockBits.words = {35, 36, 37, 38};
    const Bytes summary =
        ints({12, 4, 1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26, 27, 28, 9, 1, 30, 31, 32, 33, 34, 35, 36, 37, 38});
    const BoxRoll roll{.rewards = rewards, .medals = 40, .ankhs = 1};
    const int runePrice = account.levelUpPrice({34, true}).medals;
    const int recipePrice = account.levelUpPrice({22, false}).medals;

    const std::vector<std::pair<std::function<void()>, Bytes>> requests{
        {[&] { net.prepareLogin(); }, {0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0}},
        {[&] { net.prepareSignIn(); }, Bytes{7, 'A', 'b', 'c'} + Bytes(78)},
        {[&] { net.prepareOpenBox(2); }, Bytes{9} + ints({7, 2, 343, 9})},
        {[&] { net.prepareRewardBox(2, roll); }, Bytes{11} + ints({7, 2, 343, 9, 40, 1}) + rewardList},
        {[&] { net.prepareRewardMedalBox(roll); }, Bytes{13} + ints({7, 1}) + rewardList},
        {[&] { EXPECT_TRUE(net.prepareInAppBilling(4, "RR", "T")); },
         Bytes{15} + ints({7, 4, 1, 1, 2}) + Bytes{'T', 'R', 'R'}},
        {[&] { net.prepareLevelUpRune(RuneType{34}); }, Bytes{17} + ints({7, 34, 4, 11, runePrice, 8})},
        {[&] { net.prepareLevelUpRecipe(RecipeId{22}); }, Bytes{19} + ints({7, 22, 4, 11, recipePrice, 8})},
        {[&] { net.prepareNewBox(4, NewBoxKind::HardBoss); }, Bytes{21} + ints({7, 4, 2}) + summary},
        {[&] { net.prepareInstantCraft(RecipeId{45}, 50); }, Bytes{23} + ints({7, 45, 50})},
        {[&] { net.prepareGameCenterSignin(-1, true, "Gx"); }, Bytes{25} + ints({-1, 1, 2}) + Bytes{'G', 'x'}},
        {[&] { net.prepareRewardAdBox(roll); }, Bytes{27} + ints({7, 40}) + rewardList},
        {[&] { net.prepareUpdateProgressInfo(); }, Bytes{29} + ints({7}) + summary},
        {[&] { net.prepareRequestAchievementReward(84); }, Bytes{31} + ints({7, 84})},
        {[&] { net.prepareInstantRewardBox(2, roll, 6); },
         Bytes{33} + ints({7, 2, 343, 9, 40, 1, 6, 1200}) + rewardList},
        {[&] { net.prepareCouponReward("AB"); }, Bytes{35} + ints({7}) + Bytes{'A', 'B'} + Bytes(8)},
        {[&] { net.prepareResurrection(0, 300); }, Bytes{37} + ints({7, 0, 300, 1})},
        {[&] { net.prepareNewGame(); }, Bytes{39} + ints({7, 1})},
        {[&] { net.prepareSkipVideo(5); }, Bytes{41} + ints({7, 5})},
    };
    const RawSocket server = connect();
    while (net.getNetworkStatus() != ConnectionStatus::Connected) std::this_thread::yield();
    for (const auto& [prepare, body] : requests) {
        prepare();
        net.sendPreparedPacket();
        EXPECT_EQ(server.receiveBody(), body) << int{body[0]};
    }
    EXPECT_FALSE(net.prepareInAppBilling(0, std::string(8195, 'r'), "T"));
}

TEST_F(Net, EveryReplyIsReadFromItsOffsets) {
    const std::vector<std::pair<Bytes, std::function<std::vector<int>()>>> replies{
        {Bytes{8, 0} + ints({1}), [&] { return std::vector{net.getUserId()}; }},
        {Bytes{10, 0} + ints({1}), [&] { return std::vector{net.getBoxOpenIndex()}; }},
        {Bytes{34, 0} + rewardList + ints({1, 2, 3, 4}),
         [&] {
             EXPECT_EQ(net.getBoxRewardInfo(), rewards);
             return std::vector{net.getBoxRewardIndex(), net.getBoxRewardMedalAdd(), net.getBoxRewardAnkhAdd(),
                                net.getBoxRewardMedalDec()};
         }},
        {Bytes{14, 0} + rewardList + ints({1}), [&] { return std::vector{net.getMedalBoxRewardAnkhAdd()}; }},
        {Bytes{28, 0} + rewardList + ints({1, 2}),
         [&] {
             return std::vector{net.getNextADBoxTime(), net.getAdBoxRewardMedalAdd()};
         }},
        {Bytes{16, 0} + ints({9, 1}), [&] { return std::vector{net.getInAppBillingMedalNum()}; }},
        {Bytes{18, 0} + ints({34, 1, 2, 3}),
         [&] {
             EXPECT_EQ(net.getRuneLevelAndCount(), ItemType{337});
             return std::vector{account.runeLevel[34], account.runeCount[34], account.medals};
         }},
        {Bytes{22, 0} + ints({1, 447, 2, 3}),
         [&] {
             EXPECT_EQ(net.getNewBoxType(), ItemType{447});
             return std::vector{net.getNewBoxIndex(), net.getNewBoxGroundLevel(), toInt(net.getNewBoxGetType())};
         }},
        {Bytes{24, 1} + ints({2}),
         [&] {
             return std::vector{toInt(net.getResult()), net.getNewMedalNum()};
         }},
        {Bytes{32, 0} + ints({1, 2}),
         [&] {
             return std::vector{net.getAchievementId(), net.getAchievementReward()};
         }},
        {Bytes{38, 1} + ints({2, 3, 4, 5}),
         [&] {
             return std::vector{toInt(net.getResurrectionResult()), account.ankhs, account.medals,
                                account.resurrectionCount[0], account.resurrectionCount[1]};
         }},
    };
    for (const auto& [body, read] : replies) {
        ASSERT_EQ(reply(body), ConnectionStatus::ReplyReady) << int{body[0]};
        net.disconnect();
        for (int expected = 1; const int field : read()) EXPECT_EQ(field, expected++) << int{body[0]};
    }
}

TEST_F(Net, ALoginReplacesWhatTheServerOwnsAndMergesTheRest) {
    account.monstersKilled = 500;
    account.bagsFound = 1;
    account.recipeLevel[9] = 4;
    ASSERT_EQ(reply(Bytes{1, 0} + ints({5000, 6, 2, 3, 1, 0, 99}) + ints({2, 1, 344, 14, 777, 8, 342, 0, -1}) +
                    ints({2, 45, 1, 1, 34, 2, 5}) + ints({-3}) + ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 6000}) +
                    ints({4, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}) + ints({10, 20, 30, 2, 1}) + ints({0b11, 0, 0}) +
                    ints({0x20, 1, 0, 0, 0, 8, 0, 0, 0, 16})),
              ConnectionStatus::ReplyReady);
    ServerTime::reset([] { return 100; });
    net.syncServerTime();
    net.getProgressInfo();

    EXPECT_THAT(folder.problems.take(), ElementsAre("array index out of bounds   45 45"));
    EXPECT_THAT((std::array{ServerTime::getSeconds(), account.maxGroundLevel[0], account.ankhs, account.medals,
                            account.boxSlots[1].openAt, account.runeLevel[34], account.runeCount[34],
                            account.recipeLevel[9], account.boxDuration[8], account.nextFreeRewardTime}),
                ElementsAre(5000, 6, 3, 99, 777, 2, 5, -1, 9, 6000));
    EXPECT_THAT((std::array{account.bossClassBits[0], account.identifiedElderScrollBits.words[1], account.itemsCrafted,
                            account.monstersKilled, account.bagsFound, account.tutorialSteps,
                            account.recipeUnlockBits.words[3], account.runeUnlockBits.words[3]}),
                ElementsAre(4, 5, 20, 500, 3, 0x20, 8, 16));
    EXPECT_NE(account.runeUnlockBits.words[0], 0) << "the best floor unlocks its own";
    EXPECT_TRUE(account.isClaimed(1) && account.couponAvailable);
    EXPECT_EQ(account.achievementState[2], AchievementState::Open);
    EXPECT_EQ(account.achievementState[36], AchievementState::Reached);
}

TEST_F(Net, AReplyThatDoesNotFitIsALostConnection) {
    const std::map<std::string, Bytes> replies{
        {"a list beyond the packet", Bytes{1, 0} + ints({0, 0, 0, 0, 0, 0, 0, 2'000'000'000})},
        {"a refused login with no account in it", Bytes{1, 1}},
        {"a slot out of range", Bytes{10, 0} + ints({6})},
        {"seven rewards", Bytes{14, 0} + ints({7}) + Bytes(58)},
        {"an unknown rune", Bytes{14, 0} + ints({1, 45}) + Bytes(44) + Bytes(6, 1) + ints({0})},
        {"a box that is a sword", Bytes{22, 0} + ints({0, 3, 0, 0})},
        {"an unknown achievement", Bytes{32, 2} + ints({85, 0})},
        {"cut short", Bytes{42, 0, 0}},
    };
    for (const auto& [what, body] : replies) {
        EXPECT_EQ(reply(body), ConnectionStatus::Closed) << what;
        EXPECT_EQ(net.getNetworkStatus(), ConnectionStatus::Idle);
    }
    EXPECT_EQ(reply({12, 3}), ConnectionStatus::ReplyReady) << "a plain refusal needs no fields";

    const RawSocket server = connect();
    server.send(Bytes{0x1F, 0xFF});
    EXPECT_EQ(awaitNews(), ConnectionStatus::Closed);
}

TEST_F(Net, FramesAreTakenOneAtATimeHoweverTheyArrive) {
    Bytes damaged = makeFrame(Bytes{30, 0});
    damaged.back() ^= 1;
    const Bytes stream = makeFrame(Bytes{5}) + damaged + makeFrame(Bytes{40, 0});
    {
        const RawSocket server = connect();
        server.send(ByteSpan(stream).first(stream.size() - 1));
        for (const int type : {5, 0}) {
            ASSERT_EQ(awaitNews(), ConnectionStatus::ReplyReady);
            EXPECT_EQ(toInt(net.getPacketType()), type);
        }
        EXPECT_EQ(net.getNetworkStatus(), ConnectionStatus::Connected);
        server.send(ByteSpan(stream).last(1));
    }
    ASSERT_EQ(awaitNews(), ConnectionStatus::ReplyReady);
    EXPECT_EQ(net.getPacketType(), PacketType::NewGameReply);
    EXPECT_EQ(awaitNews(), ConnectionStatus::Closed);
}

TEST_F(Net, ARefusedConnectionFails) {
    net.connectGameServer();
    EXPECT_EQ(awaitNews(), ConnectionStatus::Failed);
    EXPECT_EQ(net.getGameNetState(), GameNetState::Idle);
}

TEST_F(Net, ALongWriteArrivesWholeAndWritingToAClosedPeerIsHarmless) {
    listener.listen();
    const auto connection = KTRTCPNetwork::connectServer("127.0.0.1", listener.port());
    const Bytes plenty(8 << 20, 7);
    std::jthread peer([&] { EXPECT_TRUE(listener.accept().receive(plenty.size()) == plenty); });
    while (connection->status() == ConnectionStatus::Connecting) std::this_thread::yield();

    EXPECT_TRUE(connection->sendData(plenty));
    EXPECT_FALSE(connection->sendData(plenty) && connection->sendData(plenty));
    EXPECT_EQ(connection->status(), ConnectionStatus::Closed);
}

}  // namespace
}  // namespace vorthane
