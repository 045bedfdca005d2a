#pragma once

#include "bot/tactics.h"

namespace vorthane::bot {

/// Answers the top window of a run as a sensible player would. What it has no wish for, it closes.
void answerDungeonWindow(Tactics& tactics);

}  // namespace vorthane::bot
