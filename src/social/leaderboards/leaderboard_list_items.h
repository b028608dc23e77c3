#pragma once

#include <array>

#include "platform/backend/records.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// What the rows of players and of teams share.
class LeaderboardListItem : public Component, public IPoolable {
 public:
  using Record = Nakama::ApiLeaderboardRecord;
  // In place of a rank: the one that the record carries.
  static constexpr int kRecordedRank = -1;

  Record leaderboardRecordListItem;
  Handle<Text> teamName, score;
  Handle<Image> namePlate, medalImg, teamLogoImg;
  // Other people's plate, then the player's.
  std::array<SpriteRef, 2> namePlateSprites;
  std::array<SpriteRef, 3> medals;

  virtual void Init(const Record& record, int rank) = 0;
  void OnGet() override {}
  void OnReturn() override {}

 protected:
  void ShowStanding(const Record& record, bool own, int rank);
};

class LeaderboardUserListItem final : public LeaderboardListItem {
 public:
  Handle<Text> rankText, playerName;

  PoolType type() const override { return PoolType::LeaderboardUserListItem; }
  void Init(const Record& record, int rank) override;
  void OnGet() override;
  void OnReturn() override { nameChanged_.Reset(); }

 private:
  void OnDestroy() override { nameChanged_.Reset(); }
  void OnNameChanged();
  // An empty name means no team.
  void ShowTeam(const std::string& name, const std::string& logoId);

  Subscription nameChanged_;
};

class LeaderboardTeamListItem final : public LeaderboardListItem {
 public:
  Handle<Text> rank;

  PoolType type() const override { return PoolType::LeaderboardTeamListItem; }
  // A team's rank is always the recorded one. Throws FormatException when that is no number.
  void Init(const Record& record, int) override;
};

}  // namespace Vorne::Client
