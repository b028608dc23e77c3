/*
 * Registers the builders of two overlays as templates, under the paths by which they are looked
 * up.
 */
#include "content/social/social_templates.h"

#include "platform/scene/resources.h"

namespace Vorne::Client {

void RegisterSocial() {
  Resources::Get().Register<Template>("Overlays/ViewTeamOverlay", BuildViewTeamOverlay);
  Resources::Get().Register<Template>("Overlays/TournamentsOverlay", BuildTournamentsOverlay);
}

}  // namespace Vorne::Client
