/*
 * Photographs the team and leaderboard pages for a player alone, for one who founds a team and for
 * one who belongs to a team. Town and OtherPlayer supply the company: they act as other players on
 * the tour's backend, partly before the launch and partly while a page is open.
 */
#include "kit/backend/team_nakama_system.h"
#include "support/other_player.h"
#include "tour.h"

namespace Vorne::Testing {

namespace {

using Client::PanelType;

// Settling time for pictures that must show what others did after the page was opened.
constexpr double kPollSeconds = 5.5;

const OtherPlayer::TeamDef kTeams[] = {
    {"Sushi Squad", "Friendly chefs who play every day and always help with tickets. Say hi! 🍣", false, 0,
     3},
    {"The Rolling Scones", "Tea at four, merges at five.", true, 4, 5},
    {"Ramen Rockets", "Fast hands wanted.", true, 2, 10},
    {"Пельмени Club", "Добро пожаловать!", true, 7, 1},
    {"Espresso Yourself", "", true, 5, 0},
    {"たこ焼きチーム", "よろしく!", false, 9, 8},
    {"The Extraordinarily Long Lunch Society", "", true, 11, 2},
    {"Doughnut Worry", "", true, 8, 0},
    {"Wok This Way", "", true, 3, 0}};

// The order matters: the first nine found the nine teams, the other nine join the first team, and
// a walk below picks players by index.
const char* const kNames[] = {"Mika",   "Chef Bruno", "Priya", "Алексей", "Latte Larry",    "さくら",
                              "Noor",   "Olive",      "Tomás", "Hana",    "Sous-chef Theo", "Zuzu 🍩",
                              "Ingrid", "Kwame",      "Lulu",  "Ravi",    "Marisol",        "Finn"};

// Each of the first players founds a team, and the others join the first one.
struct Town {
  explicit Town(Tour& tour) {
    for (int i = 0; const char* name : kNames) {
      const bool founds = i < int(std::size(kTeams));
      // Those who join show the first team's name and logo in their standing.
      const OtherPlayer::TeamDef& team = kTeams[founds ? i : 0];
      // Gives days from 6 to 52: for i = 2, 58 % 47 is 11, so day 17. As 29 and 47 share no
      // factor, all eighteen days differ.
      const int day = 6 + i * 29 % 47;
      // The reference is good only until the next emplace_back, which may move the players.
      OtherPlayer& player = players.emplace_back(
          tour, name, OtherPlayer::Standing{day, day * (23 + i), "EN", team.name, std::to_string(team.logo)});
      if (founds) {
        teams.push_back(player.Found(team));
      } else {
        // The founders come first in the list, so the team exists by now. Its founder, players[0],
        // then lets the newcomer in.
        player.Join(teams[0]);
        players[0].Approve(teams[0], player.Id());
      }
      // Also moves the loop on. The players at even indexes link Facebook, nine of the eighteen.
      if (i++ % 2 == 0) player.LinkFacebook();
    }
  }

