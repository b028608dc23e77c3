/*
 * A pooled row that holds its team from one Init to the next, with a button text that is switched
 * separately.
 */
#pragma once

#include "kit/backend/team_records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// A team in the Join and Search lists.
class TeamListItem final : public PooledRow<PoolType::TeamListItem> {
 public:
  Handle<Button> viewButton;
  Handle<Image> logo;
  Handle<Text> teamName, memberCount, viewButtonText;

  // May be called again on a row in use: a "Pending" button text stays.
  void Init(Roz::TeamRef team);
  void SetView() { viewButtonText->SetText("VIEW"); }
  void SetPending() { viewButtonText->SetText("Pending"); }

  void OnGet() override;
  void OnReturn() override;

 private:
  void OnViewClick() const;

  Roz::TeamRef _team;
};

}  // namespace Vorne::Client
