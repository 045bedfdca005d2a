/*
 * Grants boxes for beaten bosses and ended runs, times their opening and books what they yield.
 * `earnBox` decides whether a box is due and the server draws its type; opening it starts a timer,
 * and the box is emptied when the time is up or at once for medals. The contents are rolled by the
 * client, and every roll passes through `grantRoll`, which books it only if the box could have
 * given it. The medal box and the advertisement box take no slot and have a price or a waiting
 * time instead.
 */
#include <numeric>

#include "server/rules.h"

namespace vorthane::server {
namespace {

/// Common, rare and precious.
using BoxGrades = std::array<ItemType, 3>;

// Serves bosses and ends of runs alike in normal mode, while hard mode has a set for each.
// `drawBoxType` picks by position, so the order of grades must hold.
constexpr BoxGrades normalBoxes{ItemType::MemoryDust, ItemType::MemoryShard, ItemType::MemoryCrystal};
constexpr BoxGrades hardEndOfRunBoxes{ItemType::HardRunDust, ItemType::HardRunFragment, ItemType::HardRunShard};
constexpr BoxGrades hardBossBoxes{ItemType::HardBossDust, ItemType::HardBossFragment, ItemType::HardBossShard};

bool isBossKind(NewBoxKind kind) {
    return isOneOf(kind, NewBoxKind::NormalBoss, NewBoxKind::HardBoss);
}

GameMode modeOf(NewBoxKind kind) {
    return isOneOf(kind, NewBoxKind::HardBoss, NewBoxKind::HardEndOfRun) ? GameMode::Hard : GameMode::Normal;
}

/// Depth improves the odds, and beating a boss more so. Dying at the door never yields the best.
ItemType drawBoxType(NewBoxKind kind, int floor, RandomSource& random) {
    const BoxGrades& grades = kind == NewBoxKind::HardBoss       ? hardBossBoxes
                              : kind == NewBoxKind::HardEndOfRun ? hardEndOfRunBoxes
                                                                 : normalBoxes;
    // A run that ends on floor 12 has 12 / 3 = 4 percent for precious and 12 + 10 = 22 for rare.
    // Draws of 0 to 3 are then precious, 4 to 25 rare and the rest common. On floors 0 to 2 the
    // division gives 0.
    const int preciousPercent = floor / 3 + (isBossKind(kind) ? 5 : 0);
    const int rarePercent = floor + (isBossKind(kind) ? 30 : 10);
    const int drawn = random.next31() % 100;
    return grades[drawn < preciousPercent ? 2 : drawn < preciousPercent + rarePercent ? 1 : 0];
}

/// Each boss of a run earns one box, and so does its end. Marks it as had, whether or not there is room for it.
bool earnBox(ServerAccount& account, NewBoxKind kind, int floor) {
    const std::size_t mode = toIndex(modeOf(kind));
    // Once a run has ended, its mode earns nothing more until a new game clears the mark.
    if (account.runEnded[mode] || !isInRange(floor, 0, account.maxGroundLevel[mode])) return false;
    if (!isBossKind(kind)) {
        account.runEnded[mode] = true;
        return true;
    }
    // Floors count from 0, so with five floors to a boss the bosses would stand on 4, 9 and 14.
    // Boxes must be earned going down: after the one for 9, neither 9 nor 4 earns another.
    if ((floor + 1) % Account::floorsPerBoss != 0 || floor <= account.lastBoxFloor[mode]) return false;
    account.lastBoxFloor[mode] = floor;
    return true;
}

MemoryBoxSlot* findBox(ServerAccount& account, const BoxClaim& claim) {
    if (!isInRange(claim.slot, 0, boxSlotCount - 1)) return nullptr;
    MemoryBoxSlot& box = account.boxSlots[claim.slot];
    // Type and floor must match as well, so a late request does not touch a different box that has
    // since taken the slot. The pointer leads into the account, and changes through it are kept.
    return !box.isEmpty() && box.type == claim.type && box.floor == claim.floor ? &box : nullptr;
}

bool isStarted(const MemoryBoxSlot& box) {
    return !box.isEmpty() && box.openAt != MemoryBoxSlot::notStarted;
}

int secondsLeft(const Visit& visit, int slot) {
    const MemoryBoxSlot& box = visit.account.boxSlots[slot];
    // A box not yet started has its whole waiting time left. For a started one the result drops to
    // 0 or below once it may be opened, which is `clockLeeway` ahead of `openAt`.
    return isStarted(box) ? box.openAt - visit.now - clockLeeway : visit.account.getTimerValue(slot);
}

// The first gamble has a fixed outcome, which is accepted without asking `canYield`. It must match
// exactly, except that the medal box gives no medals.
bool isFirstRoll(const Account& account, int box, const BoxRoll& roll) {
    const BoxRoll first = firstBoxRoll();
    return account.isFirstGamble() && roll.rewards == first.rewards && roll.ankhs == 0 &&
           roll.medals == (box == medalBox ? 0 : first.medals);
}

bool canYield(const Account& account, int box, const BoxRoll& roll) {
    const BoxYield yield = account.yieldOf(box);
    // The draws and extra runes together bound the copies. With 3 draws and extras of 1 and 2 that
    // is 6: rewards of 4 and 2 pass, and nothing is left for a third.
    int copiesLeft = std::accumulate(yield.extraRunes.begin(), yield.extraRunes.end(), yield.draws);
    for (const BoxReward& reward : roll.rewards) {
        if (!isInRange(reward.count, 1, copiesLeft) || !account.canDraw(Account::convertTypeToIndex(reward.type))) {
            return false;
        }
        copiesLeft -= reward.count;
    }

    // A roll without rewards is made up for by a doubled medal limit and, in the medal box, by
    // extra ankhs. With a base of 20 and a spread of 10, the limit rises from 30 to 60.
    const bool empty = roll.rewards.empty();
    if (empty && !account.canRollNothing(box)) return false;
    const int medalLimit = (yield.medalBase + yield.medalSpread) * (empty ? 2 : 1);
    const int ankhLimit = box == medalBox ? 1 + (empty ? BoxRoll::consolationAnkhs : 0) : yield.ankhs;
    return isInRange(roll.medals, 0, medalLimit) && isInRange(roll.ankhs, 0, ankhLimit);
}

/// The client rolls a box. The roll is granted only if that box can give it.
bool grantRoll(ServerAccount& account, int box, const RewardList& list, int medals, int ankhs) {
    const auto rewards = list.toRewards();
    if (!rewards) return false;
    const BoxRoll roll{.rewards = *rewards, .medals = medals, .ankhs = ankhs};
    // Nothing has been booked up to here, so callers can refuse a bad roll without undoing
    // anything.
    if (!isFirstRoll(account, box, roll) && !canYield(account, box, roll)) return false;

    account.addCopies(roll.rewards);
    credit(account.medals, medals);
    credit(account.ankhs, ankhs);
    return true;
}

AnswerTo<RewardBoxRequest> emptySlot(ServerAccount& account, const auto& request) {
    const int slot = request.box.slot;
    if (!grantRoll(account, slot, request.rewards, request.medals, request.ankhs)) return {ReplyResult::Rejected};
    // Cleared only after the roll is granted: a rejected roll leaves the box in place, and a
    // repeated request finds none.
    account.boxSlots[slot] = {};
    return {.reply = {request.rewards, slot, request.medals, request.ankhs}};
}

}  // namespace

AnswerTo<NewBoxRequest> answer(Visit visit, const NewBoxRequest& request) {
    ServerAccount& account = visit.account;
    // Comes first because `earnBox` measures the floor against the stored best. The progress is
    // kept even when no box is granted.
    mergeProgress(account, request.progress);

    const bool earned = isInRange(request.kind, NewBoxKind::NormalBoss, NewBoxKind::HardEndOfRun) &&
                        earnBox(account, request.kind, request.floor);
    if (!earned || !account.haveFreeBoxSpace()) return {ReplyResult::NoBoxGranted, {.kind = request.kind}};

    // Finds a slot for certain, since a full account was turned away above.
    const auto box = std::ranges::find_if(account.boxSlots, &MemoryBoxSlot::isEmpty);
    *box = {.type = drawBoxType(request.kind, request.floor, visit.random), .floor = request.floor};
    const int slot = static_cast<int>(box - account.boxSlots.begin());
    return {.reply = {.box = {slot, box->type, box->floor}, .kind = request.kind}};
}

AnswerTo<OpenBoxRequest> answer(Visit visit, const OpenBoxRequest& request) {
    MemoryBoxSlot* box = findBox(visit.account, request.box);
    if (!box) return {ReplyResult::NoSuchBox};

    // A box that is already waiting stays as it is: this is a request whose first reply was lost.
    if (!isStarted(*box)) {
        // One box is timed at a time. A box whose time is up still counts as started and holds up
        // the others until it is emptied.
        if (std::ranges::any_of(visit.account.boxSlots, isStarted)) return {ReplyResult::BoxOutOfTurn};
        box->openAt = visit.now + visit.account.getTimerValue(request.box.slot);
    }
    return {.reply = {request.box.slot}};
}

AnswerTo<RewardBoxRequest> answer(Visit visit, const RewardBoxRequest& request) {
    const MemoryBoxSlot* box = findBox(visit.account, request.box);
    if (!box) return {ReplyResult::NoSuchBox};
    if (!isStarted(*box)) return {ReplyResult::BoxOutOfTurn};
    if (secondsLeft(visit, request.box.slot) > 0) return {ReplyResult::BoxNotReady};
    return emptySlot(visit.account, request);
}

AnswerTo<InstantRewardBoxRequest> answer(Visit visit, const InstantRewardBoxRequest& request) {
    if (!findBox(visit.account, request.box)) return {ReplyResult::NoSuchBox};
    // Must be read while the box is in its slot. A box never started is priced by its whole
    // waiting time.
    const int price = instantOpenPrice(secondsLeft(visit, request.box.slot));
    if (visit.account.medals < price) return {ReplyResult::InstantBoxTooDear};

    const auto [result, reply] = emptySlot(visit.account, request);
    if (result != ReplyResult::Success) return {result};
    // Taken after the roll is granted, so a rejected one costs nothing. The test above came before
    // the gains, so medals from the box cannot help to pay for it.
    visit.account.medals -= price;
    return {.reply = {.box = reply, .medalsSpent = price}};
}

AnswerTo<RewardMedalBoxRequest> answer(Visit visit, const RewardMedalBoxRequest& request) {
    if (visit.account.medals < medalBoxPrice) return {ReplyResult::TooDear};
    // The medals are fixed at 0, so this box can give only copies and ankhs.
    if (!grantRoll(visit.account, medalBox, request.rewards, 0, request.ankhs)) return {ReplyResult::Rejected};
    visit.account.medals -= medalBoxPrice;
    return {.reply = {.rewards = request.rewards, .ankhsAdded = request.ankhs}};
}

AnswerTo<RewardAdBoxRequest> answer(Visit visit, const RewardAdBoxRequest& request) {
    ServerAccount& account = visit.account;
    if (visit.now < account.nextFreeRewardTime - clockLeeway) return {ReplyResult::AdBoxNotDue};
    if (!grantRoll(account, advertisementBox, request.rewards, request.medals, 0)) return {ReplyResult::Rejected};
    // Counts from now rather than from the time it fell due, so missed rewards do not pile up.
    account.nextFreeRewardTime = visit.now + freeRewardInterval;
    return {.reply = {request.rewards, account.nextFreeRewardTime, request.medals}};
}

}  // namespace vorthane::server
