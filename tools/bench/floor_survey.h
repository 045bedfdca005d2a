#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/save_folder.h"
#include "runtime/generator/room_type.h"

namespace vorthane {

/// Generates floors one after another as play would: whole runs from the top down, through the real floor entry.
/// The runs take turns at the modes and the classes, and their heroes range from unlucky to very lucky.
class FloorSurvey {
public:
    struct Floor {
        /// The same seed for the first run gives this floor again.
        std::uint64_t runSeed = 0;
        int floorIndex = 0;
        bool generated = false;
        int retries = 0;
        /// In the generator's steps, retries included.
        double seconds = 0;
    };

    explicit FloorSurvey(std::uint64_t firstSeed) : nextSeed_(firstSeed) {}

    /// Enters the next floor and leaves it in the rules engine.
    Floor enterNext();

    /// The room types that a run can have but none has had so far.
    std::vector<RoomType> missingRoomTypes() const;
    /// A share of the floors, from 0 to 1, took at most this long.
    double millisecondsAt(double share) const;
    /// What the game has reported since the last call.
    std::vector<std::string> takeProblems() { return folder_.problems.take(); }

private:
    static constexpr int floorsInRun = 30;

    void startRun();

    SaveFolder folder_;
    std::uint64_t nextSeed_;
    int nextFloorIndex_ = floorsInRun;
    std::array<bool, specialRoomTypeCount> roomSeen_{};
    std::vector<double> seconds_;
};

/// Surveys that many floors and prints the findings. False when a floor is faulty.
bool reportOnFloors(int count, std::uint64_t firstSeed);

}  // namespace vorthane
