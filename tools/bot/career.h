#pragma once

#include <functional>

#include "bot/orders.h"
#include "bot/report.h"

namespace vorthane::bot {

/// Launches the game as a new player and plays until the orders are carried out, or something goes wrong. Each run is
/// reported as it ends, and so is a failure. `heartbeat` is called before every decision.
void playAccount(const Orders& orders, const ReportSink& sink, const std::function<void()>& heartbeat);

}  // namespace vorthane::bot
