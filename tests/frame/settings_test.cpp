/*
 * Works the settings page and the rename dialog by taps and reads the effects where they land: in
 * captured audio, knob positions, the clipboard, opened links and the requests seen by the
 * transport. OpenSettings is the common way in, and the ChangeName fixture goes one tap further to
 * open the dialog. Faults and delays are set on the host or the transport before the tap that
 * should meet them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/menu/change_name_popup.h"
#include "frame/menu/settings_panel.h"
#include "frame/ui/general_popup.h"
#include "kit/backend/nakama_system.h"
#include "platform/ui/text.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

void OpenSettings(GameHarness& game) {
  game.LaunchToMenu();
  game.OpenPage(PanelType::SettingsPanel);
}

// The sign tells the state: one tap from the default leaves a knob at -75, and a second brings it
// back to 75.
float KnobOf(GameHarness& game, const std::string& name) {
  return game.WaitFor("SettingsPanel/" + name + "/Knob").Rectangle().AnchoredPosition().x;
}

// Whether anything comes out of the speakers, once the last change of level has settled.
bool HearsAfter(const std::function<void()>& action) {
  AudioOutput::Get().Capture(2);
  action();
  const std::vector<float> mix = AudioOutput::Get().Capture(0.5f);
  return std::any_of(mix.begin(), mix.end(), [](float sample) { return std::abs(sample) > 0.001f; });
}

TEST(Settings, EachSwitchSilencesItsOwnGroup) {
  GameHarness game({.engine = {.audio = AudioOutput::Kind::Loopback}});
  OpenSettings(game);
  // Does nothing, so whatever is heard was already playing, which here is the music. The click, in
  // turn, adds the sound of a button that does not leave the page.
  const auto listen = [] {};
  const auto click = [&] { game.Tap("SettingsPanel/CopyUserId"); };
  EXPECT_TRUE(HearsAfter(listen));

  game.Tap("SettingsPanel/Music");
  EXPECT_FALSE(HearsAfter(listen));
  EXPECT_TRUE(HearsAfter(click));

  game.Tap("SettingsPanel/Sound");
  EXPECT_FALSE(HearsAfter(click));

  game.Tap("SettingsPanel/Music");
  EXPECT_TRUE(HearsAfter(listen));
}

TEST(Settings, KnobsFollowQuickTapsAndSurviveARestart) {
  GameHarness game;
  OpenSettings(game);
  // Music is tapped twice without a pause, so its knob has to turn round while it may still be
  // moving.
  for (const char* name : {"Sound", "Music", "Music", "Vibration"})
    game.Tap(std::string("SettingsPanel/") + name);
  // The first pass checks the result of the taps, the second what was stored and read back after
  // the engine had quit.
  for (int run = 0; run < 2; ++run) {
    game.Wait(0.4);
    EXPECT_FLOAT_EQ(KnobOf(game, "Sound"), -75);
    EXPECT_FLOAT_EQ(KnobOf(game, "Music"), 75);
    EXPECT_FLOAT_EQ(KnobOf(game, "Vibration"), -75);
    game.QuitEngine();
    OpenSettings(game);
  }
}

TEST(Settings, ShowsThePlayerAndReachesTheMakers) {
  GameHarness game;
  OpenSettings(game);
  const std::string userId = game.Coordinator().nakamaSystem->UserId();
  EXPECT_TRUE(game.Shows("USER ID:\n" + userId));
  EXPECT_FALSE(game.Find("CurrencyOverlay"));
  EXPECT_FALSE(game.Find("ConnectApple") || game.Find("UnlinkApple"));

  for (const char* button : {"CopyUserId", "PrivacyPolicy", "TermsOfService", "ContactUs", "RateUs"})
    game.Tap(std::string("SettingsPanel/") + button);
  EXPECT_EQ(game.host.clipboard, userId);
  const auto& urls = game.host.openedUrls;
  // Five buttons but three links: the user id goes to the clipboard and the rating opens a sheet
  // inside the game.
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_TRUE(urls[0].starts_with("https://") && urls[0].ends_with("/pp")) << urls[0];
  EXPECT_TRUE(urls[1].starts_with("https://") && urls[1].ends_with("/tos")) << urls[1];
  EXPECT_TRUE(urls[2].starts_with("mailto:") && urls[2].find(userId) != std::string::npos) << urls[2];
  game.WaitFor("ReviewSheet");
}

// Without a handler for links on the desktop, the page says where each one leads.
TEST(Settings, ALinkThatCannotBeOpenedSaysWhereItLeads) {
  GameHarness game;
  game.host.opensUrls = false;
  OpenSettings(game);
  game.Tap("SettingsPanel/PrivacyPolicy");
  // The host records the address even when it does not open it, which lets the notice be compared
  // with it.
  ASSERT_EQ(game.host.openedUrls.size(), 1u);
  EXPECT_TRUE(game.Shows("This device could not open it.\nThe page is at " + game.host.openedUrls[0]));
  // The address is wider than the box, and breaks only where it can be read on.
  const TextLayout& layout = game.Find("GeneralPopup/Message")->Get<Text>()->Layout();
  ASSERT_GE(layout.lines.size(), 4u);
  // The end of the text and empty lines are left out. The line before the explicit break passes as
  // well, since it ends in the full stop of the first sentence.
  for (const TextLayout::Line& line : layout.lines)
    if (line.end > line.begin && line.end < layout.characters.size())
      EXPECT_NE(std::u32string_view(U" /.@").find(layout.characters[line.end - 1].code), std::string::npos)
          << "a line ends at " << line.end;
  game.Tap("GeneralPopup/Close");
  game.Tap("SettingsPanel/ContactUs");
  EXPECT_TRUE(game.Shows("This device could not open it.\nWrite to support@example.com."));
}

class ChangeName : public testing::Test {
 protected:
  ChangeName() {
    OpenSettings(game);
    game.Tap("SettingsPanel/ChangeName");
  }

  // Empties the field first, so that the typed name does not join what is already there. Returns
  // right after the tap, without waiting for an answer.
  void Submit(const std::string& name) {
    game.WaitForView<ChangeNamePopup>().nameField->SetText("");
    game.Tap("ChangeNamePopup/Name");
    game.Type(name);
    game.Tap("ChangeNamePopup/Done");
  }

  void ExpectRenamedTo(const std::string& name) {
    game.WaitUntil([&] { return !game.Find("ChangeNamePopup"); }, "the dialog to close");
    EXPECT_EQ(game.WaitForView<SettingsPanel>().changeNameText->GetText(), name);
    EXPECT_EQ(game.Coordinator().nakamaSystem->Session()->Username(), name);
  }

  // Reading the account uses the same path, so only the PUT requests count as renames.
  long Updates() const {
    return std::ranges::count(game.transport->Requests("/v2/account"), "PUT", &Nakama::HttpRequest::method);
  }

  GameHarness game;
};

TEST_F(ChangeName, SaysWhyANameIsRefusedAndTakesTheNext) {
  // Another account must own the name before the backend can refuse it.
  game.SignInOther("Taken");
  // The second name is three Cyrillic letters but six bytes in UTF-8, so a length counted in bytes
  // would let it through. The third shows that case does not matter in the forbidden prefix.
  const std::pair<const char*, const char*> refusals[] = {
      {"Ann", "Name must be 4 characters or more"},
      {"Аня", "Name must be 4 characters or more"},
      {"pLaYeR one", "Name cannot start with \"Player\""},
      {"Taken", "Username is already in use, please choose another name"}};
  for (const auto& [name, reason] : refusals) {
    Submit(name);
    EXPECT_EQ(game.WaitForView<GeneralPopup>().message->GetText(), reason) << name;
    game.Wait(1);
    game.Tap("GeneralPopup/Close");
    game.WaitUntil([&] { return !game.Find("GeneralPopup"); }, "the notice to close");
  }
  // Only the taken name got as far as the backend; the other three were refused before any request
  // was sent.
  EXPECT_EQ(Updates(), 1);
  Submit("A Player");
  ExpectRenamedTo("A Player");
  // A record takes the name that the session's token carries.
  const auto record = game.Await(game.Api().WriteLeaderboardRecordAsync(
      game.Coordinator().nakamaSystem->Session(), "user", 2, 0, R"({"region":"EN","likes":0})"));
  EXPECT_EQ(record.Username, "A Player");
}

TEST_F(ChangeName, StaysUsableAfterALostConnectionAndIgnoresASecondTap) {
  game.transport->reachable = false;
  Submit("Mika");
  game.Wait(1);
  EXPECT_TRUE(game.log.TakeUnhandled().empty());
  EXPECT_TRUE(game.log.Contains("The connection was refused."));
  EXPECT_TRUE(game.Find("ChangeNamePopup"));

  game.transport->reachable = true;
  // With a second of delay the first request is still open when the second tap comes.
  game.transport->latencySeconds = 1;
  // Drops the failed attempt from the record, or the count at the end would include it.
  game.transport->ClearRequests();
  game.Tap("ChangeNamePopup/Done");
  game.Tap("ChangeNamePopup/Done");
  ExpectRenamedTo("Mika");
  EXPECT_EQ(Updates(), 1);
}

TEST_F(ChangeName, FinishesAfterTheDialogWasClosed) {
  game.transport->latencySeconds = 1;
  Submit("Mika");
  game.Tap("ChangeNamePopup/Close");
  // ExpectRenamedTo waits only for the dialog, which is already gone, so the reply needs this time
  // of its own.
  game.Wait(4);
  ExpectRenamedTo("Mika");
  EXPECT_TRUE(game.log.TakeUnhandled().empty());
}

}  // namespace

}  // namespace Vorne::Testing
