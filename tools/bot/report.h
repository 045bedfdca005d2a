#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "rules/hero/hero_class.h"

namespace vorthane::bot {

enum class Outcome { Cleared, Died, Left, Stuck, Error };

/// The game has misbehaved, as opposed to having come to a halt: the run is reported as an error.
struct GameError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// How one run ended. It holds no pointers, so that a worker can send it through a pipe.
struct RunReport {
    std::uint64_t seed = 0;
    HeroClassId heroClass = HeroClassId::Warrior;
    Outcome outcome = Outcome::Error;
    /// Counted from 1; 0 outside a run.
    int floor = 0;
    int level = 0;
    int turns = 0;
    int gameSeconds = 0;
    /// What killed the hero, or what went wrong.
    std::array<char, 1024> remark{};

    void setRemark(std::string_view text);
};

using ReportSink = std::function<void(const RunReport&)>;

std::string_view nameOf(HeroClassId heroClass);
void printReport(std::ostream& out, const RunReport& report);
/// The floors on which each class died, what killed it most, and the line of totals.
void printSummary(std::ostream& out, const std::vector<RunReport>& reports);
bool isFailure(const RunReport& report);

}  // namespace vorthane::bot
