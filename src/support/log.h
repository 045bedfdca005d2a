#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

/// Switches the developer's messages (`logDebug`, `logDiagnostic`) on or off. They start off.
void setVerboseLog(bool verbose);

/// A printf-style line for the platform's debug log. The player never sees it.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// A printf-style line of trace for standard output.
[[gnu::format(printf, 1, 2)]] void logDiagnostic(const char* format, ...);

/// Something is wrong but the game can go on: a missing asset, a failed write. Goes to standard error, unless a
/// `ProblemRecorder` is listening.
void reportProblem(std::string_view problem);

/// Reports an index outside a fixed table. The caller skips the access.
void printIndexOutOfBounds(int size, int index);

/// Whether `index` lies in a table of `size` rows; prints the bounds line when it does not.
bool checkIndex(int size, int index);

/// Ends the program with a message and a non-zero status.
[[noreturn]] void fatal(std::string_view reason);

/// Collects the reported problems and bounds lines for as long as it lives, so that tests and tools can fail on them.
/// Recorders nest: the newest one hears.
class ProblemRecorder {
public:
    ProblemRecorder();
    ~ProblemRecorder();
    ProblemRecorder(const ProblemRecorder&) = delete;
    ProblemRecorder& operator=(const ProblemRecorder&) = delete;

    /// The problems since the last call.
    std::vector<std::string> take();

private:
    std::vector<std::string> problems_;
    std::vector<std::string>* outer_;
};

}  // namespace vorthane
