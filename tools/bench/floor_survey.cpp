/*
 * Generates floors run after run and judges what comes out. `enterNext` starts a new run when the
 * last one is used up, drives the runtime's load steps to their end and records the time and the
 * rooms; `missingRoomTypes` and `millisecondsAt` sum up these records. `reportOnFloors` calls it
 * in a loop and must look at each floor before the next call, which destroys the runtime that
 * holds it.
 */
#include "bench/floor_survey.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "bench/reachability.h"
#include "rules/hero/player.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// Fewer floors than this may miss a rare room by chance.
constexpr int floorsToSeeEveryRoom = 600;

void printFault(const FloorSurvey::Floor& floor, const std::string& fault) {
    std::printf("seed %" PRIu64 " floor %d: %s\n", floor.runSeed, floor.floorIndex + 1, fault.c_str());
}

}  // namespace

void FloorSurvey::startRun() {
    constexpr std::array classes{HeroClassId::Warrior, HeroClassId::Thief, HeroClassId::Mage, HeroClassId::Hunter};
    constexpr std::array extraLuck{0, 0, 5, 10, 20};
    // The seed alone picks the setup: seed 7 gives Hard, the Hunter (7 / 2 % 4 = 3) and 5 extra
    // luck (7 % 5 = 2). Modes, classes and luck entries meet in all combinations within 40 seeds
    // in a row.
    const std::uint64_t seed = nextSeed_++;

    SaveFolder::restart();
    rng::seed(seed);
    ProgressInfo::getInstance().gameMode = seed % 2 ? GameMode::Hard : GameMode::Normal;
    GameData::newGameData(classes[seed / 2 % classes.size()]);
    Player::getInstance()->luck += extraLuck[seed % extraLuck.size()];
    nextFloorIndex_ = 0;
}

FloorSurvey::Floor FloorSurvey::enterNext() {
    using Clock = std::chrono::steady_clock;
    using enum LevelLoadStep;
    if (nextFloorIndex_ == floorsInRun) startRun();

    // `startRun` has already moved `nextSeed_` on, so the current run's seed is one less.
    Floor floor{.runSeed = nextSeed_ - 1, .floorIndex = nextFloorIndex_++};
    const GameData& run = *GameData::getInstance();
    // A copy, since entering the level can change the array that `run` refers to.
    const auto dueBefore = run.roomFirstFloor;

    GameRuntime::destroyInstance();
    LevelLoadStep step = Prepare;
    // Each call returns the step to run next. `BuildSprites` ends the loop without being run, so a
    // floor counts as generated before that step.
    while (!isOneOf(step, BuildSprites, Failed)) {
        const bool timed = isInRange(step, FirstGeneration, RetryGeneration);
        if (step == RetryGeneration) ++floor.retries;
        const Clock::time_point start = Clock::now();
        step = GameRuntime::getInstance().enterNewLevel(step, {floor.floorIndex, TileType::StairsUp});
        if (timed) floor.seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    floor.generated = step == BuildSprites;
    seconds_.push_back(floor.seconds);

    // Placing a room puts off the floor on which it is next due.
    for (int type = 0; type < specialRoomTypeCount; ++type)
        roomSeen_[type] |= run.roomFirstFloor[type] != dueBefore[type];
    return floor;
}

std::vector<RoomType> FloorSurvey::missingRoomTypes() const {
    std::vector<RoomType> missing;
    for (int index = 0; index < specialRoomTypeCount; ++index) {
        const RoomType type{index};
        if (!roomSeen_[index] && roomTypeRule(type).firstFloor < floorsInRun) missing.push_back(type);
    }
    return missing;
}

double FloorSurvey::millisecondsAt(double share) const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    std::ranges::sort(sorted);
    // The index is rounded down: of 900 times, a share of 0.99 gives 890.01 and so the 891st
    // smallest.
    return 1000 * sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

bool reportOnFloors(int count, std::uint64_t firstSeed) {
    FloorSurvey survey(firstSeed);
    int failed = 0;
    int unreachable = 0;
    int retries = 0;
    int mostRetries = 0;

    for (int done = 0; done < count; ++done) {
        const FloorSurvey::Floor floor = survey.enterNext();
        retries += floor.retries;
        mostRetries = std::max(mostRetries, floor.retries);

        std::vector<std::string> problems = survey.takeProblems();
        if (!floor.generated) problems.emplace_back("not generated");
        for (const std::string& problem : problems) printFault(floor, problem);
        if (!problems.empty()) ++failed;

        // A floor that was not generated is not searched, as it already counts as failed.
        if (const std::string missed = floor.generated ? findUnreachable() : ""; !missed.empty()) {
            printFault(floor, "cannot reach " + missed);
            ++unreachable;
        }
    }

    const std::vector<RoomType> missing = survey.missingRoomTypes();
    std::printf("room types never placed:%s", missing.empty() ? " none" : "");
    for (const RoomType type : missing) std::printf(" %d", toInt(type));
    std::printf("\ngeneration: median %.2f ms, 99th percentile %.2f ms, most retries for one floor %d\n",
                survey.millisecondsAt(0.5), survey.millisecondsAt(0.99), mostRetries);
    std::printf("floors %d failed %d unreachable %d retries %d\n", count, failed, unreachable, retries);
    // Below 600 floors, which is 20 full runs, a missing room type is printed but does not fail
    // the survey.
    return failed == 0 && unreachable == 0 && (missing.empty() || count < floorsToSeeEveryRoom);
}

}  // namespace vorthane
