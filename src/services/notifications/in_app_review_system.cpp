/*
 * Decides when to ask the player for a rating and handles the answer. CountStart, or an outside
 * call to RateAppHappyMoment, arms shouldTriggerIAR; the next LobbyLoaded event spends it and
 * opens the popup. Yes leads to the backend and the store's own prompt, no leads to the feedback
 * popup, and each answer is stored in preferences, where a later happy moment checks it.
 */
#include "services/notifications/in_app_review_system.h"

#include <ctime>

#include "frame/menu/rate_us_popup.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/core/clock.h"
#include "platform/core/json_reader.h"
#include "platform/core/waits.h"
#include "platform/device/preferences.h"
#include "platform/sdk/store_review.h"

namespace Vorne::Client {

namespace {

constexpr char kLoginTimeKey[] = "LogintimeData";
constexpr int kFurtherStartsForHappyMoment = 5;

// The numbers themselves are saved in preferences, so changing one changes the meaning of answers
// already stored.
enum class Response { Closed = -1, No = 0, Yes = 1 };

void Record(Response response) {
  Preferences::Get().SetInt(Constants::PP_KEY_RATE_APP_RESPONSE, int(response));
}

struct LogintimeData {
  // The first start of the counting day, in Unix seconds.
  int64_t loginDay = 0;
  // The further starts on that day.
  int loginCount = 0;
};

// The member names must match the ones CountStart writes.
void ReadMembers(const JsonReader& read, LogintimeData& data) {
  read("loginDay", data.loginDay)("loginCount", data.loginCount);
}

LogintimeData LoadLoginTime() {
  try {
    return JsonReader::Parse<LogintimeData>(Preferences::Get().GetString(kLoginTimeKey));
  } catch (const FormatException&) {
    return {};
  }
}

// Counts days in UTC, not local time: 86400 gives 2, for 2 January 1970. A time that cannot be
// converted gives 0, which is no day of a month.
int DayOfMonth(std::time_t unixSeconds) {
  std::tm parts{};
  return gmtime_r(&unixSeconds, &parts) ? parts.tm_mday : 0;
}

}  // namespace

Task<> InAppReviewSystem::InitializeAsync() {
  if (initialized_) return {};
  initialized_ = true;
  // Replaces the empty default before CountStart runs, because CountStart may invoke it; the other
  // way round, the sixth start would signal nothing.
  RateAppHappyMoment = [this] { OnHappyMomentTriggered(); };
  lobbyLoaded_ = CustomEvents::Get().LobbyLoaded.Subscribe([this] { OnLobbyLoaded(); });
  CountStart();
  return {};
}

void InAppReviewSystem::CountStart() {
  const auto now = int64_t(Clock::Get().UnixSeconds());
  LogintimeData data = LoadLoginTime();
  const bool sameDay = DayOfMonth(data.loginDay) == DayOfMonth(now);
  // The first start of a day stores a count of 0, and starts two to five raise it to 4. The sixth
  // finds 4, which is not below 5 - 1, so it signals the happy moment and the count returns to 0.
  if (sameDay && data.loginCount < kFurtherStartsForHappyMoment - 1) {
    ++data.loginCount;
  } else {
    if (sameDay) RateAppHappyMoment();
    data = {.loginDay = now};
  }
  // Doubled braces are how fmt writes a literal brace, giving for example
  // {"loginDay":86400,"loginCount":2}.
  Preferences::Get().SetString(
      kLoginTimeKey, fmt::format(R"({{"loginDay":{},"loginCount":{}}})", data.loginDay, data.loginCount));
}

void InAppReviewSystem::OnHappyMomentTriggered() {
  if (Preferences::Get().GetInt(Constants::PP_KEY_RATE_APP_RESPONSE) == int(Response::Yes))
    return _logger->DebugFormat("Rate app happy moment triggered, but player already clicked yes");
  shouldTriggerIAR = true;
}

void InAppReviewSystem::OnLobbyLoaded() {
  // The flag is cleared as it is read, so several happy moments before one lobby visit lead to a
  // single question.
  if (std::exchange(shouldTriggerIAR, false)) ShowRateUsPopup();
}

void InAppReviewSystem::ShowRateUsPopup() {
  // Holding self keeps the system alive for as long as the popup keeps the callback. It requires
  // the system to be owned by a shared_ptr, or shared_from_this throws.
  const auto yes = [self = shared_from_this()](IPopup& popup) {
    Record(Response::Yes);
    IgnoreFailure(GameCoordinator::Instance().nakamaSystem->RateAppAsync(1, ""));
    self->TriggerNativeInAppReview();
    GameCoordinator::Instance().UISystem->HidePopup(popup);
  };
  const auto no = [self = shared_from_this()](IPopup& popup) {
    Record(Response::No);
    GameCoordinator::Instance().UISystem->HidePopup(popup);
    self->ShowFeedbackPopup();
  };
  const auto close = [](IPopup& popup) {
    Record(Response::Closed);
    GameCoordinator::Instance().UISystem->HidePopup(popup);
  };
  GameCoordinator::Instance().UISystem->ShowPopup(
      PopupType::RateUsPopup, [=](IPopup& popup) { popup.As<RateUsPopup>().SetContent(yes, no, close); });
}

void InAppReviewSystem::ShowFeedbackPopup() {
  GameCoordinator::Instance().UISystem->ShowPopup(PopupType::RateUsFeedbackPopup);
}

// Works in two steps: the first request yields a ticket, which the second needs to launch the
// prompt. An empty error string means success, but the ticket is still checked before it is
// dereferenced.
Task<> InAppReviewSystem::TriggerNativeInAppReview() {
  _logger->DebugFormat("Started preloading native popup");
  const Sdk::StoreReview::Request request = co_await Sdk::StoreReview::Get().RequestReviewFlow();
  if (!request.error.empty()) {
    _logger->Error("ShowInAppReview Error: " + request.error);
    co_return _logger->Error("Failed to pre load native in app popup");
  }
  if (!request.ticket) co_return _logger->Error("Failed to load native popup..\nInfo is null");

  const std::string error = co_await Sdk::StoreReview::Get().LaunchReviewFlow(*request.ticket);
  if (!error.empty()) co_return _logger->Error("ShowInAppReview Error2: " + error);
  _logger->DebugFormat("ShowInAppReview Done");
}

}  // namespace Vorne::Client
