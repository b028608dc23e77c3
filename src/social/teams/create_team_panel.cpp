/*
 * Runs the form from the button clicks to the new team. The arrow buttons change the team type,
 * minimum level and logo index held in the panel, and Create sends those together with the typed
 * texts. Level and price are tested first to show the form or a notice, and again in a check
 * handed to the teams client with the request. The new team is announced through OnTeamCreated.
 */
#include "social/teams/create_team_panel.h"

#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/ui/general_popup.h"
#include "gameplay/day/game_play_data.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/backend/log_failure.h"
#include "social/social_services.h"
#include "social/teams/team_metadata.h"

namespace Vorne::Client {

using namespace Social;

namespace {

constexpr int kLevelToCreate = 5;

bool CanPay() {
  return Game().economyNakamaSystem->Balance(Constants::WALLET_COINS) >= CreateTeamPanel::CreateTeamPrice;
}

// Both must hold: 100 coins at level 4 are refused, and so are 99 coins at level 5.
Task<bool> MayCreate(int level) { co_return CanPay() && level >= kLevelToCreate; }

}  // namespace

std::string CreateTeamPanel::TypeText(TeamType type) {
  return type == TeamType::Open ? "OPEN\n anyone can join" : "CLOSED\n only with invite";
}

void CreateTeamPanel::OnEnable() {
  WhileEnabled(CreateButton->onClick, [this] { Nakama::LogFailure(OnCreateTeam()); });
  WhileEnabled(teamTypeLeftButton->onClick, [this] { OnStateChange(); });
  WhileEnabled(teamTypeRightButton->onClick, [this] { OnStateChange(); });
  WhileEnabled(minLevelLeftButton->onClick, [this] { OnMinLvlChange(-1); });
  WhileEnabled(minLevelRightButton->onClick, [this] { OnMinLvlChange(+1); });
  WhileEnabled(logoLeftButton->onClick, [this] { OnLogoChange(-1); });
  WhileEnabled(logoRightButton->onClick, [this] { OnLogoChange(+1); });
  createText->SetText(std::to_string(CreateTeamPrice));
  SetLogo(_logoIndex);
  CheckLevel();
}

Task<> CreateTeamPanel::CheckLevel() {
  const std::optional<int> level = co_await TryGetLevel();
  // An unreadable level leaves both holders as they are. The panel may also have been destroyed
  // during the wait.
  if (!level || !IsAlive()) co_return;
  notAvailableHolder->Object().SetActive(*level < kLevelToCreate);
  holder->Object().SetActive(*level >= kLevelToCreate);
}

void CreateTeamPanel::OnStateChange() {
  currentTeamType = currentTeamType == TeamType::Open ? TeamType::Closed : TeamType::Open;
  teamTypeText->SetText(TypeText(currentTeamType));
}

void CreateTeamPanel::OnMinLvlChange(int dir) { minLevel->SetText(std::to_string(currentMinLvl += dir)); }

void CreateTeamPanel::OnLogoChange(int step) {
  const int count = Game().dataSystem->TeamLogosSpriteCount();
  // Adding the count keeps the sum from falling below 0, where % would give a negative index: with
  // 10 logos, 0 - 1 + 10 gives 9, and 9 + 1 + 10 gives 0.
  SetLogo(_logoIndex = (_logoIndex + step + count) % count);
}

void CreateTeamPanel::SetLogo(int logoIndex) { logoImage->sprite = TeamLogo(std::to_string(logoIndex)); }

Task<> CreateTeamPanel::OnCreateTeam() {
  // A second click while a creation is running ends here, so one form cannot found two teams at
  // once.
  const auto work = creating_.TryBegin();
  if (!work) co_return;
  try {
    if (nameInputField->GetText().empty())
      ShowNotice({.title = "Missing Info", .message = "Please fill all required information."});
    else if (!CanPay())
      ShowNotice(
          {.title = "Not enough coins",
           .message = "You don't have enough coins to create team. Serve more customers to earn coins"});
    else
      co_await Create();
  } catch (const std::exception& error) {
    Logger().Warn("error: " + Describe(error));
    // Passed on to the LogFailure that wraps the click.
    throw;
  }
}

Task<> CreateTeamPanel::Create() {
  // Read before the first wait, after which the form may be gone.
  const std::string name = nameInputField->GetText(), description = descriptionInputField->GetText();
  const std::string icon = std::to_string(_logoIndex), metadata = TeamMetadata{currentMinLvl}.ToJson();
  const bool open = currentTeamType == TeamType::Open;

  const int level = co_await Game().dataSystem->gamePlayData->GetCurrentDayNumber();
  const Roz::TeamRef team = co_await Teams().CreateTeamAsync(
      name, description, open, icon, metadata,
      [level](Nakama::Client&, const Nakama::SessionRef&) { return MayCreate(level); });
  // Announced before the wallet refresh, whose failure would otherwise keep listeners from hearing
  // of the team.
  OnTeamCreated.Raise(*team);
  Logger().Warn("Done");
  co_await RefreshAndAnnounceWallet();
}

}  // namespace Vorne::Client
