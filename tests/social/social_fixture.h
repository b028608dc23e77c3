#pragma once

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "support/other_player.h"

namespace Vorne::Testing {

// The game, and the moves that the team and leaderboard tests share.
class SocialFixture : public testing::Test, public GameHarness {
 protected:
  using Texts = std::vector<std::string>;

  void TearDown() override { EXPECT_EQ(log.TakeUnhandled(), Texts{}); }

  void OpenTeams(int day = 5) {
    LaunchToMenu(day);
    OpenPage(Client::PanelType::TeamsPanel);
  }
  void WaitForPoll() { Wait(5.6); }
  void WaitForText(const std::string& text) {
    WaitUntil([&] { return Shows(text); }, text);
  }
  void Fill(const std::string& path, const std::string& text) {
    Tap(path);
    Type(text);
  }
  void TapTwice(const std::string& path) {
    Tap(path);
    TapAt(WaitFor(path).Rectangle().ScreenRect().Center());
  }

  // The text of that name in each row of a list, top to bottom, in sight or not.
  Texts Column(const std::string& list, const std::string& name) {
    Texts texts;
    for (const SceneObject* row : WaitFor(list + "/Content").Children())
      if (const SceneObject* cell = row->Find(name)) texts.push_back(cell->Get<Text>()->GetText());
    return texts;
  }
  size_t Calls(std::string_view part) const { return transport->Requests(part).size(); }
};

}  // namespace Vorne::Testing
