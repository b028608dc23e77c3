#pragma once

// Every price and limit of the local backend.

#include <cstdint>
#include <string_view>

namespace Vorne::LocalBackend::Rules {

inline constexpr int64_t kHour = 60 * 60;
inline constexpr int64_t kDay = 24 * kHour;

// The default lifetimes of a session's tokens.
inline constexpr int64_t kTokenSeconds = 7 * kDay;
inline constexpr int64_t kRefreshTokenSeconds = 30 * kDay;

// So much of a currency or a consumable.
struct Amount {
  std::string_view id = {};
  int64_t count = 0;
};

inline constexpr Amount kStartingWallet[] = {{"coins", 100}, {"likes", 0}, {"stars", 0}, {"tickets", 3}};
inline constexpr int64_t kMaxBalance = 1'000'000'000;
// How long the key of a wallet change is remembered. The game drops a write that it kept a day less than
// this.
inline constexpr int64_t kAppliedKeySeconds = 30 * kDay;

// A new player's are full.
struct Consumable {
  std::string_view id, name, category;
  int64_t maxCount;
};

inline constexpr Consumable kConsumables[] = {
    {"spawner_A", "Fish crate", "spawner", 60},
    {"spawner_B", "Drinks cooler", "spawner", 60},
    {"spawner_C", "Bakery basket", "spawner", 60},
};

// Paid for with its `price`, or in the app store when it has a `sku`. It gives its `reward`, or `fills` a
// consumable.
struct StoreItem {
  std::string_view id, name, category;
  Amount price = {};
  std::string_view sku = {};
  Amount reward = {};
  std::string_view fills = {};
};

// clang-format off
inline constexpr StoreItem kStoreItems[] = {
    {"refill_ticket",    "Refill ticket",  "ticket", {"coins", 50},  "", {"tickets", 1}},
    {"refill_spawner_A", "Refill",         "refill", {"tickets", 1}, "", {}, "spawner_A"},
    {"refill_spawner_B", "Refill",         "refill", {"tickets", 1}, "", {}, "spawner_B"},
    {"refill_spawner_C", "Refill",         "refill", {"tickets", 1}, "", {}, "spawner_C"},
    {"coins_1",          "Pocket change",  "coins",  {}, "plovaster.coins.1",       {"coins", 250}},
    {"coins_2",          "Tip jar",        "coins",  {}, "plovaster.coins.2",       {"coins", 800}},
    {"coins_3",          "Busy lunch",     "coins",  {}, "plovaster.coins.3",       {"coins", 1500}},
    {"coins_4",          "Full house",     "coins",  {}, "plovaster.coins.4",       {"coins", 3200}},
    {"coins_5",          "Banquet",        "coins",  {}, "plovaster.coins.5",       {"coins", 7000}},
    {"coins_6",          "Grand opening",  "coins",  {}, "plovaster.coins.6",       {"coins", 20000}},
    {"offer_starter",    "Starter Bundle", "offers", {}, "plovaster.offer.starter", {"coins", 1000}},
    {"offer_chef",       "Chef's Special", "offers", {}, "plovaster.offer.chef",    {"coins", 5000}},
};
// clang-format on

// The rewarded video.
inline constexpr std::string_view kPlacementId = "pv_free_refill";
inline constexpr Amount kPlacementReward = {"tickets", 1};

// A request for help: each gift is one of the currency, and costs the giver nothing.
inline constexpr std::string_view kDonationId = "team_help_tickets";
inline constexpr std::string_view kDonationCurrency = "tickets";
inline constexpr int64_t kDonationMaxCount = 5;
inline constexpr int64_t kDonationGiftsPerTeammate = 1;
inline constexpr int64_t kDonationSeconds = 4 * kHour;

inline constexpr Amount kTeamPrice = {"coins", 100};
inline constexpr int64_t kTeamMaxMembers = 50;

inline constexpr int64_t kMaxScore = 1'000'000'000'000;
inline constexpr int64_t kMaxPageSize = 100;

// Lengths of texts, in bytes.
inline constexpr size_t kMinDeviceIdBytes = 10;
inline constexpr size_t kMinCustomIdBytes = 6;
inline constexpr size_t kMaxIdBytes = 128;
inline constexpr size_t kMaxUsernameBytes = 128;
inline constexpr size_t kMaxTeamNameBytes = 255;
inline constexpr size_t kMaxTextBytes = 16 * 1024;

}  // namespace Vorne::LocalBackend::Rules
