/*
 * Carries out linking and unlinking for a view, from the provider's answer to the popup, analytics
 * and status event. LinkAccount hands a callback to the social connect system and sorts the
 * outcome into success, error or conflict. UnlinkAccount awaits the provider instead. Both finish
 * a success through AnnounceStatus.
 */
#include "services/accounts/account_linking.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/backend/log_failure.h"
#include "services/accounts/social_connect_system.h"

namespace Vorne::Client {

namespace {

struct ProviderFacts {
  std::string name;
  // Reports are keyed on these event names, spelling and all.
  std::string linkedEvent;
  VoidEvent& statusChanged;
};

ProviderFacts FactsOf(PlatformType type) {
  CustomEvents& events = CustomEvents::Get();
  // Every type other than Apple gets Facebook's facts, so a new provider needs its own branch
  // here.
  if (type == PlatformType::Apple) return {"Apple", "AppleAccountLinked", events.AppleLoginStatusChanged};
  return {"Facebook", "FacebookAcountLinked", events.FacebookLoginStatusChanged};
}

void ShowError() { GameCoordinator::Instance().UISystem->ShowPopup(PopupType::ErrorPopup); }

Task<> AnnounceStatus(PlatformType type) {
  // The refresh comes first so that listeners to the event find the account already updated. If it
  // throws, the event is not raised.
  co_await GameCoordinator::Instance().nakamaSystem->RefreshAsync();
  FactsOf(type).statusChanged.Raise();
}

void OnLinked(PlatformType type, const std::string& source) {
  const ProviderFacts provider = FactsOf(type);
  MergeAnalyticsSystem& analytics = *GameCoordinator::Instance().analytics;
  analytics.SocialAccountLinked(provider.linkedEvent, {{"source", source}});
  analytics.SignUp(provider.name);
  ShowNotice({.message = provider.name + " Account Linked!", .size = {{1000, 600}}});
  // Not awaited: the notice is already up while the account is being refreshed.
  Nakama::LogFailure(AnnounceStatus(type));
}

void OnConflict(PlatformType type, const Nakama::SessionRef& otherAccount) {
  GameCoordinator& game = GameCoordinator::Instance();
  // The user id logged is the current player's, not that of the account owning the identity.
  game.logger->ErrorFormat("An error has occured while trying to fetch other linked profile, {}userId: {}",
                           otherAccount ? "" : "session is null, ", game.nakamaSystem->UserId());
  ShowNotice({.message = "This " + FactsOf(type).name + " account belongs to another player.",
              .size = {{1000, 600}}});
}

}  // namespace

void LinkAccount(PlatformType type, std::string source) {
  // Captures by copy, because the answer can come after this function has returned.
  GameCoordinator::Instance().socialConnectSystem->ConnectProvider(type, [=](const ConnectOutcome& outcome) {
    switch (outcome.response) {
      case PlatformResponse::Linked: OnLinked(type, source); break;
      case PlatformResponse::Error: ShowError(); break;
      case PlatformResponse::Conflict: OnConflict(type, outcome.session); break;
      case PlatformResponse::None:
      // No answer and a cancelled login both end without a popup.
      case PlatformResponse::Cancelled: break;
    }
  });
}

Task<> UnlinkAccount(PlatformType type) {
  const auto providers = GameCoordinator::Instance().socialConnectSystem;
  if (co_await providers->UnlinkProvider(type) == UnlinkPlatformResponse::Error) co_return ShowError();
  // Signing out must follow the unlink, since the Apple provider deletes the stored token that its
  // unlink sends. It also runs when the provider answered None, having had no token to unlink.
  providers->SignOut(type);
  co_await Nakama::LogFailure(AnnounceStatus(type));
}

}  // namespace Vorne::Client