  std::vector<OtherPlayer> players;
  std::vector<std::string> teams;
};

// No Town is built here, so there are no other players to fill the leaderboard.
const TourArea beginner("social", [](Tour& tour) {
  tour.LaunchToMenu();
  tour.OpenPage(PanelType::TeamsPanel);
  tour.Shoot("TeamNotAvailablePanel");
  tour.OpenPage(PanelType::LeaderboardPanel);
  tour.Shoot("LeaderboardPanelNotConnected");
  tour.Tap("LeaderboardPanel/TeamsTab");
  tour.Shoot("LeaderboardPanelEmpty");
  tour.OpenPage(PanelType::MainViewPanel);
  tour.Tap("MainViewPanel/Events");
  tour.Shoot("TournamentsOverlay");
});

const TourArea newcomer("social", [](Tour& tour) {
  const Town town(tour);
  // Done before the launch, so that the game starts with the new name.
  OtherPlayer::Self(tour).Rename("Robin");
  tour.LaunchToMenu(31);
  tour.OpenPage(PanelType::TeamsPanel);
  tour.Shoot("NoTeamPanel");
  tour.Tap("JoinTeamPanel/View");
  tour.Shoot("ViewTeamOverlay", 1);
  tour.Tap("ViewTeamOverlay/Close");
  tour.Tap("NoTeamPanel/SearchTab");
  tour.Shoot("SearchTeamPanel");

  tour.Tap("NoTeamPanel/CreateTab");
  tour.Tap("CreateTeamPanel/Name");
  tour.Type("Merge Masters");
  tour.Tap("CreateTeamPanel/Logo/Next");
  tour.Shoot("CreateTeamPanel");
  tour.Tap("CreateTeamPanel/CreateButton");
  tour.Shoot("MyTeamPanelEmpty", 1);

  // Can be read only now that the team has been created.
  const std::string team = tour.Coordinator().teamNakamaSystem->Team()->Id;
  const std::pair<const char*, const char*> greetings[] = {
      {"Pepper", "First! Love the name."},
      {"Basil", "Hi all 👋 Day 12 is giving me trouble"},
      {"Clementine", "Keep the combo going, it pays up to four times"}};
  for (const auto& [name, greeting] : greetings) {
    OtherPlayer joiner(tour, name);
    // No approval follows, unlike in Town; the newcomers can speak at once.
    joiner.Join(team);
    joiner.Say(team, greeting);
    // Compares pointers, which works because name is a copy of the one in the array. Only Basil
    // asks for help.
    if (name == greetings[1].first) joiner.AskForHelp();
  }
  tour.Shoot("TeamsPanel", kPollSeconds);
  tour.Tap("MyTeamPanel/ViewTeam");
  tour.Shoot("ViewTeamOverlayOwn", 1);
});

const TourArea member("social", [](Tour& tour) {
  // Not const, as its players go on acting below.
  Town town(tour);
  const std::string& team = town.teams[0];
  OtherPlayer self = OtherPlayer::Self(tour);
  // Hana and Theo are at 9 and 10, past the nine founders, so they are members of the first team.
  OtherPlayer &leader = town.players[0], &hana = town.players[9], &theo = town.players[10];
  self.Rename("Robin");
  // Join, approval, promotion, then talk: each step rests on the one before. All of it happens
  // before the launch, so the page opens on a team with a history.
  self.Join(team);
  leader.Approve(team, self.Id());
  leader.Promote(team, self.Id());
  leader.Say(team, "Welcome aboard! Ask for tickets whenever a box runs dry 🎟");
  self.Say(team, "Thank you, happy to be here!");
  hana.Say(team, "こんにちは 👋");
  theo.Say(team, "Just served my first lobster platter");
  hana.AskForHelp();
  // Gifts answer a request, so they come after Hana has asked.
  leader.GiveTo(hana.Id());
  theo.GiveTo(hana.Id());

  tour.LaunchToMenu(31);
  tour.OpenPage(PanelType::TeamsPanel);
  // Nobody approves Pepper, so the request is still waiting when the picture is taken.
  OtherPlayer(tour, "Pepper").Join(team);
  tour.Shoot("MyTeamPanel", kPollSeconds);
  tour.Tap("MyTeamPanel/AskForHelp");
  tour.Tap("MyTeamPanel/Chat");
  tour.Type("Could use a hand");
  tour.Shoot("MyTeamPanelWriting");
  tour.PressKey(KeyPress::Key::Done);

  tour.OpenPage(PanelType::LeaderboardPanel);
  tour.Tap("LeaderboardPanel/PlayersTab");
  tour.Shoot("LeaderboardPanel");
  tour.Tap("LeaderboardPanel/TeamsTab");
  tour.Shoot("LeaderboardPanelTeams");
});

}  // namespace

}  // namespace Vorne::Testing
