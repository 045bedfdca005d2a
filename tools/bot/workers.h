#pragma once

#include <span>

#include "bot/orders.h"
#include "bot/report.h"

namespace vorthane::bot {

/// Plays each account in a process of its own, `jobs` at a time, and passes the reports on as they come. A process
/// that crashes, or never finishes a frame, is reported under its seed. The caller must have started no thread.
void playInWorkers(std::span<const Orders> accounts, int jobs, const ReportSink& sink);

}  // namespace vorthane::bot
