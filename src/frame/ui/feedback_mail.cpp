/*
 * Builds a mail link with the game's diagnostics in its body and opens it. The mail can be written
 * before sign-in; the user id is then left blank.
 */
#include "frame/ui/feedback_mail.h"

#include <fmt/core.h>

#include <ctime>

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "frame/ui/open_link.h"
#include "kit/backend/nakama_system.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "platform/device/host.h"

namespace Vorne::Client {

namespace {

std::string UtcNow() {
  const auto now = std::time_t(Clock::Get().UnixSeconds());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  // strftime returns the number of characters written, which becomes the length of the string. The
  // format takes 19, well within the 32.
  return {text, std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc)};
}

}  // namespace

void SendFeedbackMail() {
  const GameCoordinator& game = GameCoordinator::Instance();
  const MergeEditorData& configuration = game.resourcesSystem->MergeData();
  const bool signedIn = game.nakamaSystem && game.nakamaSystem->IsInitialized();
  const std::string body = fmt::format(
      "Please enter your message here\n\n\n\n________\n\n DO NOT MODIFY THIS\nGame Name: Plovaster \nDate: "
      "{} \nOS: {}\nGame Version: v{}({})\nUser ID: {}  \n________",
      UtcNow(), Host::Get().OperatingSystem(), configuration.clientVersion, configuration.buildNumber,
      signedIn ? game.nakamaSystem->UserId() : "");
  const std::string address = game.resourcesSystem->Services().supportAddress;
  // The subject and the body are escaped because their spaces and line breaks cannot stand in a
  // link. The second argument is what the player reads if the link does not open.
  OpenLink("mailto:" + address + "?subject=" + EscapeUrl("Plovaster Feedback") + "&body=" + EscapeUrl(body),
           "Write to " + address + ".");
}

}  // namespace Vorne::Client
