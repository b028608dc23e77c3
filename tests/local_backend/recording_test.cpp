/*
 * Replays recorded exchanges in order against the local backend, and compares each status and
 * reply with the recorded one. Values kept from a reply, such as tokens, fill the marks of later
 * steps, so a step can't be moved or run alone.
 */
#include "platform/backend/recording.h"

#include "local_backend/backend_fixture.h"
#include "platform/core/time_text.h"

namespace Vorne::Testing {

namespace {

using RecordedClient = BackendFixture;

// Object members may come in any order, and "<time>", "<uuid>" and "<opaque>" stand for any such text.
bool Matches(const Json& expected, const Json& actual) {
  if (expected == "<time>") return actual.is_string() && ParseUtcTime(actual);
  if (expected == "<uuid>") return actual.is_string() && actual.get<std::string>().size() == 36;
  if (expected == "<opaque>") return actual.is_string() && actual != "";
  if (!expected.is_structured()) return expected == actual;
  // An object with this member stands for a string that holds JSON. Its content is compared
  // exactly, so the marks above have no meaning inside it.
  if (expected.contains(kJsonText))
    return actual.is_string() && expected[kJsonText] == ParseJson(actual.get<std::string>());
  // With equal sizes, looking up the expected members is enough: an extra one in the reply fails
  // here.
  if (expected.type() != actual.type() || expected.size() != actual.size()) return false;
  for (const auto& member : expected.items()) {
    // For an array, items() gives indexes as keys, so "/0" finds an element just as "/name" finds
    // a member.
    const Json::json_pointer place("/" + member.key());
    if (!actual.contains(place) || !Matches(member.value(), actual[place])) return false;
  }
  return true;
}

TEST_F(RecordedClient, GetsTheRepliesOfARealServer) {
  std::map<std::string, std::string> kept = {{"nobody.token", "not.a.token"}};
  const Json recording = ParseJson(ReadRecording());
  ASSERT_EQ(recording.size(), 62u);

  for (const Json& recorded : recording) {
    // Called again after the reply, so that the expected reply can refer to values this very
    // exchange kept. They are put into JSON text as they are, so they must need no escaping.
    const auto filled = [&] {
      std::string text = ToJsonText(recorded);
      for (const auto& [name, value] : kept) text = ReplaceAll(text, "<" + name + ">", value);
      return ParseJson(text);
    };
    Json step = filled();
    const std::string caller = step["as"];
    const std::string authorization = caller == "key"         ? Key()
                                      : caller == "wrong-key" ? "Basic d3Jvbmc6"
                                                              : "Bearer " + kept.at(caller + ".token");
    const Reply reply = Send(authorization, step["method"], step["path"],
                             step.contains("body") ? ToJsonText(Pack(step["body"])) : "");
    // Stops at the first wrong status, as later steps may need what this one keeps.
    ASSERT_EQ(reply.status, step["status"]) << step["what"] << reply.body;

    // What an exchange keeps is in its reply, or in the payload of that.
    for (const auto& keep : step["keep"].items()) {
      const Json source =
          reply.body.contains("payload") ? ParseJson(reply.body["payload"].get<std::string>()) : reply.body;
      kept[keep.key()] =
          source.at(Json::json_pointer("/" + ReplaceAll(keep.value(), "payload/<json text>/", "")));
    }
    // A step without a recorded reply gives null here and is checked by its status alone.
    const Json expected = filled()["reply"];
    EXPECT_TRUE(expected.is_null() || Matches(expected, reply.body)) << step["what"] << "\n"
                                                                     << expected << "\n"
                                                                     << reply.body;
  }
}

}  // namespace

}  // namespace Vorne::Testing
