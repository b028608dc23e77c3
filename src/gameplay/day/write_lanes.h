#pragma once

// The lanes of the player's pending writes. Each lane's writes land in order; the lanes do not wait for each
// other, so a score that cannot be written holds up no coins.
namespace Vorne::Client::WriteLanes {

// Grants and uses of the boxes.
inline constexpr const char* kEconomy = "economy";
inline constexpr const char* kDaySave = "day-save";
inline constexpr const char* kScore = "score";

}  // namespace Vorne::Client::WriteLanes
