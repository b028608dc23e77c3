#include "gameplay/day/day_json.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/json.h"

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

template <class T>
T Member(const Json& object, const char* name, T absent = {}) {
  const auto member = object.find(name);
  return member == object.end() || member->is_null() ? absent : member->get<T>();
}

Item ReadItem(const Json& json) {
  return {.id = Member<std::string>(json, "id"),
          .spawner = Member<int>(json, "spawner"),
          .spawnerID = Member<std::string>(json, "spawnerID"),
          .line = Member<int>(json, "line"),
          .level = Member<int>(json, "level"),
          .difficulty = Member<int>(json, "difficulty"),
          .reward = Member<int>(json, "reward"),
          .unlockDay = Member<int>(json, "unlockDay")};
}

Order ReadOrder(const Json& json) {
  std::vector<Item> items;
  for (const Json& item : Member<Json>(json, "items")) items.push_back(ReadItem(item));
  if (items.empty() || !std::ranges::all_of(items, IsItemId, &Item::id))
    throw FormatException("An order of the day cannot be fulfilled.");
  // The ids come from the items, so that what is checked for readiness is what gets delivered.
  Order order(std::move(items));
  order.TotalRewards = Member<int>(json, "TotalRewards");
  order.comboTime = Member(json, "comboTime", order.comboTime);
  order.customerImage = Member<int>(json, "customerImage");
  return order;
}

SpawnerBoxData ReadBox(const std::string& name, const Json& json) {
  if (!json.is_object()) throw FormatException("The day lacks the box " + name + ".");
  SpawnerBoxData box{.name = name,
                     .isAvailable = Member<bool>(json, "isAvailable"),
                     .maxLimit = Member<int>(json, "maxLimit"),
                     .currentCount = Member<int>(json, "currentCount")};
  const Json weights = Member<Json>(json, "probabilities");
  for (const auto& [id, weight] : weights.items()) box.probabilities.emplace_back(id, weight.get<int>());
  std::ranges::sort(box.probabilities);
  return box;
}

// The backend reorders the members of what it stores, so neither map takes its order from the document.
DayRef ReadDay(const Json& json) {
  auto day = std::make_shared<Day>(Member<int>(json, "dayNumber"));
  for (const Json& order : Member<Json>(json, "orders")) day->orders.push_back(ReadOrder(order));
  day->currentOrderIndex = Member<int>(json, "currentOrderIndex");
  day->likesObtained = Member<int>(json, "likesObtained");
  day->isCompleted = Member<bool>(json, "isCompleted");
  day->totalDayReward = Member<int>(json, "totalDayReward");
  day->itemIdsOnScene = Member<std::vector<std::string>>(json, "itemIdsOnScene");
  const Json boxes = Member<Json>(json, "spawnerBoxDataDic");
  for (const char* name : kSpawnerNames)
    day->spawnerBoxDataDic.push_back(
        std::make_shared<SpawnerBoxData>(ReadBox(name, Member<Json>(boxes, name))));

  if (day->dayNumber < 1) throw FormatException("The day has no number.");
  if (day->orders.empty()) throw FormatException("The day has no orders.");
  if (day->currentOrderIndex < 0 || day->currentOrderIndex > int(day->orders.size()))
    throw FormatException("The day's order index is out of range.");
  return day;
}

}  // namespace

std::string DayToJson(const Day& day) {
  Json orders = Json::array(), boxes = Json::object();
  for (const Order& order : day.orders) orders.push_back(ToJson(order));
  for (const auto& box : day.spawnerBoxDataDic) boxes[box->name] = ToJson(*box);
  return ToJsonText({{"dayNumber", day.dayNumber},
                     {"orders", orders},
                     {"currentOrderIndex", day.currentOrderIndex},
                     {"likesObtained", day.likesObtained},
                     {"isCompleted", day.isCompleted},
                     {"totalDayReward", day.totalDayReward},
                     {"itemIdsOnScene", day.itemIdsOnScene},
                     {"spawnerBoxDataDic", boxes}});
}

DayRef DayFromJson(std::string_view text) {
  try {
    return ReadDay(ParseJson(text));
  } catch (const Json::exception&) {
    throw FormatException("A member of the day has the wrong type.");
  }
}

}  // namespace Vorne::Client
