/*
 * Builds orders, finds a day's boxes, and takes item ids apart by character position. The id
 * helpers rely on the six-character form that IsItemId tests.
 */
#include "gameplay/day/day.h"

#include <fmt/core.h>

namespace Vorne::Client {

// The size is read from items, which is initialized first, as wanted has been moved from by then.
// Three items give 10 * 3 + 20 = 50 seconds.
Order::Order(std::vector<Item> wanted) : items(std::move(wanted)), comboTime(10 * int(items.size()) + 20) {
  SetItemIds();
}

int Order::GetTotalRewards() const {
  int sum = 0;
  for (const Item& item : items) sum += item.reward;
  return sum;
}

void Order::SetItemIds() {
  ItemsIDs.clear();
  for (const Item& item : items) ItemsIDs.push_back(item.id);
}

std::string Order::ToString() const {
  std::string text = "Order List:";
  for (const Item& item : items) text += "itemId:" + item.id + ",";
  return text;
}

// The result shares the day's own box, so changes made through it are changes to the day.
SpawnerBoxDataRef Day::FindSpawner(const std::string& name) const {
  for (const auto& box : spawnerBoxDataDic)
    if (box->name == name) return box;
  return nullptr;
}

std::string Day::ToString() const { return fmt::format("Day:{}\nOrderCount:{}\n", dayNumber, orders.size()); }

std::string Day::KeyOf(const std::string& what) const {
  return fmt::format("day-{}-{}", id.empty() ? std::to_string(dayNumber) : id, what);
}

bool IsItemId(const std::string& text) {
  constexpr std::string_view kFirst = "R2A1L1", kLast = "R2C3L5";
  if (text.size() != kFirst.size()) return false;
  // Each position has its own range: R2B3L4 passes, while R2D1L1 fails at its third character, as
  // D lies beyond C.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] < kFirst[i] || text[i] > kLast[i]) return false;
  return true;
}

int ItemLevel(const std::string& itemId) { return itemId.at(5) - '0'; }

std::string ItemOfLevel(const std::string& itemId, int level) {
  return itemId.substr(0, 5) + std::to_string(level);
}

}  // namespace Vorne::Client
