/*
 * Checks the days that OrderCreator makes against tables kept in the test itself. The first test
 * samples many days and checks bounds that must hold for each of them, the second compares the
 * spawner weights exactly, and the third compares frequencies within a tolerance. Item ids tie the
 * tables to the orders: the two characters at index 2 name the line, A1 in R2A1L3, and ItemLevel
 * gives the level.
 */
#include "gameplay/day/order_creator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace Vorne::Client {

namespace {

// The arrays are indexed by level minus 3, so an A1 item of level 4 has difficulty 15 and reward
// 3.
struct LineFacts {
  int unlockDay;
  // Of levels 3, 4 and 5.
  int difficulty[3], reward[3];
};
const std::map<std::string, LineFacts> kLines = {
    {"A1", {1, {8, 15, 30}, {2, 3, 8}}},      {"A2", {2, {14, 27, 54}, {3, 5, 9}}},
    {"A3", {8, {27, 54, 107}, {4, 5, 11}}},   {"B1", {4, {7, 14, 27}, {5, 7, 9}}},
    {"B2", {14, {16, 32, 64}, {6, 8, 10}}},   {"B3", {28, {27, 54, 107}, {7, 10, 12}}},
    {"C1", {22, {6, 12, 23}, {8, 9, 10}}},    {"C2", {40, {20, 40, 80}, {9, 10, 12}}},
    {"C3", {51, {40, 80, 160}, {10, 13, 15}}}};

class OrderCreatorTest : public ::testing::Test {
 protected:
  Random random{7};
  OrderCreator creator;
};

TEST_F(OrderCreatorTest, KeepsToTheUnlockDaysTheRewardsAndTheBudgetOnEveryDay) {
  constexpr int kPercentages[4][3] = {{80, 100, 120}, {78, 98, 122}, {75, 95, 125}, {70, 92, 128}};
  std::map<std::string, int> firstOrderedOn;
  for (int number = 1; number <= 60; ++number) {
    SCOPED_TRACE(number);
    const int budget = number == 1   ? 24
                       : number == 2 ? 66
                       : number == 3 ? 120
                                     : std::min(15 * number + 90, 975);
    for (int sample = 0; sample < 40; ++sample) {
      const DayRef day = creator.GetCurrentDayInfo(number);
      int spent = 0, lastCustomer = -1;
      for (const Order& order : day->orders) {
        // An order may begin only while some budget is left, but the last one may overshoot it. On
        // day 4 the budget is 15 * 4 + 90 = 150, so 149 spent still admits another order.
        ASSERT_LT(spent, budget);
        const size_t count = order.items.size();
        ASSERT_TRUE(count >= 1 && count <= 4);
        int base = 0;
        for (const Item& item : order.items) {
          const std::string line = item.id.substr(2, 2);
          spent += kLines.at(line).difficulty[ItemLevel(item.id) - 3];
          base += kLines.at(line).reward[ItemLevel(item.id) - 3];
          // The days run upwards and try_emplace keeps the first value, so this holds the earliest
          // day of a line. A line that is never ordered reads as 0 at the end and fails.
          firstOrderedOn.try_emplace(line, number);
          ASSERT_EQ(item.spawnerID, "spawner_" + line.substr(0, 1));
        }
        // One A1 item of level 3 has base 2, which gives 1.6, 2 and 2.4, rounded up to 2, 2 and 3.
        // The set absorbs the duplicate.
        std::set<int> rewards;
        for (const int percentage : kPercentages[count - 1])
          rewards.insert(int(std::ceil(float(percentage) / 100 * float(base))));
        ASSERT_TRUE(rewards.contains(order.TotalRewards)) << order.ToString();
        ASSERT_EQ(order.comboTime, 10 * int(count) + 20);
        ASSERT_TRUE(order.customerImage >= 0 && order.customerImage < 6);
        ASSERT_NE(order.customerImage, std::exchange(lastCustomer, order.customerImage));
      }
      ASSERT_TRUE(day->orders.size() == 10 || (day->orders.size() < 10 && spent >= budget));
    }
  }
  for (const auto& [line, facts] : kLines) EXPECT_EQ(firstOrderedOn[line], facts.unlockDay) << line;
}

TEST_F(OrderCreatorTest, OpensTheBoxesLineByLine) {
  const std::pair<int, const char*> cases[] = {
      {1, "A1:100 | | |"},
      {3, "A1:60 A2:40 | | |"},
      {4, "A1:60 A2:40 | B1:100 | |"},
      {21, "A1:50 A2:30 A3:20 | B1:60 B2:40 | |"},
      {22, "A1:50 A2:30 A3:20 | B1:60 B2:40 | C1:100 |"},
      {50, "A1:50 A2:30 A3:20 | B1:50 B2:25 B3:25 | C1:65 C2:35 |"},
      {500, "A1:50 A2:30 A3:20 | B1:50 B2:25 B3:25 | C1:60 C2:20 C3:20 |"}};
  for (const auto& [number, expected] : cases) {
    const DayRef day = creator.GetCurrentDayInfo(number);
    std::string weights;
    for (const auto& box : day->spawnerBoxDataDic) {
      for (const auto& [id, weight] : box->probabilities) {
        EXPECT_EQ(ItemLevel(id), 1);
        weights += id.substr(2, 2) + ":" + std::to_string(weight) + " ";
      }
      weights += "| ";
      EXPECT_EQ(box->isAvailable, !box->probabilities.empty());
    }
    EXPECT_EQ(weights, std::string(expected) + " ") << "day " << number;
  }
  EXPECT_THROW(creator.GetCurrentDayInfo(0), ArgumentException);
}

TEST_F(OrderCreatorTest, SplitsOneOrderInFourAndPaysTheMiddleRewardMostOften) {
  constexpr int kDraws = 8000;
  std::map<std::vector<int>, double> splits;
  std::map<int, double> rewards;
  // The same order is paid again on each draw, so its reward must come from its items and not from
  // the previous total.
  Order order({{.reward = 10}});
  for (int draw = 0; draw < kDraws; ++draw) {
    splits[creator.FindTiersToChooseFrom(2)] += 1.0 / kDraws;
    creator.CalculateOrderReward(order);
    rewards[order.TotalRewards] += 1.0 / kDraws;
  }
  // The shares fit a chance of 1/4 that a tier splits into two of the next lower one: 0.25 * 0.75
  // = 0.1875 for a single split and 0.25 * 0.25 = 0.0625 for two.
  EXPECT_NEAR(splits[{2}], 0.75, 0.02);
  EXPECT_NEAR((splits[{1, 1}]), 0.1875, 0.02);
  EXPECT_NEAR((splits[{1, 0, 0}]), 0.0625, 0.02);
  EXPECT_NEAR(rewards[8], 0.15, 0.02);
  EXPECT_NEAR(rewards[10], 0.6, 0.02);
  EXPECT_NEAR(rewards[12], 0.25, 0.02);
}

}  // namespace

}  // namespace Vorne::Client
