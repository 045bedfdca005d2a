/*
 * Sends problem text to the newest live `ProblemRecorder`, or to the terminal when none is live;
 * developer messages bypass the recorders and depend on one atomic switch. A recorder makes itself
 * the target when built and puts the previous one back when destroyed, so recorders must go in the
 * reverse order of their making. One mutex guards the target and the lists behind it.
 */
#include "support/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace vorthane {
namespace {

constexpr const char* debugTag = "JNI KETRAL";

std::atomic<bool> verboseLog = false;

// The server and the receive thread report too.
std::mutex recorderMutex;
std::vector<std::string>* recordedProblems = nullptr;

// The format decides whether a newline is added, not the expanded text: "%s" with an argument that
// ends in a newline leaves an empty line.
void printLine(std::FILE* stream, const char* format, std::va_list arguments) {
    std::vfprintf(stream, format, arguments);
    if (!std::string_view(format).ends_with('\n')) std::fputc('\n', stream);
}

// Test and append share one lock, so a recorder cannot go away between them. False tells the
// caller to print the text itself.
bool record(std::string_view problem) {
    const std::scoped_lock lock(recorderMutex);
    if (recordedProblems) recordedProblems->emplace_back(problem);
    return recordedProblems != nullptr;
}

void printError(std::string_view message) {
    std::fprintf(stderr, "vorthane: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

void logDebug(const char* format, ...) {
    if (!verboseLog) return;
    std::fprintf(stderr, "%s: ", debugTag);
    std::va_list arguments;
    va_start(arguments, format);
    printLine(stderr, format, arguments);
    va_end(arguments);
}

void logDiagnostic(const char* format, ...) {
    if (!verboseLog) return;
    std::va_list arguments;
    va_start(arguments, format);
    printLine(stdout, format, arguments);
    va_end(arguments);
}

void reportProblem(std::string_view problem) {
    if (!record(problem)) printError(problem);
}

void printIndexOutOfBounds(int size, int index) {
    const std::string line = "array index out of bounds   " + std::to_string(size) + " " + std::to_string(index);
    if (!record(line)) std::puts(line.c_str());
}

bool checkIndex(int size, int index) {
    if (index >= 0 && index < size) return true;
    printIndexOutOfBounds(size, index);
    return false;
}

void fatal(std::string_view reason) {
    printError(reason);
    // `_Exit` need not flush open streams, so buffered output is pushed out first.
    std::fflush(nullptr);
    // No destructor runs: whatever went wrong must not reach the save files.
    std::_Exit(EXIT_FAILURE);
}

ProblemRecorder::ProblemRecorder() {
    const std::scoped_lock lock(recorderMutex);
    outer_ = std::exchange(recordedProblems, &problems_);
}

ProblemRecorder::~ProblemRecorder() {
    const std::scoped_lock lock(recorderMutex);
    recordedProblems = outer_;
}

std::vector<std::string> ProblemRecorder::take() {
    const std::scoped_lock lock(recorderMutex);
    return std::exchange(problems_, {});
}

}  // namespace vorthane
