/*
 * Checks that a day survives reading and writing unchanged, and that a damaged one is refused with
 * a FormatException. Both tests start from one stored text, which the first extends and reorders
 * and the second damages at a single place at a time.
 */
#include "gameplay/day/day_json.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace Vorne::Client {

namespace {

// Compared character by character with what DayToJson writes, so the order of members and the lack
// of spaces matter here.
const std::string kStored =
    R"({"dayNumber":2,"orders":[{"items":[{"id":"R2A2L3","spawner":0,"spawnerID":"spawner_A","line":2,)"
    R"("level":3,"difficulty":14,"reward":3,"unlockDay":2}],"TotalRewards":4,"ItemsIDs":["R2A2L3"],)"
    R"("comboTime":30,"customerImage":5}],"currentOrderIndex":1,"likesObtained":6,"isCompleted":true,)"
    R"("totalDayReward":7,"itemIdsOnScene":["R2A1L2","R2A1L1"],"spawnerBoxDataDic":{)"
    R"("spawner_A":{"name":"spawner_A","isAvailable":true,"maxLimit":60,"currentCount":41,)"
    R"("probabilities":{"R2A1L1":60,"R2A2L1":40}},)"
    R"("spawner_B":{"name":"spawner_B","isAvailable":false,"maxLimit":0,"currentCount":0,"probabilities":{}},)"
    R"("spawner_C":{"name":"spawner_C","isAvailable":false,"maxLimit":9,"currentCount":8,"probabilities":{}}}})";

// Reverses the members of nested objects too. Arrays are returned untouched, since their order
// carries meaning, and so are the objects inside them.
Json Reversed(const Json& value) {
  if (!value.is_object()) return value;
  Json reversed = Json::object();
  for (auto member = value.rbegin(); member != value.rend(); ++member)
    reversed[member.key()] = Reversed(*member);
  return reversed;
}

// A save from before days had ids and counted their sales and refills, and one from after.
TEST(DayJson, WritesWhatItReadHoweverTheBackendOrderedIt) {
  // Drops the closing brace, appends the three later members and closes the object again.
  const std::string counted =
      kStored.substr(0, kStored.size() - 1) + R"(,"salesMade":2,"refillsMade":1,"id":"2f6c1a0e-day"})";
  for (const std::string& stored : {kStored, counted}) {
    EXPECT_EQ(DayToJson(*DayFromJson(stored)), stored);
    EXPECT_EQ(DayToJson(*DayFromJson(ToJsonText(Reversed(ParseJson(stored))))), stored);
  }
  // The key is built from the day's id where it has one, and from its number otherwise.
  EXPECT_EQ(DayFromJson(counted)->KeyOf("order-0"), "day-2f6c1a0e-day-order-0");
  EXPECT_EQ(DayFromJson(kStored)->KeyOf("order-0"), "day-2-order-0");
}

TEST(DayJson, RefusesADayThatCannotBePlayed) {
  for (const char* text : {"", "saved", "[]", "{}"}) EXPECT_THROW(DayFromJson(text), FormatException) << text;
  // Each pair is a JSON pointer and the value put there. The text has one order, and its index 1,
  // just past the end, is accepted, so 2 is the first index too high. 4294967298 is 2^32 + 2: cut
  // to 32 bits it would pass as day 2, just as 4294967300 would pass as a reward of 4.
  const std::pair<const char*, Json> damages[] = {
      {"/orders", Json::array()},
      {"/orders/0/items", nullptr},
      {"/orders/0/items/0/id", "R2D1L3"},
      {"/currentOrderIndex", 2},
      {"/currentOrderIndex", -1},
      {"/spawnerBoxDataDic/spawner_B", nullptr},
      // Numbers that a plain cast would cut, wrap or leave undefined.
      {"/dayNumber", 4294967298},
      {"/dayNumber", 2.5},
      {"/currentOrderIndex", 0.5},
      {"/likesObtained", 1e300},
      {"/orders/0/TotalRewards", 4294967300},
      {"/orders/0/items/0/reward", -9223372036854775807 - 1},
      {"/orders/0/items/0/line", 18446744073709551615u},
      {"/spawnerBoxDataDic/spawner_A/currentCount", 1e300},
      {"/spawnerBoxDataDic/spawner_A/probabilities/R2A1L1", 60.5},
      // Negative where the game pays, times or draws with it.
      {"/likesObtained", -1},
      {"/totalDayReward", -7},
      {"/refillsMade", -1},
      {"/orders/0/TotalRewards", -4},
      {"/orders/0/comboTime", 0},
      {"/spawnerBoxDataDic/spawner_A/probabilities/R2A1L1", -60},
      // Wrong types.
      {"/dayNumber", "two"},
      {"/isCompleted", 1},
      {"/isCompleted", "true"},
      {"/orders/0/customerImage", true},
      {"/orders/0/items", "R2A2L3"},
      {"/itemIdsOnScene/0", true},
      {"/itemIdsOnScene", "R2A1L2"},
      {"/spawnerBoxDataDic/spawner_A", "spawner_A"},
      {"/spawnerBoxDataDic/spawner_A/probabilities", Json::array()}};
  for (const auto& [path, value] : damages) {
    // Parsed afresh for every case, so a refusal can come only from the one value replaced.
    Json day = ParseJson(kStored);
    day[Json::json_pointer(path)] = value;
    EXPECT_THROW(DayFromJson(ToJsonText(day)), FormatException) << path << " = " << ToJsonText(value);
  }
}

}  // namespace

}  // namespace Vorne::Client
