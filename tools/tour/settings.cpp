/*
 * Photographs the name popup with a new name typed in, the settings after a tap on vibration, and
 * the login sheet that connecting Facebook opens.
 */
#include "tour.h"

namespace Vorne::Testing {

namespace {

const TourArea area("settings", [](Tour& tour) {
  tour.LaunchToMenu();
  tour.OpenPage(Client::PanelType::SettingsPanel);

  tour.Tap("SettingsPanel/ChangeName");
  tour.Tap("ChangeNamePopup/Name");
  tour.Type("Noodle Nora");
  tour.Shoot("ChangeNamePopup");
  tour.Tap("ChangeNamePopup/Done");

  tour.Tap("SettingsPanel/Vibration");
  tour.Shoot("SettingsPanel");

  tour.Tap("SettingsPanel/ConnectFacebook");
  tour.Shoot("LoginSheet");
});

}  // namespace

}  // namespace Vorne::Testing
