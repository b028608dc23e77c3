#pragma once

#include "frame/ui/custom_events.h"
#include "kit/backend/team_records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "social/busy_flag.h"

namespace Vorne::Client {

// The form that founds a team. It keeps what was entered while another tab is open.
class CreateTeamPanel final : public Component {
 public:
  enum class TeamType { Closed, Open };

  // In coins. The backend takes them.
  static constexpr int CreateTeamPrice = 100;
  static constexpr int kFirstMinLevel = 5;

  static std::string TypeText(TeamType type);

  TeamEvent OnTeamCreated;

  Handle<InputField> nameInputField, descriptionInputField;
  Handle<Button> CreateButton, teamTypeLeftButton, teamTypeRightButton, logoLeftButton, logoRightButton,
      minLevelLeftButton, minLevelRightButton;
  // The form, and what stands in its place for a player who may not found a team yet.
  Handle<RectTransform> holder, notAvailableHolder;
  Handle<Text> teamTypeText, minLevel, createText;
  Handle<Image> logoImage;

 private:
  void OnEnable() override;

  Task<> CheckLevel();
  void OnStateChange();
  void OnMinLvlChange(int dir);
  void OnLogoChange(int step);
  void SetLogo(int logoIndex);
  Task<> OnCreateTeam();
  Task<> Create();

  int _logoIndex = 0;
  TeamType currentTeamType = TeamType::Open;
  int currentMinLvl = kFirstMinLevel;
  BusyFlag creating_;
};

}  // namespace Vorne::Client
