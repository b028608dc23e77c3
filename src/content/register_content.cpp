/*
 * Runs the register function of each content area in turn, in a fixed order that begins with
 * configuration and startup. A new area needs both its include and its call added here.
 */
#include "content/register_content.h"

#include "content/day/day_content.h"
#include "content/menu/menu_templates.h"
#include "content/restaurant/restaurant.h"
#include "content/review/review_views.h"
#include "content/settings/settings_templates.h"
#include "content/social/social_templates.h"
#include "content/startup/configuration.h"
#include "content/startup/startup_templates.h"
#include "content/store/store_templates.h"

namespace Vorne::Client {

void RegisterContent() {
  RegisterConfiguration();
  RegisterStartup();
  RegisterMenu();
  RegisterRestaurant();
  RegisterSettings();
  RegisterReviewViews();
  RegisterDay();
  RegisterSocial();
  RegisterStoreTemplates();
}

}  // namespace Vorne::Client
