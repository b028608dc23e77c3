#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The team view and the tournaments overlay. The two pages are declared in content/menu/pages.h.
void RegisterSocial();

void BuildViewTeamOverlay(SceneObject& root);
void BuildTournamentsOverlay(SceneObject& root);

// The inner panels of the teams page; each is given the area between its header and the footer.
void BuildNoTeamPanel(SceneObject& root);
void BuildCreateTeamPanel(SceneObject& root);
void BuildMyTeamPanel(SceneObject& root);

}  // namespace Vorne::Client
