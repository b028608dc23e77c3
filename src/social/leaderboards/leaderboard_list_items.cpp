/*
 * Fills a leaderboard row from its record. Both kinds of row use ShowStanding for the plate, score
 * and medal, but differ when the recorded rank is no number: a player's row shows 0, while a
 * team's row throws, which LeaderboardList catches and logs. ShowStanding also stores the record,
 * which OnNameChanged reads later to tell whether the row is the player's own.
 */
#include "social/leaderboards/leaderboard_list_items.h"

#include "frame/ui/custom_events.h"
#include "kit/backend/leaderboard_metadata.h"
#include "social/leaderboards/record_figures.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void LeaderboardListItem::ShowStanding(const Record& record, bool own, int rank) {
  leaderboardRecordListItem = record;
  // The bool serves as an index: false picks sprite 0, true picks 1.
  namePlate->sprite = namePlateSprites[own];
  score->SetText(record.Score);
  // Ranks 1 to 3 take medals 0 to 2. Rows are reused, so the medal must also be switched off for
  // the other ranks, 0 included.
  const bool onPodium = rank >= 1 && rank <= int(medals.size());
  medalImg->SetEnabled(onPodium);
  if (onPodium) medalImg->sprite = medals[rank - 1];
}

void LeaderboardUserListItem::Init(const Record& record, int rank) {
  if (rank == kRecordedRank) rank = ParseInt32(record.Rank).value_or(0);
  const bool own = record.OwnerId == PlayerId();
  ShowStanding(record, own, rank);
  rankText->SetText(std::to_string(rank));
  playerName->SetText(record.Username);

  // A record is as old as its owner's last day; of the player we know better.
  if (own) return ShowTeam(Teams().Team()->Name, Teams().Team()->Icon);
  const auto metadata = Roz::LeaderboardUserMetadata::FromJson(record.Metadata);
  ShowTeam(metadata.TeamName.value_or(""), metadata.TeamLogoIndex.value_or(""));
}

void LeaderboardUserListItem::ShowTeam(const std::string& name, const std::string& logoId) {
  teamName->SetText(name);
  teamName->Object().SetActive(!name.empty());
  teamLogoImg->Object().SetActive(!name.empty());
  if (!name.empty()) teamLogoImg->sprite = TeamLogo(logoId);
}

void LeaderboardUserListItem::OnGet() {
  // Dropped again in OnReturn, so a row waiting in the pool does not hear of name changes.
  nameChanged_ = CustomEvents::Get().NameChanged.Subscribe([this] { OnNameChanged(); });
}

void LeaderboardUserListItem::OnNameChanged() {
  if (leaderboardRecordListItem.OwnerId == PlayerId())
    playerName->SetText(Game().nakamaSystem->Account()->User.Username);
}

void LeaderboardTeamListItem::Init(const Record& record, int) {
  const std::optional<int> place = ParseInt32(record.Rank);
  // Thrown before the row is touched, so a reused row keeps its earlier content when the rank
  // cannot be read.
  if (!place) throw FormatException("The rank is not a number.");
  ShowStanding(record, record.OwnerId == Teams().Team()->Id, *place);
  rank->SetText(record.Rank);
  teamName->SetText(record.Username);
  teamLogoImg->sprite = TeamLogo(Roz::LeaderboardTeamMetadata::FromJson(record.Metadata).Icon.value_or(""));
}

}  // namespace Vorne::Client
