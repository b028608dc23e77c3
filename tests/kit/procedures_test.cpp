/*
 * Compares, character for character, the JSON payload that each call sends with the expected text,
 * so member names and their order both count. Sent lets a call finish, well or badly, and then
 * takes the payload from the requests the transport recorded, which keeps the checks independent
 * of the backend's verdict.
 */
#include "kit/kit_fixture.h"

namespace Vorne::Testing {

namespace {

class Procedures : public KitFixture {
 protected:
  // The payload that the call sent, whatever the backend made of it.
  template <class T>
  std::string Sent(const Task<T>& call, const std::string& procedure) {
    // A refused call throws inside FailureOf and is caught there, so its payload can still be
    // read.
    FailureOf(call);
    return LastPayload(procedure);
  }

  KitPlayer ann = SignIn("Ann");
};

// The backend reads these members by name and in order; what the caller leaves out goes as empty.
TEST_F(Procedures, SendTheirMembersInOrderAndEmptyForWhatIsLeftOut) {
  using Economy = Roz::EconomyNakamaSystem;
  EXPECT_EQ(Sent(ann.nakama->Writes().Add(Economy::GrantWrite({{"coins", 5}}, "", "economy")), "Grant"),
            R"({"currencies":{"coins":5},"consumables":{},"collectable_ids":[]})");
  EXPECT_EQ(Sent(ann.nakama->Writes().Add(Economy::ConsumeWrite({}, "k1", "economy")), "Consume"),
            R"({"consumables":{},"overconsume":false,"key":"k1"})");
  EXPECT_EQ(Sent(ann.economy->PlacementStatusAsync("", "r1"), "PlacementStatus"),
            R"({"placement_id":"","reward_id":"r1"})");
  EXPECT_EQ(Sent(ann.teams->ListTeamsAsync("EN", 20), "ListTeams"),
            R"({"location":"EN","limit":20,"cursor":""})");
  EXPECT_EQ(Sent(ann.teams->SearchTeamsAsync("Sushi", "", 10), "SearchTeams"),
            R"({"input":"Sushi","limit":10})");
  // A code replaces the text: with "Q7" given, "Sushi" is not sent at all.
  EXPECT_EQ(Sent(ann.teams->SearchTeamsAsync("Sushi", "Q7", 10), "SearchTeams"),
            R"({"input":"Q7","limit":10})");
  EXPECT_EQ(
      Sent(ann.nakama->SetDevicePrefsAsync("device-1", "push-1", "", {{"reminders", true}}),
           "SetDevicePrefs"),
      R"({"device_id":"device-1","push_token_android":"push-1","push_token_ios":"","preferences":{"reminders":true}})");
  EXPECT_EQ(Sent(ann.nakama->RateAppAsync(-1, "Dismissed"), "RateApp"),
            R"({"score":-1,"message":"Dismissed"})");
}

}  // namespace

}  // namespace Vorne::Testing
