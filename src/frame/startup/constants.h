#pragma once

#include <string>
namespace Vorne::Roz {
enum class StoreType;
}

// The ids and keys that the whole game shares.

namespace Vorne::Client::Constants {

// Keys on the device. The two tokens are kept in protected storage.
inline constexpr const char* PP_KEY_SETTINGS_PREFIX = "vorne.settings";
inline constexpr const char* PP_KEY_DEVICE_ID = "nakama.DeviceId";
inline constexpr const char* PP_KEY_AUTHTOKEN = "nakama.AuthToken";
inline constexpr const char* PP_KEY_REFRESHTOKEN = "nakama.RefreshToken";
inline constexpr const char* PP_KEY_RATE_APP_RESPONSE = "rateAppResponse";

inline constexpr const char* USER_LEADERBOARD_GLOBAL_ID = "user";
inline constexpr const char* TEAM_LEADERBOARD_GLOBAL_ID = "team";
// Both end in the code of the device's language, which is read once per run.
std::string USER_LEADERBOARD_REGION_ID();
std::string TEAM_LEADERBOARD_REGION_ID();

inline constexpr const char* WALLET_COINS = "coins";
inline constexpr const char* WALLET_LIKES = "likes";
inline constexpr const char* WALLET_STARS = "stars";
inline constexpr const char* WALLET_TICKETS = "tickets";

inline constexpr const char* DONATION_TEAM_HELP_TICKETS = "team_help_tickets";
inline constexpr const char* DIVE_KEY_MINIMUM_BUILD_NUMBER = "min_buildNumber";
inline constexpr const char* STORATE_DAY_PROGRESS_KEY = "dayProgress";

Roz::StoreType GetStoreType();

}  // namespace Vorne::Client::Constants
