/*
 * Puts requests to the account service in process: each is encoded, handed to respond and its
 * reply decoded, so the packet format is exercised together with the rules. A second store on the
 * same database lets a case read or alter the account between requests, and the clock is a plain
 * number that a case moves forward. Requests made through ask carry the id held in user, which
 * cases reassign to act as another account. The service works from the stored account, so what a
 * client says about prices, levels or depth is checked against it or overruled.
 */
#include <gmock/gmock.h>

#include "fixtures/full_disk.h"
#include "fixtures/save_folder.h"
#include "fixtures/scripted_host.h"
#include "rules/tables/item_table.h"
#include "server/service.h"
#include "state/progress_info.h"

namespace vorthane::server {
namespace {

using enum ReplyResult;

class Server : public testing::Test {
protected:
    template <typename Request>
    AnswerTo<Request> askAsIs(const Request& request) {
        // Throws if the service gives no reply. The first byte is the request's type plus one and
        // the second the result, and both belong to the body that decodeReply takes.
        const Bytes body = service.respond(encodeRequest(request)).value();
        EXPECT_EQ(body[0], toInt(request.packetType) + 1);
        EXPECT_TRUE(isUsableReply(body));
        return {static_cast<ReplyResult>(body[1]), decodeReply<typename Request::Reply>(body)};
    }

    // Takes a copy, so a case can send the same constant request again after changing user.
    auto ask(auto request) {
        request.userId = user;
        return askAsIs(request);
    }

    UserId signIn(std::string device) { return askAsIs(SignInRequest{.deviceId = std::move(device)}).reply.userId; }
    LoginReply login() { return ask(LoginRequest()).reply; }

    void edit(auto change) {
        ServerAccount account = store.load(user).value();
        change(account);
        store.save(user, account);
    }
    void setMedals(int medals) {
        edit([&](Account& account) { account.medals = medals; });
    }

    // Reports a best floor of 29 in both modes along with the claim, so it also moves the
    // account's progress on, which the achievement case relies on.
    auto earn(int floor, NewBoxKind kind = NewBoxKind::NormalBoss) {
        return ask(NewBoxRequest{.floor = floor, .kind = kind, .progress = {.maxGroundLevel = {29, 29}}});
    }

    static RewardList firstRewards() { return RewardList::from(firstBoxRoll().rewards); }

