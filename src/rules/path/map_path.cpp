/*
 * Hands a walker the next cell of its path, moving on once the last one is reached; step 0 moves
 * on at once, and without a followed path the walker's own cell is given.
 */
#include "rules/path/map_path.h"

namespace vorthane {

Cell MapPath::readStep(int step) const {
    return step >= 1 && step <= count() ? points[static_cast<std::size_t>(step - 1)] : noCell;
}

void MapPath::readPath(Cell walker) {
    if (status != PathStatus::Following || points.empty()) {
        current = walker;
        return;
    }
    if (currentStep < count() && (currentStep == 0 || walker == current)) ++currentStep;
    current = readStep(currentStep);
    if (currentStep == count() && walker == current) status = PathStatus::Arrived;
}

}  // namespace vorthane
