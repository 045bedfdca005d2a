#pragma once

namespace vorthane {

/// Saves what is modified and drops every singleton of the core, so that the next use starts from the save folder
/// as a new process would.
void shutDownCore();

}  // namespace vorthane