    // Members are built from here down and lean on those above: the options take their path from
    // the folder and their clock from now, and signing in needs the running service.
    SaveFolder folder;
    int now = 1'000'000;
    ServerOptions options{.databasePath = folder.pathOf("db"),
                          .durability = Durability::Cached,
                          .verifyReceipt = ScriptedHost::verifyReceipt,
                          .clock = [this] { return now; }};
    Service service{options};
    Store store{options.databasePath, Durability::Cached};
    UserId user = signIn("Aphone");
};

TEST_F(Server, ADeviceGetsItsAccountBackUnlessItHasNoId) {
    EXPECT_EQ(signIn("Aphone"), user);
    EXPECT_NE(signIn("A' OR 1=1 --"), user);
    // A bare A carries no device id, so two such sign-ins get two accounts.
    EXPECT_NE(signIn("A"), signIn("A"));

    EXPECT_EQ(login().medals, 10);
    EXPECT_THAT(login().boxDuration, testing::Each(testing::Ge(3600)));
    user = -5;
    EXPECT_EQ(ask(LoginRequest()).result, LoginUnknownUser);
    EXPECT_EQ(ask(SkipVideoRequest()).result, Rejected);
}

TEST_F(Server, AGameServiceIdLeadsToOneAccount) {
    EXPECT_EQ(ask(GameCenterSigninRequest{.serviceId = "G"}).result, Rejected);
    EXPECT_EQ(ask(GameCenterSigninRequest{.serviceId = "Gada"}).result, Success);
    const UserId first = std::exchange(user, signIn("Atablet"));

    const auto switched = ask(GameCenterSigninRequest{.serviceId = "Gada"});
    EXPECT_EQ(switched.result, ServiceAccountSwitched);
    EXPECT_EQ(switched.reply.userId, first);
    EXPECT_EQ(ask(GameCenterSigninRequest{.keepAccount = true, .serviceId = "Gada"}).reply.userId, user);
    // Sent as is, because ask would put a real id in place of -1. A service id not seen before
    // then yields a fresh account.
    EXPECT_THAT(askAsIs(GameCenterSigninRequest{.userId = -1, .serviceId = "Gnew"}).reply.userId,
                testing::Not(testing::AnyOf(first, user, -1)));
}

TEST_F(Server, ProgressOnlyGrowsAndUnlocksOnlyWhatItsDepthHolds) {
    const ItemRow& find = *std::ranges::find_if(itemRows(), [](auto& row) { return row.isRune() && row.secret; });
    ProgressSummary progress{.maxGroundLevel = {99, find.unlockFloor - 1}, .deeds = {.monstersKilled = 40}};
    // Claims every rune as unlocked, while the second mode's depth stops one floor short of where
    // this one unlocks.
    progress.runeUnlockBits.words.fill(-1);
    ask(UpdateProgressInfoRequest{.progress = progress});
    EXPECT_FALSE(login().runeUnlockBits.getBit(find.runeType));

    progress.maxGroundLevel = {-3, find.unlockFloor};
    progress.deeds.monstersKilled = 1;
    ask(UpdateProgressInfoRequest{.progress = progress});
    EXPECT_TRUE(login().runeUnlockBits.getBit(find.runeType));
    // The claimed 99 was stored as 30, and the later -3 and single kill lower nothing.
    EXPECT_EQ(login().maxGroundLevel[0], 30);
    EXPECT_EQ(login().deeds.monstersKilled, 40);
}

TEST_F(Server, ARunEarnsABoxForEachBossAndOneAtItsEndWhileThereIsRoom) {
    EXPECT_EQ(earn(3).result, NoBoxGranted);
    // 34 fits the step of five that the boss floors 4, 9, 14 and 19 follow, but lies beyond the
    // depth of 30 at which the service caps progress.
    EXPECT_EQ(earn(34).result, NoBoxGranted);
    EXPECT_EQ(earn(4).reply.box.slot, 0);
    EXPECT_EQ(earn(4).result, NoBoxGranted);
    EXPECT_EQ(earn(7, NewBoxKind::NormalEndOfRun).reply.box.slot, 1);
    EXPECT_EQ(earn(7, NewBoxKind::NormalEndOfRun).result, NoBoxGranted);

    ask(NewGameRequest());
    // A new run makes floor 4 pay again. With the two boxes left from the last run these four make
    // six, and the next is refused.
    for (const int floor : {4, 9, 14, 19}) EXPECT_EQ(earn(floor).result, Success);
    const auto noRoom = earn(4, NewBoxKind::HardBoss);
    EXPECT_EQ(noRoom.result, NoBoxGranted);
    EXPECT_EQ(noRoom.reply.kind, NewBoxKind::HardBoss);
}

TEST_F(Server, ABoxPaysOnceWhenItsWaitIsOver) {
    const BoxClaim box = earn(4).reply.box;
    const BoxClaim other = earn(9).reply.box;
    const RewardBoxRequest claim{.box = box, .medals = 5, .rewards = firstRewards()};

    EXPECT_EQ(ask(claim).result, BoxOutOfTurn);
    EXPECT_EQ(ask(OpenBoxRequest{.box = {.slot = 99}}).result, NoSuchBox);
    EXPECT_EQ(ask(OpenBoxRequest{.box = box}).result, Success);
    EXPECT_EQ(ask(OpenBoxRequest{.box = other}).result, BoxOutOfTurn);
    // One minute early is refused, and the exact second of openAt is enough.
    now = login().boxes[0].content.openAt - 60;
    EXPECT_EQ(ask(claim).result, BoxNotReady);
    now += 60;
    EXPECT_EQ(ask(claim).result, Success);
    EXPECT_EQ(ask(claim).result, NoSuchBox);
    EXPECT_EQ(login().medals, 15);
    EXPECT_EQ(login().recipes.size(), 2);
}

TEST_F(Server, OpeningAtOnceCostsWhatTheServerWorksOut) {
    const BoxClaim box = earn(4).reply.box;
    ask(OpenBoxRequest{.box = box});
    const InstantRewardBoxRequest claim{.box = box, .medals = 5, .price = 0, .rewards = firstRewards()};
    EXPECT_EQ(ask(claim).result, InstantBoxTooDear);

    // With 700 seconds left the service charges 6 medals, though the request says 0.
    now = login().boxes[0].content.openAt - 700;
    EXPECT_EQ(ask(claim).reply.medalsSpent, 6);
    EXPECT_EQ(login().medals, 10 - 6 + 5);
}

TEST_F(Server, EveryHonestRollIsGranted) {
    ProgressInfo& client = ProgressInfo::getInstance();
    setMedals(10'000'000);
    // The game's own account object plays the client and rolls each box, and the service has to
    // accept what it rolled. Depth rises by one every ten rounds, from 0 to 29, while box kinds
    // repeat after 9 rounds and box floors after 30.
    for (int round = 0; round < 300; ++round) {
        client.maxGroundLevel[0] = round / 10;
        client.unlockByBestFloor();
        ask(UpdateProgressInfoRequest{.progress = ProgressSummary::of(client)});
        const MemoryBoxSlot box = client.boxSlots[0] = {memoryBoxTypes[round % 9], round % 30};
        edit([&](Account& account) { account.boxSlots[0] = box; });
        // Without this step the free box would not be due again, as the last check shows.
        now += freeRewardInterval;

        BoxRoll roll = client.calcGambleResult(medalBox);
        ASSERT_EQ(ask(RewardMedalBoxRequest{.ankhs = roll.ankhs, .rewards = RewardList::from(roll.rewards)}).result,
                  Success);
        roll = client.calcGambleResult(advertisementBox);
        ASSERT_EQ(ask(RewardAdBoxRequest{.medals = roll.medals, .rewards = RewardList::from(roll.rewards)}).result,
                  Success);
        roll = client.calcGambleResult(0);
        ASSERT_EQ(ask(InstantRewardBoxRequest{.box = {0, box.type, box.floor},
                                              .medals = roll.medals,
                                              .ankhs = roll.ankhs,
                                              .rewards = RewardList::from(roll.rewards)})
                      .result,
                  Success);
    }
    EXPECT_EQ(store.load(user)->runeCount, client.runeCount);
    EXPECT_EQ(ask(RewardAdBoxRequest()).result, AdBoxNotDue);
}

TEST_F(Server, ARollBeyondItsBoxIsRefused) {
    const ServerAccount account = *store.load(user);
    int drawable = 0;
    int locked = 0;
    while (!account.canDraw({drawable, true})) ++drawable;
    while (account.runeUnlockBits.getBit(locked)) ++locked;
    // Builds a single rune entry; size is the claimed length of the list and can be made larger
    // than what is filled in.
    const auto runes = [](int index, int count, int size = 1) { return RewardList{size, {index}, {count}, {true}}; };

    // Each row breaks one limit: medals over 15, medals below 0, two copies, a locked rune, an
    // index of 45, a length of 7.
    for (const RewardAdBoxRequest& greedy : {RewardAdBoxRequest{.medals = 16, .rewards = runes(drawable, 1)},
                                             {.medals = -1, .rewards = runes(drawable, 1)},
                                             {.rewards = runes(drawable, 2)},
                                             {.rewards = runes(locked, 1)},
                                             {.rewards = runes(45, 1)},
                                             {.rewards = runes(drawable, 1, 7)}}) {
        EXPECT_EQ(ask(greedy).result, Rejected);
    }
    // Refusals leave the account byte for byte as it was, the free box included, so the honest
    // claim below still goes through.
    EXPECT_EQ(store.load(user)->toBytes(), account.toBytes());
    EXPECT_EQ(ask(RewardAdBoxRequest{.medals = 15, .rewards = runes(drawable, 1)}).result, Success);
}

TEST_F(Server, AnEmptyRollIsPaidOnlyWhenTheBoxHadNothingLeftToGive) {
    setMedals(2 * medalBoxPrice);
    const RewardMedalBoxRequest emptyMedalBox{.ankhs = 1 + BoxRoll::consolationAnkhs};
    const RewardAdBoxRequest emptyFreeBox{.medals = 30};
    EXPECT_EQ(ask(emptyMedalBox).result, Rejected);
    EXPECT_EQ(ask(emptyFreeBox).result, Rejected);
    EXPECT_EQ(login().medals, 2 * medalBoxPrice);
    EXPECT_EQ(login().ankhs, 0);

    // With no unlocks left there is nothing to draw, so the same empty claims that were refused
    // are now paid. The 3 ankhs are 1 and a consolation of 2.
    edit([](ServerAccount& account) {
        account.runeUnlockBits = {};
        account.recipeUnlockBits = {};
    });
    EXPECT_EQ(ask(emptyMedalBox).result, Success);
    EXPECT_EQ(ask(emptyFreeBox).result, Success);
    EXPECT_EQ(login().ankhs, 3);
    EXPECT_EQ(login().medals, medalBoxPrice + 30);
}

TEST_F(Server, ALevelCostsItsRealPriceAndIsBoughtOnce) {
    const LevelUpRecipeRequest request{.index = 22, .newLevel = 0, .copies = 99};
    EXPECT_EQ(ask(request).result, LevelUpImpossible);
    // The copies stored on the server count, not the 99 in the request: 9 are held, one is spent
    // and the reply shows 8.
    edit([](Account& account) { account.recipeCount[22] = 9; });
    setMedals(2);
    EXPECT_EQ(ask(request).result, LevelUpTooDear);
    setMedals(100);

    const int price = store.load(user)->levelUpPrice({22, false}).medals;
    EXPECT_THAT(ask(request).reply, testing::FieldsAre(22, 0, 8, 100 - price));
    EXPECT_EQ(ask(request).result, LevelUpImpossible);
    EXPECT_EQ(ask(LevelUpRuneRequest{.index = 45}).result, LevelUpImpossible);
}

TEST_F(Server, NothingIsSoldAtTheClientsOwnPrice) {
    setMedals(400);
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId::WoodenArrows, .price = -5}).result, TooDear);
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId{0}, .price = 48}).result, TooDear);
    // The balance runs from 400 to 350 after the craft, 345 after the video, which is charged 5
    // though 0 was offered, and 45 after the resurrection.
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId::WoodenArrows, .price = 50}).reply.medals, 350);
    EXPECT_EQ(ask(SkipVideoRequest{.price = 0}).reply.medals, 345);
    EXPECT_EQ(ask(RewardMedalBoxRequest()).result, TooDear);

    EXPECT_EQ(ask(ResurrectionRequest{.ankhs = 1}).result, TooFewAnkhs);
    EXPECT_EQ(ask(ResurrectionRequest{.medals = 300}).reply.medals, 45);
    // One resurrection in this run has raised the price: 300 is now wrong, and 1500 is right but
    // more than the 45 left.
    EXPECT_EQ(ask(ResurrectionRequest{.medals = 300}).result, WrongResurrectionPrice);
    EXPECT_EQ(ask(ResurrectionRequest{.medals = 1500}).result, TooFewMedals);
    ask(NewGameRequest());
    EXPECT_EQ(login().resurrectionCount[0], 0);
}

