#pragma once

/// The engine events, all without data, by which screens hear how their request to the server went.
namespace vorthane::ReplyEvent {

inline constexpr const char* boxOpened = "___box_open___";
inline constexpr const char* boxRewarded = "___box_reward___";
inline constexpr const char* instantCraftAccepted = "__evt_i_c_r__";
inline constexpr const char* connectionFailed = "__connection_fail";

}  // namespace vorthane::ReplyEvent
