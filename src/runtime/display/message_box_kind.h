#pragma once

#include <cstdint>

namespace vorthane {

/// Fixes a message box's layout, its buttons and what they do.
enum class MessageBoxKind : std::int32_t {
    Notice = 0,
    ConfirmFall = 1,
    StructureVideoOffer = 2,
    FreeBoxVideoOffer = 3,
    LeaveRun = 4,
    QuitApplication = 5,
    StartNewGame = 6,
    SwitchAccount = 7,
    OpenBoxAtOnce = 8,
    FatalError = 9,
    NetworkError = 10,
    Coupon = 11,
    AskForReview = 12,
    FatalServerError = 13,
    Decompose = 14,
    BuyMedalBox = 15,
    Spring = 16,
    Resurrection = 17,
    ResurrectionRefused = 18,
    ConfirmArtifactUpgrade = 19,
};

}  // namespace vorthane