TEST_F(Server, WhatNeedsNoBaseIsSoldByTheTenAndBreakingOnlySingly) {
    setMedals(2000);
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId::PlainWeapon, .price = 480}).reply.medals, 1520);
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId::PlainArmor, .price = 480}).reply.medals, 1040);
    // 600 is within the 1040 left, so the refusal is about the sale itself and not the balance.
    EXPECT_EQ(ask(InstantCraftRequest{.recipe = RecipeId::Decompose, .price = 600}).result, TooDear);
}

TEST_F(Server, AnAchievementPaysOnceAndInTurn) {
    EXPECT_EQ(ask(AchievementRewardRequest{.row = 0}).result, AchievementNotReached);
    earn(4);
    // Depth 29 has been reported, yet the second row has to wait until the first is paid.
    EXPECT_EQ(ask(AchievementRewardRequest{.row = 1}).result, AchievementNotReached);
    EXPECT_EQ(ask(AchievementRewardRequest{.row = 0}).reply.reward, 2);
    EXPECT_EQ(ask(AchievementRewardRequest{.row = 0}).result, AchievementAlreadyPaid);
    EXPECT_EQ(login().completedAchievements.words[0], 1);
    EXPECT_EQ(login().medals, 12);
}

TEST_F(Server, ACouponAndAReceiptEachPayOnce) {
    EXPECT_FALSE(login().couponAvailable);
    store.addCoupon("ABCDE12345", 70);
    EXPECT_TRUE(login().couponAvailable);
    const CouponRewardRequest coupon{.code = "ABCDE12345"};
    const InAppBillingRequest purchase{.pack = 1, .transactionId = "9", .receipt = "com_ktr_tzr1_medals_550#9"};
    InAppBillingRequest biggerPack = purchase;
    biggerPack.pack = 4;

    EXPECT_EQ(ask(CouponRewardRequest{.code = "' OR ''='"}).result, CouponUnknown);
    EXPECT_EQ(ask(coupon).reply.medals, 70);
    EXPECT_EQ(ask(coupon).result, CouponAlreadyRedeemed);
    EXPECT_EQ(ask(biggerPack).result, ReceiptRefused);
    // The balance after 10, 70 and 550 medals. Repeating the purchase gets the same 630 and no
    // second payment.
    EXPECT_EQ(ask(purchase).reply.medals, 630);
    EXPECT_EQ(ask(purchase).reply.medals, 630);

    user = signIn("Athief");
    EXPECT_EQ(ask(coupon).result, CouponTakenByAnother);
    EXPECT_EQ(ask(purchase).result, ReceiptRefused);
}

TEST_F(Server, WithoutAVerifierNoReceiptPays) {
    // Opens the same database, so the account is known and the refusal comes from the missing
    // verifier.
    Service plain({.databasePath = options.databasePath});
    const InAppBillingRequest purchase{.userId = user, .transactionId = "9", .receipt = "com_ktr_tzr1_medals_100#9"};
    EXPECT_EQ(plain.respond(encodeRequest(purchase))->at(1), toInt(ReceiptRefused));
}

TEST_F(Server, ARequestThatCannotBeStoredIsNotAnswered) {
    {
        // The block ends the shortage before the retry. The balance of 5 that follows shows that
        // the failed attempt took nothing from the 10.
        const FullDisk full(0);
        EXPECT_THROW(ask(SkipVideoRequest()), ServerError);
    }
    EXPECT_EQ(ask(SkipVideoRequest()).reply.medals, 5);
}

}  // namespace
}  // namespace vorthane::server
