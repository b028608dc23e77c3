/*
 * Starts the game three times and compares the SetDevicePrefs requests: none at the start without
 * permission, then one at each of two restarts, with equal bodies. The user id is set with the
 * push service even at the first start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/backend/nakama_system.h"
#include "platform/core/files.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using testing::HasSubstr;

TEST(PushRegistration, IsSentWithTheProfilesTokenAtEachSubscriptionAndNeverWithoutPermission) {
  GameHarness game;
  const auto registrations = [&] { return game.transport->Requests("SetDevicePrefs"); };
  game.sandbox->push.permitted = false;
  game.LaunchToMenu();
  EXPECT_TRUE(registrations().empty());
  EXPECT_EQ(game.sandbox->journal.Read("push", "set_external_user_id").at(0).values["id"],
            game.Coordinator().nakamaSystem->UserId());

  for (int start = 0; start < 2; ++start) {
    game.QuitEngine();
    game.LaunchToMenu();
  }
  const std::string token = game.sandbox->push.PushToken();
  ASSERT_EQ(registrations().size(), 2u);
  // The payload is JSON inside a JSON string, hence the escaped quotes. The format needs literal
  // braces doubled, so {{}}}} comes out as {}}.
  EXPECT_EQ(registrations()[0].body, fmt::format(R"("{{\"device_id\":\"{}\",\"push_token_android\":\"{}\",)"
                                                 R"(\"push_token_ios\":\"\",\"preferences\":{{}}}}")",
                                                 game.profile.DeviceId(), token));
  EXPECT_EQ(registrations()[1].body, registrations()[0].body);
  EXPECT_THAT(*ReadFile(game.profile.PathOf("journal.jsonl")), testing::Not(HasSubstr(token)));
}

}  // namespace

}  // namespace Vorne::Testing
