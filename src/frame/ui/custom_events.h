#pragma once

#include <string>

#include "frame/ui/view_types.h"
#include "platform/core/event.h"
namespace Vorne::Roz {
struct Team;
}

namespace Vorne::Client {

using VoidEvent = Event<>;
using StringEvent = Event<const std::string&>;
using IntEvent = Event<int>;
using TeamEvent = Event<const Roz::Team&>;
using ScreenEvent = Event<ScreenType>;

// The hub through which parts of the game that do not know each other learn of changes. Handlers read
// whatever else they need from the services.
struct CustomEvents {
  static CustomEvents& Get();

  IntEvent OnFtueStepChanged;
  ScreenEvent OnScreenChanged;
  VoidEvent OnScreenBack;
  VoidEvent OnSettingsChanged;
  // Both carry the team's id. A recorded join request counts as joining.
  StringEvent OnLeftTeam;
  StringEvent OnJoinedTeam;
  VoidEvent OnTeamsRefresh;
  VoidEvent NameChanged;
  VoidEvent WalletUpdated;
  VoidEvent FacebookLoginStatusChanged;
  VoidEvent AppleLoginStatusChanged;
  // The home page gained the focus.
  VoidEvent LobbyLoaded;
  // A rewarded video paid out; carries its placement.
  StringEvent OnRVRewardEarned;
  // The board's pick-up delay, in milliseconds.
  IntEvent OnDelayUpdated;
};

}  // namespace Vorne::Client
