#pragma once

// The record of a play day. The day session, the day loop, the board and the refill popup all change the
// same instance in place, and the next save writes whatever they left there.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorne::Client {

// An item that an order asks for. Its id is "R2" + box letter + line digit + "L" + level digit.
struct Item {
  std::string id = {};
  // The box's index, 0 to 2, and its name.
  int spawner = 0;
  std::string spawnerID = {};
  int line = 0;
  int level = 0;
  int difficulty = 0;
  int reward = 0;
  int unlockDay = 0;

  bool operator==(const Item&) const = default;
};

struct Order {
  Order() = default;
  explicit Order(std::vector<Item> wanted);

  // The sum of the items' base rewards.
  int GetTotalRewards() const;
  void SetItemIds();
  std::string ToString() const;

  std::vector<Item> items;
  // Coins, before the combo multiplier.
  int TotalRewards = 0;
  std::vector<std::string> ItemsIDs;
  // Seconds.
  int comboTime = 0;
  int customerImage = 0;
};

struct SpawnerBoxData {
  // Also the id of the box's consumable in the economy.
  std::string name = {};
  bool isAvailable = false;
  int maxLimit = 0;
  int currentCount = 0;
  // Item ids and their weights, in line order. They add up to 100.
  std::vector<std::pair<std::string, int>> probabilities = {};
};

using SpawnerBoxDataRef = std::shared_ptr<SpawnerBoxData>;

inline constexpr const char* kSpawnerNames[] = {"spawner_A", "spawner_B", "spawner_C"};

struct Day {
  explicit Day(int number = 0) : dayNumber(number) {}

  // Null when the day has no box of that name.
  SpawnerBoxDataRef FindSpawner(const std::string& name) const;
  std::string ToString() const;
  // The key of a payment that the day makes or receives, named by `what`. It names the day by its id, so that
  // no other day, of the same number or not, has it; a day saved before days had ids is named by its number.
  std::string KeyOf(const std::string& what) const;

  int dayNumber;
  std::vector<Order> orders;
  // The number of orders once all are delivered.
  int currentOrderIndex = 0;
  int likesObtained = 0;
  bool isCompleted = false;
  int totalDayReward = 0;
  // Items sold so far, which names each sale's payment.
  int salesMade = 0;
  // Boxes refilled so far, which names the payment of the next refill, so that every tap asking for that
  // refill is the same purchase.
  int refillsMade = 0;
  // Made with the day, and empty in saves from before there were any.
  std::string id = {};
  std::vector<std::string> itemIdsOnScene;
  // Keyed by their names, in the order of kSpawnerNames.
  std::vector<SpawnerBoxDataRef> spawnerBoxDataDic;
};

using DayRef = std::shared_ptr<Day>;

bool IsItemId(const std::string& text);
// The level digit of an item id.
int ItemLevel(const std::string& itemId);
// The id of that level in the same line.
std::string ItemOfLevel(const std::string& itemId, int level);
// The coins that selling an item of that level pays.
constexpr int SalePrice(int level) { return level < 4 ? level - 1 : level; }

}  // namespace Vorne::Client
