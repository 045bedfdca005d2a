/*
 * Forks a child for each account and collects its reports over a pipe as raw bytes. The parent
 * polls the pipes, hands whole reports to the sink, and takes a failed read as the sign that the
 * child has ended. The child's exit status then decides whether one more report, of a failure, is
 * due.
 */
#include "bot/workers.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/career.h"
#include "support/log.h"

namespace vorthane::bot {
namespace {

// POSIX keeps writes of up to PIPE_BUF bytes undivided, so a single read can expect a whole
// report.
static_assert(sizeof(RunReport) <= PIPE_BUF, "a report has to go through the pipe in one piece");

/// Of real time, for one decision.
constexpr unsigned hangSeconds = 120;

struct Worker {
    // Points into the caller's accounts, which must outlive the worker.
    const Orders* orders;
    pid_t process;
    int reports;
};

[[noreturn]] void work(const Orders& orders, int reports) {
    const auto send = [reports](const RunReport& report) {
        if (write(reports, &report, sizeof report) != sizeof report) fatal("cannot send a report");
    };
    // Each call of the callback restarts the countdown. If it runs out, SIGALRM ends the process,
    // and `bury` reports the run as stuck.
    alarm(hangSeconds);
    playAccount(orders, send, [] { alarm(hangSeconds); });
    // Not `_exit`: the leak checker runs with the exit handlers.
    std::exit(EXIT_SUCCESS);
}

Worker start(const Orders& orders) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) fatal("cannot make a pipe");
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) fatal("cannot start a worker");
    if (process == 0) work(orders, ends[1]);
    // While the parent held this end open, the pipe would never signal that the child is gone.
    close(ends[1]);
    return {.orders = &orders, .process = process, .reports = ends[0]};
}

void bury(const Worker& worker, const ReportSink& sink) {
    int status = 0;
    close(worker.reports);
    waitpid(worker.process, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return;

    RunReport report{.seed = worker.orders->seed, .heroClass = worker.orders->heroClass, .outcome = Outcome::Error};
    if (WIFEXITED(status)) {
        report.setRemark("exit status " + std::to_string(WEXITSTATUS(status)));
    } else if (WTERMSIG(status) == SIGALRM) {
        report.outcome = Outcome::Stuck;
        report.setRemark("a frame never ended");
    } else {
        report.setRemark(std::string("crash: ") + strsignal(WTERMSIG(status)));
    }
    sink(report);
}

/// Waits for news from any worker, and forgets those that have ended.
void hear(std::vector<Worker>& workers, const ReportSink& sink) {
    std::vector<pollfd> pipes;
    pipes.reserve(workers.size());
    for (const Worker& worker : workers) pipes.push_back({.fd = worker.reports, .events = POLLIN, .revents = 0});
    if (poll(pipes.data(), pipes.size(), -1) < 0) return;

    // Going backwards, an erase moves only workers already handled, so the remaining indices still
    // match `pipes`.
    for (auto index = std::ssize(workers) - 1; index >= 0; --index) {
        if (pipes[index].revents == 0) continue;
        // Reports left in the pipe by a finished child are read first, one per call; only then
        // does the read come up short.
        if (RunReport report; read(workers[index].reports, &report, sizeof report) == sizeof report) {
            sink(report);
        } else {
            bury(workers[index], sink);
            workers.erase(workers.begin() + index);
        }
    }
}

}  // namespace

void playInWorkers(std::span<const Orders> accounts, int jobs, const ReportSink& sink) {
    std::vector<Worker> workers;
    for (const Orders& orders : accounts) {
        while (std::ssize(workers) >= jobs) hear(workers, sink);
        workers.push_back(start(orders));
    }
    while (!workers.empty()) hear(workers, sink);
}

}  // namespace vorthane::bot
