/*
 * Builds the Teams page: a backdrop, a title and a body in which a spinner, a connection notice
 * and three inner panels share the same space. BuildTeamsPanel adds TeamsPanel first and hands it
 * the parts it needs as they are made, so that the component can switch between them.
 */
#include "content/menu/pages.h"
#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"
#include "social/chat/my_team_panel.h"
#include "social/teams/no_team_panel.h"
#include "social/teams/teams_panel.h"

namespace Vorne::Client {

namespace {

// `build` must add a Panel component to the root it is given, as BuildTeamNotAvailablePanel does,
// since Get<Panel>() looks for it right after building.
template <class Panel>
Panel* AddInnerPanel(SceneObject& body, std::string name, const Template& build) {
  return body.Instantiate(build, std::move(name), false).Get<Panel>();
}

void BuildTeamNotAvailablePanel(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<TeamNotAvailablePanel>();
  AddPlacard(root, "Placard",
             {.title = "Teams open on day 3",
              .message = "Keep serving! Soon you can chat with other chefs and help each other with tickets.",
              .locked = true});
}

}  // namespace

void BuildTeamsPanel(SceneObject& page) {
  TeamsPanel& panel = page.Add<TeamsPanel>();
  AddBackdrop(page);
  panel.headerText = AddPageTitle(page, "TEAMS");

  SceneObject& body = AddRect(page, "Body", Place::Fill({.top = kPageTitleHeight, .bottom = kFooterHeight}));
  panel.spinner = AddSpinner(body);
  panel.unreachable =
      AddPlacard(body, "Unreachable",
                 {.picture = "notices/cloud", .title = "No connection", .message = kTeamUnreachable})
          .object;
  // The notice sits in the same body as the spinner, so it starts hidden.
  panel.unreachable->SetActive(false);
  panel.teamNotAvailablePanel =
      AddInnerPanel<TeamNotAvailablePanel>(body, "TeamNotAvailablePanel", BuildTeamNotAvailablePanel);
  panel.noTeamPanel = AddInnerPanel<NoTeamPanel>(body, "NoTeamPanel", BuildNoTeamPanel);
  panel.myTeamPanel = AddInnerPanel<MyTeamPanel>(body, "MyTeamPanel", BuildMyTeamPanel);
}

}  // namespace Vorne::Client
