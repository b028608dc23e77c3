/*
 * Builds the orders and spawn boxes of a day from fixed tables. The constructor fills `items` with
 * one entry per line and level and sorts copies of them into `tierList` by difficulty.
 * `GetCurrentDayInfo` then spends a difficulty budget order by order: it picks a highest tier,
 * splits it into tiers, draws one item for each and prices the result. Items, tiers and
 * percentages come from the creator's own `rand`, customers from the shared random source.
 */
#include "gameplay/day/order_creator.h"

#include <fmt/core.h>

#include <cmath>
#include <span>

#include "platform/core/random.h"

namespace Vorne::Client {

namespace {

constexpr int kBoxes = 3, kLinesPerBox = 3, kLines = kBoxes * kLinesPerBox;
constexpr int kLowestOrderedLevel = 3, kOrderedLevels = 3;
constexpr int kCustomers = 6;
// `kRewardPercentages` needs a row for each item count up to this one.
constexpr size_t kMostItemsInOrder = 4;
// Tested with `<=` from 0, so a tier gets six draws in all.
constexpr int kRedrawsWithinTier = 5;

// The highest tier of each order of a day.
constexpr int OrderDifficultyFlow[] = {0, 1, 2, 1, 2, 3, 2, 3, 4, 4};

// By line (A1, A2, ... C3), then by level (3, 4, 5).
constexpr int itemDifficulties[kLines][kOrderedLevels] = {{8, 15, 30}, {14, 27, 54}, {27, 54, 107},
                                                          {7, 14, 27}, {16, 32, 64}, {27, 54, 107},
                                                          {6, 12, 23}, {20, 40, 80}, {40, 80, 160}};
constexpr int itemRewards[kLines][kOrderedLevels] = {{2, 3, 8},  {3, 5, 9},   {4, 5, 11},
                                                     {5, 7, 9},  {6, 8, 10},  {7, 10, 12},
                                                     {8, 9, 10}, {9, 10, 12}, {10, 13, 15}};
// From this day on a line drops from its box, and may be ordered.
constexpr int itemUnlockDays[kLines] = {1, 2, 8, 4, 14, 28, 22, 40, 51};

// The lowest difficulty of tiers 1 to 4.
constexpr int kTierThresholds[] = {14, 26, 50, 100};

// By the number of items in the order: the low, the middle and the high percentage.
constexpr int kRewardPercentages[][3] = {
    {100, 100, 100}, {80, 100, 120}, {78, 98, 122}, {75, 95, 125}, {70, 92, 128}};

// By box, then by the number of open lines.
constexpr int kSpawnWeights[kBoxes][kLinesPerBox][kLinesPerBox] = {
    {{100}, {60, 40}, {50, 30, 20}}, {{100}, {60, 40}, {50, 25, 25}}, {{100}, {65, 35}, {60, 20, 20}}};

std::string ItemId(int box, int line, int level) {
  return fmt::format("R2{}{}L{}", char('A' + box), line, level);
}

// A nearly spent budget lowers the order's tier, so that a day does not end on a huge overshoot.
int HighestTier(int flow, int budgetLeft) {
  // Flows 0 to 4 give 0, 5.3, 10.7, 21.3 and 42.7. With 40 left, flow 4 drops to tier 3; flow 0
  // never drops, as the caller stops at a spent budget.
  const float typicalDifficulty = float(int(std::pow(2.f, float(flow - 1)))) * 8 / 1.5f;
  return typicalDifficulty > float(budgetLeft) ? flow - 1 : flow;
}

// Redraws until the customer differs from the previous order's, so it only ends with at least two
// customers.
int DrawCustomer(const std::vector<Order>& earlier) {
  for (;;) {
    const int customer = Random::Get().Range(0, kCustomers);
    if (earlier.empty() || customer != earlier.back().customerImage) return customer;
  }
}

}  // namespace

// The tiers are copied from `items`, so the items must be filled first.
OrderCreator::OrderCreator() : rand(Random::Get().Next()) {
  SetItemsAttributes();
  SetItemsTier();
}

void OrderCreator::SetItemsAttributes() {
  for (int row = 0; row < kLines; ++row) {
    const int box = row / kLinesPerBox, line = row % kLinesPerBox + 1;
    for (int column = 0; column < kOrderedLevels; ++column) {
      const int level = kLowestOrderedLevel + column;
      items.push_back({.id = ItemId(box, line, level),
                       .spawner = box,
                       .spawnerID = kSpawnerNames[box],
                       .line = line,
                       .level = level,
                       .difficulty = itemDifficulties[row][column],
                       .reward = itemRewards[row][column],
                       .unlockDay = itemUnlockDays[row]});
    }
  }
}

// The tier is the number of thresholds reached: difficulty 27 passes 14 and 26, which makes tier
// 2.
void OrderCreator::SetItemsTier() {
  for (const Item& item : items) {
    int tier = 0;
    for (const int threshold : kTierThresholds) tier += item.difficulty >= threshold;
    tierList[tier].push_back(item);
  }
}

DayRef OrderCreator::GetCurrentDayInfo(int day) {
  // No line is open before day 1, so `DrawItem` would never find an item.
  if (day < 1) throw ArgumentException(fmt::format("Nothing can be ordered on day {}.", day));

  auto info = std::make_shared<Day>(day);
  info->id = FreshUuid();
  int budgetLeft = CalculateDayDifficultyLimit(day);
  for (const int flow : OrderDifficultyFlow) {
    // Checked between orders only, so the last order may overshoot. On day 1, with no splits and
    // draws that stay in their tier, 24 falls to 16, 1 and -14, which makes three orders.
    if (budgetLeft <= 0) break;
    std::vector<Item> wanted;
    for (const int tier : FindTiersToChooseFrom(HighestTier(flow, budgetLeft))) {
      wanted.push_back(DrawItem(tier, day));
      budgetLeft -= wanted.back().difficulty;
    }
    Order order(std::move(wanted));
    CalculateOrderReward(order);
    // Drawn before the order is added, while the last entry is still the previous order.
    order.customerImage = DrawCustomer(info->orders);
    info->orders.push_back(std::move(order));
  }
  CalculateDayItemsProbability(*info);
  return info;
}

// Once the tier's draws have all hit locked lines, draws from every item. Before day 8, for one,
// no tier 4 item is open. The loop ends because line A1 is open from day 1.
const Item& OrderCreator::DrawItem(int tier, int day) {
  for (int redraws = 0;; ++redraws) {
    const std::vector<Item>& pool = redraws <= kRedrawsWithinTier ? tierList[tier] : items;
    const Item& item = pool[rand.Range(0, int(pool.size()))];
    if (item.unlockDay <= day) return item;
  }
}

int OrderCreator::CalculateDayDifficultyLimit(int day) {
  if (day <= 1) return 24;
  if (day == 2) return 66;
  if (day == 3) return 120;
  // Day 4 gives 150; from day 59 on the limit stays at 975.
  return 15 * std::min(day, 59) + 90;
}

std::vector<int> OrderCreator::FindTiersToChooseFrom(int maxItemTierForInOrder) {
  std::vector<int> tiers;
  int tier = std::max(maxItemTierForInOrder, 0);
  while (tiers.size() < kMostItemsInOrder) {
    // Each split steps one tier down and asks for another item. From tier 2, no split gives {2},
    // one gives {1, 1} and two give {1, 0, 0}, since tier 0 cannot split.
    const bool splits = tier > 0 && rand.Chance(0.25);
    tiers.push_back(splits ? --tier : tier);
    if (!splits) break;
  }
  return tiers;
}

void OrderCreator::CalculateOrderReward(Order& order) {
  const int roll = rand.Range(0, 100);
  // Rolls 0 to 14 take the low percentage, 15 to 74 the middle and the rest the high. Two items
  // worth 10 together pay 8, 10 or 13, as fractions round up.
  const int percentage = kRewardPercentages[order.items.size()][roll < 15 ? 0 : roll < 75 ? 1 : 2];
  order.TotalRewards = int(std::ceil(float(percentage) / 100 * float(order.GetTotalRewards())));
}

Day& OrderCreator::CalculateDayItemsProbability(Day& currentDayData) {
  for (int box = 0; box < kBoxes; ++box) {
    int openLines = 0;
    // Counting is enough because unlock days rise within each box, so the open lines are the first
    // ones. On day 5 box A has two, weighted 60 and 40, box B one, and box C none.
    for (const int unlockDay : std::span(itemUnlockDays).subspan(box * kLinesPerBox, kLinesPerBox))
      openLines += currentDayData.dayNumber >= unlockDay;

    SpawnerBoxData data{.name = kSpawnerNames[box], .isAvailable = openLines > 0};
    for (int line = 0; line < openLines; ++line)
      data.probabilities.emplace_back(ItemId(box, line + 1, 1), kSpawnWeights[box][openLines - 1][line]);
    currentDayData.spawnerBoxDataDic.push_back(std::make_shared<SpawnerBoxData>(std::move(data)));
  }
  return currentDayData;
}

}  // namespace Vorne::Client
