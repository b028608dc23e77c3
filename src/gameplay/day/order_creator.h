#pragma once

#include <array>

#include "gameplay/day/day.h"
#include "platform/core/random.h"

namespace Vorne::Client {

// Makes a day's orders and spawn boxes from its number alone.
class OrderCreator {
 public:
  // Its own generator is seeded from the game's random source.
  OrderCreator();

  // The box counts are left at 0. Day numbers start at 1.
  DayRef GetCurrentDayInfo(int day);

  static int CalculateDayDifficultyLimit(int day);
  // One tier for each item of an order: usually just the highest, otherwise a few cheaper ones.
  std::vector<int> FindTiersToChooseFrom(int maxItemTierForInOrder);
  void CalculateOrderReward(Order& order);
  static Day& CalculateDayItemsProbability(Day& currentDayData);

 private:
  void SetItemsAttributes();
  void SetItemsTier();
  const Item& DrawItem(int tier, int day);

  std::vector<Item> items;
  std::array<std::vector<Item>, 5> tierList;
  RandomStream rand;
};

}  // namespace Vorne::Client
