// vorthane-bot: plays the real game without a window, to find what breaks and how deep a sensible player gets.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "bot/career.h"
#include "bot/garble.h"
#include "bot/kills.h"
#include "bot/workers.h"

namespace vorthane::bot {
namespace {

/// Short lives keep a failure quick to replay.
constexpr int touchesPerAccount = 2000;

// What the command line asked for. `orders` is the pattern that dealAccounts copies for each
// account, overwriting the seed, the hero's class, the mode and either the runs or the touches,
// while the other fields there pass through as given.
struct Request {
    /// The totals, and what all accounts have in common.
    Orders orders;
    // A name as `nameOf` spells it. While it matches no class, classOf lets the seed decide.
    std::string heroClass;
    int runsPerAccount = 1;
    int jobs = 1;
    bool hard = false;
    bool inProcess = false;
    /// The harnesses of damage and sudden death, which play no careers.
    int kills = 0;
    int damagedFiles = 0;
    int damagedPackets = 0;
    int onlyCase = -1;
};

// Binds each option to a field of `request`, which CLI11 fills in later, during the parse, so
// `request` has to outlive `app`'s use. The option pointers are kept where another option must
// exclude them.
void addOptions(CLI::App& app, Request& request) {
    std::vector<std::string> classNames;
    classNames.reserve(heroClasses.size());
    // The names come from `nameOf`, which classOf searches with too, so a name that passes the
    // check below is sure to be found there.
    for (const HeroClassId heroClass : heroClasses) classNames.emplace_back(nameOf(heroClass));

    Orders& orders = request.orders;
    app.add_option("--seed", orders.seed, "The first account's seed; each further account takes the next (1)");
    CLI::Option* runs = app.add_option("--runs", orders.runs, "How many runs to play (1)")->check(CLI::PositiveNumber);
    CLI::Option* runsPerAccount =
        app.add_option("--runs-per-account", request.runsPerAccount, "Runs before a new account is made (1)")
            ->check(CLI::PositiveNumber);
    app.add_option("--class", request.heroClass, "The hero; otherwise the seed decides")
        ->check(CLI::IsMember(classNames));
    app.add_flag("--hard", request.hard, "Play in hard mode");
    CLI::Option* floors =
        app.add_option("--floors", orders.floors, "Leave each run after this many floors")->check(CLI::PositiveNumber);
    app.add_flag("--sturdy", orders.sturdy, "Keep the hero alive, and strong enough to reach the ending");
    CLI::Option* monkey =
        app.add_option("--monkey", orders.monkeyTouches, "Play until this many random touches and back keys are made")
            ->check(CLI::PositiveNumber);
    CLI::Option* warmUp =
        app.add_option(
               "--warm-up", orders.warmUpRuns,
               "Runs that each account plays first, unreported but for failures, to level its runes and recipes")
            ->check(CLI::NonNegativeNumber)
            ->excludes(monkey);
    app.add_option("--screenshots", orders.screenshotFolder, "Save a picture of each screen and depth here")
        ->type_name("DIR");
    app.add_option("--jobs", request.jobs, "How many accounts play at once (1)")->check(CLI::PositiveNumber);
    app.add_flag("--in-process", request.inProcess, "Start no workers, for a debugger's sake");
    app.add_flag("--verbose", orders.verbose, "Print every decision");
    app.add_option("--kills", request.kills, "Kill a run this many times at seeded instants, and take it up again")
        ->check(CLI::PositiveNumber);
    app.add_option("--damaged-files", request.damagedFiles, "Load this many damaged copies of a run's files")
        ->check(CLI::PositiveNumber);
    app.add_option("--damaged-packets", request.damagedPackets, "Send this many damaged packets each way")
        ->check(CLI::PositiveNumber);
    app.add_option("--case", request.onlyCase, "With --damaged-files or --damaged-packets, only this case");
    // The options excluded here would ask for more runs or accounts, for random touches, or for an
    // end by floors. Without them dealAccounts works from the default count of runs. CLI11 applies
    // an exclusion in both directions, so the order on the command line does not matter.
    app.add_option("--leave-run", orders.leaveRunIn,
                   "Play one new account in this empty folder, and leave its run there once an enemy stands beside "
                   "the hero, for the game to take up")
        ->type_name("DIR")
        ->excludes(runs)
        ->excludes(runsPerAccount)
        ->excludes(monkey)
        ->excludes(floors)
        ->excludes(warmUp);
}

/// The game's own folders cannot hold two accounts.
void prepareFolderToLeave(const std::string& folder) {
    // An existing folder is no error here, so the test for emptiness has to follow. The exception
    // ends in main, which prints it and exits with failure before an account is played.
    std::filesystem::create_directories(folder);
    if (!std::filesystem::is_empty(folder)) throw std::runtime_error(folder + " already holds files");
}

/// A run left for the game is a success only when it was left beside a foe.
bool wasLeftBesideFoe(const std::vector<RunReport>& reports) {
    return std::ranges::any_of(reports, [](const RunReport& report) { return report.outcome == Outcome::Left; });
}

/// Answers whether a harness was asked for, and leaves its verdict in `status`.
bool runHarness(const Request& request, int& status) {
    const auto orders = [&](int count) {
        return DamageOrders{
            .seed = request.orders.seed, .count = count, .jobs = request.jobs, .onlyCase = request.onlyCase};
    };
    bool passed = true;
    // The harness stands to the left of `&& passed`, so it runs even when an earlier one has found
    // a fault. Turned round, the first failure would skip those that follow.
    if (request.kills > 0) passed = killRuns(orders(request.kills), std::cout) && passed;
    if (request.damagedFiles > 0) passed = damageSaveFiles(orders(request.damagedFiles), std::cout) && passed;
    if (request.damagedPackets > 0) passed = garblePackets(orders(request.damagedPackets), std::cout) && passed;
    // With no harness asked for this is success, but play reads `status` only when the answer is
    // true.
    status = passed ? EXIT_SUCCESS : EXIT_FAILURE;
    return request.kills > 0 || request.damagedFiles > 0 || request.damagedPackets > 0;
}

// Seeds count from 1: seed 1 takes the first class, seed 2 the second, and after the last the
// classes begin again. The seed is unsigned, so 0 wraps round to a huge number, and the remainder
// is still a valid index.
HeroClassId classOf(const Request& request, std::uint64_t seed) {
    const auto named = std::ranges::find(heroClasses, request.heroClass, nameOf);
    return named != heroClasses.end() ? *named : heroClasses[(seed - 1) % heroClasses.size()];
}

// Splits the total into accounts of at most `share`, the last taking what is left. Five runs at
// two per account give 2, 2 and 1; 4500 monkey touches give 2000, 2000 and 500, whatever
// --runs-per-account says.
std::vector<Orders> dealAccounts(const Request& request) {
    const bool isMonkey = request.orders.monkeyTouches > 0;
    const int share = isMonkey ? touchesPerAccount : request.runsPerAccount;
    std::vector<Orders> accounts;
    for (int left = isMonkey ? request.orders.monkeyTouches : request.orders.runs; left > 0; left -= share) {
        Orders orders = request.orders;
        // The size before the push is this account's index, so seeds rise by one from the first.
        // It has to come before classOf, which may derive the class from the seed.
        orders.seed += accounts.size();
        orders.heroClass = classOf(request, orders.seed);
        orders.mode = request.hard ? GameMode::Hard : GameMode::Normal;
        (isMonkey ? orders.monkeyTouches : orders.runs) = std::min(left, share);
        accounts.push_back(orders);
    }
    return accounts;
}

int play(const Request& request) {
    // A harness replaces the careers: once one has run, its verdict is the exit status and the
    // folders below are not touched.
    if (int status = EXIT_SUCCESS; runHarness(request, status)) return status;
    if (!request.orders.screenshotFolder.empty()) std::filesystem::create_directories(request.orders.screenshotFolder);
    if (!request.orders.leaveRunIn.empty()) prepareFolderToLeave(request.orders.leaveRunIn);

    std::vector<RunReport> reports;
    // Prints each report as it arrives and keeps a copy, since the summary and the exit status
    // need them all.
    const ReportSink record = [&reports](const RunReport& report) {
        printReport(std::cout, report);
        reports.push_back(report);
    };
    const std::vector<Orders> accounts = dealAccounts(request);
    // Here the accounts play one after another, and --jobs has no effect.
    if (request.inProcess) {
        for (const Orders& orders : accounts) playAccount(orders, record, [] {});
    } else {
        playInWorkers(accounts, request.jobs, record);
    }
    printSummary(std::cout, reports);
    // A run that was not left beside a foe fails the command even if no report counts as a
    // failure. One that was left still has to pass the check below.
    if (!request.orders.leaveRunIn.empty() && !wasLeftBesideFoe(reports)) {
        std::cout << "no enemy came beside the hero\n";
        return EXIT_FAILURE;
    }
    return std::ranges::any_of(reports, isFailure) ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace vorthane::bot

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Vorthane from the title screen by touch, and fails on whatever goes wrong.",
                     "vorthane-bot");
        vorthane::bot::Request request;
        vorthane::bot::addOptions(app, request);
        // The macro catches parse errors itself and returns CLI11's exit code from main, as it
        // does after --help. The handler below is for what play throws, such as a folder that is
        // already in use.
        CLI11_PARSE(app, argc, argv);
        return vorthane::bot::play(request);
    } catch (const std::exception& error) {
        std::cerr << "vorthane-bot: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
