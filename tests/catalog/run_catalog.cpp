/*
 * Has the bot play the catalog's games in worker processes and turns each report into a line.
 * describeCatalogRuns collects the reports in whatever order they come, then walks runCatalogGames
 * and looks up the report of each game, so the lines do not depend on which worker was faster.
 */
#include "catalog/run_catalog.h"

#include <algorithm>
#include <ranges>

#include "bot/report.h"
#include "bot/workers.h"

namespace vorthane {
namespace {

// Indexed by the number of the bot::Outcome, so the names must stand in the order of that enum. A
// value past the last name makes at() throw.
constexpr std::array outcomeNames{"cleared", "died", "left", "stuck", "error"};

std::string keyOf(HeroClassId heroClass, std::uint64_t seed) {
    return std::string(bot::nameOf(heroClass)) + " seed " + std::to_string(seed);
}

/// A remark of the bot's can run over several lines.
std::string oneLine(std::string text) {
    // A line break left in would split the game into two lines when the catalog is read back.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string describe(const bot::RunReport& report) {
    std::string line = keyOf(report.heroClass, report.seed) + ": " +
                       outcomeNames.at(static_cast<std::size_t>(report.outcome)) + " floor " +
                       std::to_string(report.floor) + " level " + std::to_string(report.level) + " turns " +
                       std::to_string(report.turns);
    const std::string remark = oneLine(report.remark.data());
    // For a death the remark is the killer. Otherwise it is a note in brackets, left out when
    // empty.
    if (report.outcome == bot::Outcome::Died) {
        line += " killer " + remark;
    } else if (!remark.empty()) {
        line += " (" + remark + ')';
    }
    return line;
}

}  // namespace

RunCatalog describeCatalogRuns(int jobs) {
    std::vector<bot::Orders> accounts;
    accounts.reserve(runCatalogGames.size());
    for (const RunCatalogGame& game : runCatalogGames) {
        accounts.push_back({.seed = game.seed, .heroClass = game.heroClass, .mode = GameMode::Normal});
    }

    std::vector<bot::RunReport> reports;
    // The reports are searched as soon as this returns, so all of them must have been handed over
    // by then.
    bot::playInWorkers(accounts, jobs, [&reports](const bot::RunReport& report) { reports.push_back(report); });

    // The workers report as they finish; the catalog keeps the order of its games.
    RunCatalog catalog;
    for (const RunCatalogGame& game : runCatalogGames) {
        const auto found = std::ranges::find_if(reports, [&](const bot::RunReport& report) {
            return report.seed == game.seed && report.heroClass == game.heroClass;
        });
        // A game without a report still gets a line, which keeps one line for each game, and
        // counts as a failure.
        if (found == reports.end()) {
            catalog.lines.push_back(keyOf(game.heroClass, game.seed) + ": no report");
            catalog.failures.push_back(catalog.lines.back());
            continue;
        }
        catalog.lines.push_back(describe(*found));
        if (bot::isFailure(*found)) catalog.failures.push_back(catalog.lines.back());
    }
    return catalog;
}

}  // namespace vorthane
