#pragma once

#include <cstdint>

namespace vorthane {

/// A row of the operation table.
enum class OperationId : std::int32_t { None = -1 };

}  // namespace vorthane
