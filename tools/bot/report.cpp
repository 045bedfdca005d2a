/*
 * Turns run reports into text: a line for one run, and a summary of deaths by floor for each
 * class, killers and totals. Runs that were left, stuck or failed stay out of the floor figures
 * and reach only the totals. The printers read a remark as a C string, which relies on setRemark
 * keeping it terminated.
 */
#include "bot/report.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "support/enums.h"

namespace vorthane::bot {
namespace {

// Looked up by toIndex of an Outcome, so the order has to follow its enumerators.
constexpr std::array outcomeNames{"cleared", "died", "left", "STUCK", "ERROR"};
constexpr std::size_t killersShown = 8;

/// A cleared run counts as deeper than any death, so that it pulls the median down the dungeon too.
void printClass(std::ostream& out, HeroClassId heroClass, const std::vector<RunReport>& reports) {
    std::vector<int> ends;
    std::map<int, int> deathsByFloor;
    for (const RunReport& report : reports) {
        if (report.heroClass != heroClass || !isOneOf(report.outcome, Outcome::Died, Outcome::Cleared)) continue;
        ends.push_back(report.floor);
        if (report.outcome == Outcome::Died) ++deathsByFloor[report.floor];
    }
    // A class without deaths gets no line, even if it cleared runs. Past this point `ends` holds
    // at least one floor, so the median and the percentage below are well defined.
    if (deathsByFloor.empty()) return;

    std::ranges::sort(ends);
    // An even count takes the upper of the two middle floors: 1, 3, 4, 7 gives ends[2], which is
    // 4. The share on floor 1 is then 1 * 100 / 4 = 25 %, rounded down in general.
    out << nameOf(heroClass) << ": " << ends.size() << " runs, median floor " << ends[ends.size() / 2] << ", "
        << std::ranges::count(ends, 1) * 100 / std::ssize(ends) << " % on the first; deaths by floor";
    for (const auto& [floor, deaths] : deathsByFloor) out << ' ' << floor << ':' << deaths;
    out << '\n';
}

void printKillers(std::ostream& out, const std::vector<RunReport>& reports) {
    std::map<std::string, int> tally;
    for (const RunReport& report : reports) {
        if (report.outcome == Outcome::Died) ++tally[report.remark.data()];
    }
    if (tally.empty()) return;

    std::vector<std::pair<std::string, int>> killers(tally.begin(), tally.end());
    // The map hands the names over in alphabetical order, and the stable sort keeps that order
    // among equal tallies.
    std::ranges::stable_sort(killers, std::greater{}, &std::pair<std::string, int>::second);
    killers.resize(std::min(killers.size(), killersShown));
    out << "killers:";
    for (const auto& [name, kills] : killers) out << ' ' << name << ':' << kills;
    out << '\n';
}

}  // namespace

void RunReport::setRemark(std::string_view text) {
    // Wiping the buffer and copying at most 1023 characters leaves a terminating zero; longer text
    // is cut. The text must not be a view of this same remark, which is gone by then.
    remark = {};
    text.copy(remark.data(), remark.size() - 1);
}

std::string_view nameOf(HeroClassId heroClass) {
    switch (heroClass) {
        case HeroClassId::Thief: return "thief";
        case HeroClassId::Mage: return "mage";
        case HeroClassId::Hunter: return "hunter";
        default: return "warrior";
    }
}

void printReport(std::ostream& out, const RunReport& report) {
    out << "seed " << report.seed << ' ' << nameOf(report.heroClass) << ' ' << outcomeNames[toIndex(report.outcome)]
        << " floor " << report.floor << " level " << report.level << " turns " << report.turns << " minutes "
        << report.gameSeconds / 60 << ' ' << report.remark.data() << std::endl;
}

void printSummary(std::ostream& out, const std::vector<RunReport>& reports) {
    for (const HeroClassId heroClass : heroClasses) printClass(out, heroClass, reports);
    printKillers(out, reports);

    const auto count = [&](Outcome outcome) { return std::ranges::count(reports, outcome, &RunReport::outcome); };
    // Runs that were left count in the first number only, so the other four can add up to less.
    out << "runs " << reports.size() << " cleared " << count(Outcome::Cleared) << " died " << count(Outcome::Died)
        << " stuck " << count(Outcome::Stuck) << " errors " << count(Outcome::Error) << '\n';
}

bool isFailure(const RunReport& report) {
    return isOneOf(report.outcome, Outcome::Stuck, Outcome::Error);
}

}  // namespace vorthane::bot
