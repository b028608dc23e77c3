/*
 * Defines screen names as inline constants, so all includers share one object; the text is what
 * counts as the name, as SETTINGSCREEN stands for "SettingsScreen".
 */
#pragma once

// The screen names that go with screen views.

namespace Vorne::Client::AnalyticConstants {

inline constexpr char INVENTORYSCREEN[] = "InventoryScreen";
inline constexpr char LEADERBOARDSCREEN[] = "LeaderboardScreen";
inline constexpr char MAINSCREEN[] = "MainScreen";
inline constexpr char TOURNAMENTSSCREEN[] = "TournamentsScreen";
inline constexpr char TEAMSSCREEN[] = "TeamsScreen";
inline constexpr char SETTINGSCREEN[] = "SettingsScreen";
inline constexpr char GAMEPLAYSCREEN[] = "GameplayScreen";

}  // namespace Vorne::Client::AnalyticConstants
