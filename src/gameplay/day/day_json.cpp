#include "gameplay/day/day_json.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"

namespace Vorne::Client {

namespace {

Json ToJson(const Item& item) {
  return {{"id", item.id},         {"spawner", item.spawner},    {"spawnerID", item.spawnerID},
          {"line", item.line},     {"level", item.level},        {"difficulty", item.difficulty},
          {"reward", item.reward}, {"unlockDay", item.unlockDay}};
}

Json ToJson(const Order& order) {
  Json items = Json::array();
  for (const Item& item : order.items) items.push_back(ToJson(item));
  return {{"items", items},
          {"TotalRewards", order.TotalRewards},
          {"ItemsIDs", order.ItemsIDs},
          {"comboTime", order.comboTime},
          {"customerImage", order.customerImage}};
}

Json ToJson(const SpawnerBoxData& box) {
  Json weights = Json::object();
  for (const auto& [id, weight] : box.probabilities) weights[id] = weight;
  return {{"name", box.name},
          {"isAvailable", box.isAvailable},
          {"maxLimit", box.maxLimit},
          {"currentCount", box.currentCount},
          {"probabilities", weights}};
}

}  // namespace

// The reader finds these beside the records. A number out of its range or of the wrong kind is a
// FormatException.
static void ReadMembers(const JsonReader& read, Item& item) {
  read("id", item.id)("spawner", item.spawner)("spawnerID", item.spawnerID)("line", item.line);
  read("level", item.level)("difficulty", item.difficulty)("reward", item.reward)("unlockDay",
                                                                                  item.unlockDay);
}

static void ReadMembers(const JsonReader& read, Order& order) {
  std::vector<Item> items;
  read("items", items);
  // The ids come from the items, so that what is checked for readiness is what gets delivered.
  order = Order(std::move(items));
  read("TotalRewards", order.TotalRewards)("comboTime", order.comboTime)("customerImage",
                                                                         order.customerImage);
}

static void ReadMembers(const JsonReader& read, SpawnerBoxData& box) {
  // The backend reorders stored members; the item ids sort in line order.
  std::map<std::string, int> weights;
  read("isAvailable", box.isAvailable)("maxLimit", box.maxLimit)("currentCount", box.currentCount);
  read("probabilities", weights);
  box.probabilities.assign(weights.begin(), weights.end());
}

namespace {

// The three boxes, by name. Any other member is ignored.
struct StoredBoxes {
  std::optional<SpawnerBoxData> boxes[std::size(kSpawnerNames)];
};

void ReadMembers(const JsonReader& read, StoredBoxes& stored) {
  for (size_t i = 0; i < std::size(kSpawnerNames); ++i) read(kSpawnerNames[i], stored.boxes[i]);
}

}  // namespace

static void ReadMembers(const JsonReader& read, Day& day) {
  StoredBoxes stored;
  read("dayNumber", day.dayNumber)("orders", day.orders)("currentOrderIndex", day.currentOrderIndex);
  read("likesObtained", day.likesObtained)("isCompleted", day.isCompleted);
  read("totalDayReward", day.totalDayReward)("itemIdsOnScene", day.itemIdsOnScene);
  read("salesMade", day.salesMade)("refillsMade", day.refillsMade)("id", day.id);
  read("spawnerBoxDataDic", stored);
  for (size_t i = 0; i < std::size(kSpawnerNames); ++i) {
    if (!stored.boxes[i])
      throw FormatException(std::string("The day lacks the box ") + kSpawnerNames[i] + ".");
    stored.boxes[i]->name = kSpawnerNames[i];
    day.spawnerBoxDataDic.push_back(std::make_shared<SpawnerBoxData>(std::move(*stored.boxes[i])));
  }
}

namespace {

void Require(bool holds, const char* fault) {
  if (!holds) throw FormatException(fault);
}

// What the game pays, divides by or draws from must make sense. Unknown items on the board are left out by
// the board itself.
void CheckPlayable(const Day& day) {
  Require(day.dayNumber >= 1, "The day has no number.");
  Require(!day.orders.empty(), "The day has no orders.");
  Require(day.currentOrderIndex >= 0 && day.currentOrderIndex <= int(day.orders.size()),
          "The day's order index is out of range.");
  Require(day.likesObtained >= 0 && day.totalDayReward >= 0 && day.salesMade >= 0 && day.refillsMade >= 0,
          "The day's earnings are negative.");
  for (const Order& order : day.orders) {
    Require(!order.items.empty() && std::ranges::all_of(order.ItemsIDs, IsItemId),
            "An order of the day cannot be fulfilled.");
    Require(order.TotalRewards >= 0 && order.comboTime > 0,
            "An order of the day pays or times nothing sensible.");
  }
  for (const auto& box : day.spawnerBoxDataDic)
    for (const auto& [id, weight] : box->probabilities)
      Require(IsItemId(id) && weight >= 0, "A box of the day drops something unknown.");
}

}  // namespace

std::string DayToJson(const Day& day) {
  Json orders = Json::array(), boxes = Json::object();
  for (const Order& order : day.orders) orders.push_back(ToJson(order));
  for (const auto& box : day.spawnerBoxDataDic) boxes[box->name] = ToJson(*box);
  Json json = {{"dayNumber", day.dayNumber},
               {"orders", orders},
               {"currentOrderIndex", day.currentOrderIndex},
               {"likesObtained", day.likesObtained},
               {"isCompleted", day.isCompleted},
               {"totalDayReward", day.totalDayReward},
               {"itemIdsOnScene", day.itemIdsOnScene},
               {"spawnerBoxDataDic", boxes}};
  // Left out while there are none, as in the saves of builds that did not have them.
  if (day.salesMade > 0) json["salesMade"] = day.salesMade;
  if (day.refillsMade > 0) json["refillsMade"] = day.refillsMade;
  if (!day.id.empty()) json["id"] = day.id;
  return ToJsonText(json);
}

DayRef DayFromJson(std::string_view text) {
  auto day = std::make_shared<Day>(JsonReader::Parse<Day>(text));
  CheckPlayable(*day);
  return day;
}

}  // namespace Vorne::Client
