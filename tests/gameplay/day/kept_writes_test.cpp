// The writes that must land, at the edges of keeping them: a full disk, a spoilt journal, another player, a
// month away, an offline day and a lane that waits out its pause.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "frame/startup/constants.h"
#include "gameplay/day/day_fixture.h"
#include "gameplay/day/day_json.h"
#include "gameplay/tutorial/ftue_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/client.h"
#include "platform/backend/pending_writes.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/core/time_text.h"
#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"
#include "platform/stalled_disk.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

using namespace Client;
using Nakama::PendingWrite;
using Nakama::PendingWrites;

namespace {

const std::string kRoll = "R2A1L3";
constexpr const char* kGrant = "GrantAsync";
constexpr double kDaySeconds = 24 * 60 * 60;

class KeptWrites : public DayFixture {
 protected:
  std::string JournalPath() const { return game.profile.PathOf("pending_writes.json"); }

  void ResumeWithReadyOrders(size_t count, int number = 3) {
    Resume(MakeDay(number, std::vector(count, Ids{kRoll}), Ids(count, kRoll)));
  }

  // Kept in the profile as an earlier run would have left them, each added on its own, for the player whom
  // `session` names.
  void LeaveBehind(std::vector<PendingWrite> writes, const Nakama::SessionRef& session) {
    PendingWrites kept(game.Api().shared_from_this(), JournalPath());
    for (PendingWrite& write : writes) {
      write.player = session->UserId();
      write.server = game.Api().Server();
      kept.Add(std::move(write));
    }
  }

  static PendingWrite Grant(int coins, const std::string& key) {
    return Roz::EconomyNakamaSystem::GrantWrite({{Constants::WALLET_COINS, coins}}, key, "economy");
  }

  int64_t CoinsOf(const Nakama::SessionRef& session) {
    return ParseJson(game.Await(game.Api().GetAccountAsync(session)).Wallet).value("coins", int64_t(-1));
  }

  std::vector<std::string> SpoiltFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(game.profile.PathOf("")))
      if (entry.path().filename().string().starts_with("pending_writes.spoilt-"))
        found.push_back(entry.path().string());
    return found;
  }

  // Until the hook is cleared.
  void RefuseGrants() {
    game.transport->hook = [](const Nakama::HttpRequest& request) {
      return InProcessTransport::Fault{.refuse = request.target.find(kGrant) != std::string::npos};
    };
  }

  // The journal as a kill leaves it when its thread has written only the lines before the first that holds
  // `text`, or, `keepingIt`, up to that one.
  void CutTheJournal(const std::string& text, bool keepingIt) {
    std::istringstream lines(ReadFile(JournalPath()).value_or(""));
    std::string cut;
    for (std::string line; std::getline(lines, line);) {
      const bool found = line.find(text) != std::string::npos;
      if (found && !keepingIt) return WriteFileAtomically(JournalPath(), cut);
      cut += line + "\n";
      if (found) return WriteFileAtomically(JournalPath(), cut);
    }
    FAIL() << "the journal holds no " << text;
  }

  void ClearTheNotice() {
    game.Tap("GeneralPopup/Close");
    game.WaitUntil([&] { return !game.Find("GeneralPopup"); }, "the notice to go");
  }
};

constexpr const char* kNoRoom =
    "This device has no room to keep your progress. Free up some space, so that nothing is lost when the "
    "game "
    "closes.";

// The journal's file and its draft are folders, which no write can replace: as a full disk, every write of
// the journal fails.
void FillTheDisk(const std::string& path) {
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/full");
  std::filesystem::create_directories(path + ".new/full");
}

void MakeRoom(const std::string& path) {
  std::filesystem::remove_all(path);
  std::filesystem::remove_all(path + ".new");
}

TEST_F(KeptWrites, OnAFullDiskEachOrderIsPaidOnceTheDayMovesOnAndThePlayerIsToldOnce) {
  ResumeWithReadyOrders(6);
  FillTheDisk(JournalPath());
  for (int order = 1; order <= 3; ++order) {
    player.DeliverOrder();
    game.Wait(1);
    EXPECT_EQ(Sight().orderNumber, order + 1);
    EXPECT_EQ(game.Shows(kNoRoom), order == 1) << "order " << order;
    if (order == 1) ClearTheNotice();
  }
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);

  // Once there is room, the journal is whole again: what the backend has not heard of survives a kill.
  MakeRoom(JournalPath());
  game.transport->reachable = false;
  player.DeliverOrder();
  game.Wait(1);
  game.StopEngine();
  game.transport->reachable = true;
  game.Launch();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.PlayDay();
  EXPECT_EQ(Sight().orderNumber, 5);
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
  EXPECT_FALSE(game.Shows(kNoRoom));
}

TEST_F(KeptWrites, ASpoiltJournalIsSetAsideAndEveryReadableWriteLands) {
  const auto session = game.SignInPlayer();
  LeaveBehind({Grant(5, "kept-1"), Grant(7, "kept-2")}, session);
  const std::string whole = ReadFile(JournalPath()).value();
  std::string unknownKind = whole;
  unknownKind.replace(whole.rfind(R"("kind":"rpc")"), 12, R"("kind":"teleport")");
  // As a later change of that record would be, had it been cut off just before its last brace.
  const size_t second = whole.rfind('\n', whole.find("kept-2")) + 1;
  const std::string cutCopy = whole + whole.substr(second, whole.find('\n', second) - second - 1) + "\n";

  const std::tuple<const char*, std::string, int> cases[] = {
      {"truncated", whole.substr(0, whole.size() - 20), 5},
      {"empty", "", 0},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), 0},
      {"of the wrong shape", R"(["not", "pending", "writes"])", 0},
      {"with an entry of an unknown kind", unknownKind, 5},
      {"closing on a copy of a record cut one character short", cutCopy, 12},
  };
  int64_t coins = CoinsOf(session);
  for (const auto& [name, text, landing] : cases) {
    SCOPED_TRACE(name);
    for (const std::string& spoilt : SpoiltFiles()) std::filesystem::remove(spoilt);
    // Each case pays under keys of its own.
    std::string renamed = text;
    for (const char* key : {"kept-1", "kept-2"})
      for (size_t at; (at = renamed.find(key)) != std::string::npos;)
        renamed.replace(at, std::strlen(key), fmt::format("{}-{}", name[0], key + 5));
    WriteFileAtomically(JournalPath(), renamed);

    game.StartEngine();
    game.LaunchToMenu();
    game.Wait(2);
    EXPECT_EQ(CoinsOf(session), coins += landing);
    ASSERT_EQ(SpoiltFiles().size(), 1u);
    EXPECT_EQ(ReadFile(SpoiltFiles().front()), renamed) << "the file is kept as it was";
    EXPECT_TRUE(game.log.Contains("The pending writes were not all readable"));
    EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
  }
}

// A spoilt journal is read while no new file can be written, the grants are refused, and the game is killed.
// The next start, with room again, still finds what the spoilt file held.
TEST_F(KeptWrites, ASpoiltJournalOnAFullDiskIsGivenUpOnlyOnceANewOneHoldsItsWrites) {
  const auto session = game.SignInPlayer();
  LeaveBehind({Grant(5, "kept-1"), Grant(7, "kept-2")}, session);
  const std::string whole = ReadFile(JournalPath()).value();
  const std::string cut = whole.substr(0, whole.size() - 20);
  WriteFileAtomically(JournalPath(), cut);
  // No draft of a new file can be written.
  std::filesystem::create_directories(JournalPath() + ".new/full");
  const int64_t coins = CoinsOf(session);

  game.StartEngine();
  RefuseGrants();
  game.LaunchToMenu();
  game.Wait(2);
  game.StopEngine();
  std::filesystem::remove_all(JournalPath() + ".new");
  game.transport->hook = nullptr;

  game.StartEngine();
  EXPECT_EQ(CoinsOf(session), coins);
  game.LaunchToMenu();
  game.Wait(2);
  EXPECT_EQ(CoinsOf(session), coins + 5);
  ASSERT_EQ(SpoiltFiles().size(), 1u);
  EXPECT_EQ(ReadFile(SpoiltFiles().front()), cut);
  EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
}

// A folder stands in the journal's place, as none of the journal's own files do: it is moved aside, and the
// journal written anew keeps the grants that were refused through a kill. The next start lands them with no
// tap, and the player is told of nothing.
TEST_F(KeptWrites, AFolderInTheJournalsPlaceIsSetAsideAndTheWritesKeptAnew) {
  std::filesystem::create_directories(JournalPath() + "/inside");
  RefuseGrants();
  ResumeWithReadyOrders(4);
  for (int order = 1; order <= 2; ++order) {
    player.DeliverOrder();
    game.Wait(1);
  }
  EXPECT_EQ(StoredWallet("coins"), 100);
  game.StopEngine();
  game.transport->hook = nullptr;

  game.Launch();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.Wait(2);
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
  EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
  ASSERT_EQ(SpoiltFiles().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(SpoiltFiles().front() + "/inside"));
  EXPECT_TRUE(game.log.Contains("is no file that can be read"));
  EXPECT_FALSE(game.Shows(kNoRoom));
}

// Where the journal cannot be written in the folder's place either, the player is told as on a full disk.
TEST_F(KeptWrites, AFolderInTheJournalsPlaceWhereNoJournalCanBeWrittenIsToldAsAFullDisk) {
  std::filesystem::create_directories(JournalPath() + "/inside");
  std::filesystem::create_directories(JournalPath() + ".new/full");
  game.LaunchToMenu();
  EXPECT_TRUE(game.Shows(kNoRoom));
  EXPECT_FALSE(std::filesystem::exists(JournalPath()));
}

// Each start finds the journal spoilt anew, by a line that it cannot read: only the newest copies are kept.
TEST_F(KeptWrites, OnlyTheNewestSpoiltCopiesAreKept) {
  game.LaunchToMenu();
  for (int start = 1; start <= 12; ++start) {
    game.StopEngine();
    std::ofstream(JournalPath(), std::ios::app) << "spoilt at start " << start << "\n";
    game.LaunchToMenu();
  }
  std::vector<std::string> kept;
  for (const std::string& spoilt : SpoiltFiles()) {
    const std::string text = ReadFile(spoilt).value_or("");
    kept.push_back(text.substr(text.rfind("spoilt at start")));
  }
  std::ranges::sort(kept);
  EXPECT_EQ(kept, (std::vector<std::string>{"spoilt at start 10\n", "spoilt at start 11\n",
                                            "spoilt at start 12\n"}));
}

TEST_F(KeptWrites, TheWritesThatAnEarlierVersionKeptLandForTheFirstPlayerToSignIn) {
  const auto session = game.SignInPlayer();
  const PendingWrite grant = Grant(5, "older-1");
  const Json write = {{"kind", "rpc"}, {"target", grant.target}, {"key", ""}, {"body", grant.body},
                      {"score", 0},    {"lane", grant.lane}};
  WriteFileAtomically(JournalPath(), ToJsonText({{"writes", {write}}, {"versions", Json::object()}}));
  game.LaunchToMenu();
  game.Wait(2);
  EXPECT_EQ(CoinsOf(session), 105);
  EXPECT_TRUE(SpoiltFiles().empty());
}

// A profile whose grant could not land, then played by another account, as after signing in elsewhere: the
// grant waits for its own player, and each is paid its own.
TEST_F(KeptWrites, AWriteIsSentOnlyInTheSessionOfItsPlayer) {
  ResumeWithReadyOrders(3);
  const auto owner = game.SignInPlayer();
  RefuseGrants();
  player.DeliverOrder();
  const int earned = player.tally.coinsEarned;
  game.Wait(1);
  game.StartEngine();
  game.transport->hook = nullptr;

  const auto other = game.SignInOther("Somebody Else");
  game.SetDay(other, 3);
  game.Await(game.Api().WriteStorageObjectsAsync(
      other, {{"saves", "dayProgress", DayToJson(*MakeDay(3, {Ids{kRoll}, Ids{kRoll}}, {kRoll}))}}));
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, other->AuthToken());
  ProtectedStorage::Get().SetString(Constants::PP_KEY_REFRESHTOKEN, other->RefreshToken());
  game.LaunchToMenu();
  ASSERT_EQ(game.Coordinator().nakamaSystem->UserId(), other->UserId());
  game.PlayDay();
  player.tally = {};
  player.DeliverOrder();
  game.Wait(PendingWrites::kLongestPauseSeconds + 1);
  EXPECT_EQ(CoinsOf(other), 100 + player.tally.coinsEarned);
  EXPECT_EQ(CoinsOf(owner), 100);
  EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());

  game.StartEngine();
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, owner->AuthToken());
  ProtectedStorage::Get().SetString(Constants::PP_KEY_REFRESHTOKEN, owner->RefreshToken());
  game.LaunchToMenu();
  game.Wait(2);
  EXPECT_EQ(CoinsOf(owner), 100 + earned);
  EXPECT_EQ(CoinsOf(other), 100 + player.tally.coinsEarned);
}

// The version that a save expects outlives a kill: a save left behind does not undo one that another device
// made meanwhile.
TEST_F(KeptWrites, ASaveLeftBehindExpectsTheVersionItWasMadeOn) {
  ResumeWithReadyOrders(3);
  game.transport->hook = [](const Nakama::HttpRequest& request) {
    return InProcessTransport::Fault{.refuse = request.method == "PUT" && request.target == "/v2/storage"};
  };
  player.DeliverOrder();
  game.Wait(1);
  game.StartEngine();
  game.transport->hook = nullptr;
  const DayRef elsewhere = MakeDay(3, std::vector(3, Ids{kRoll}), Ids(1, kRoll));
  elsewhere->currentOrderIndex = 2;
  Store(DayToJson(*elsewhere));

  game.LaunchToMenu();
  game.Wait(2);
  EXPECT_EQ(StoredDay()->currentOrderIndex, 2);
  EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
}

TEST_F(KeptWrites, AGrantKeptLongerThanTheBackendRemembersItsKeyIsDroppedNotPaidTwice) {
  ResumeWithReadyOrders(3);
  game.transport->Inject(kGrant, {.loseReply = true});
  RefuseGrants();
  player.DeliverOrder();
  game.Wait(1);
  game.StopEngine();
  game.transport->hook = nullptr;
  game.clock.Advance(31 * kDaySeconds);

  game.LaunchToMenu();
  game.Wait(2);
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
  EXPECT_TRUE(game.log.Contains("kept longer than the backend remembers its key"));
  EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
}

// Before the next launch the device's clock is set 40 days forward, and then 40 days back; the backend's runs
// on. The grants left unsent are seconds old on the backend's clock, which alone decides when it forgets
// keys.
TEST_F(KeptWrites, GrantsLeftUnsentLandOnceWhereverTheDeviceClockIsSet) {
  double backendAhead = 0;
  for (const double setBy : {40 * kDaySeconds, -40 * kDaySeconds}) {
    SCOPED_TRACE(setBy);
    ResumeWithReadyOrders(3, setBy > 0 ? 3 : 4);
    RefuseGrants();
    player.DeliverOrder();
    game.Wait(1);
    game.StopEngine();
    game.transport->hook = nullptr;
    game.clock.MoveCalendar(setBy);
    game.transport->backend->SetClockAhead(backendAhead -= setBy);

    game.LaunchToMenu();
    game.Wait(2);
    EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
    EXPECT_FALSE(game.log.Contains(PendingWrites::kKeptTooLong));
    EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
    game.StopEngine();
    game.StartEngine();
  }
}

// At the next launch, once the game is at the menu, a proxy in front of the backend answers every request
// with a page of its own for a while: undated while the device's clock is set 40 days forward, then dated a
// year ahead while it is right. Neither tells the backend's clock, which alone decides when it forgets keys:
// the grants left unsent land once.
TEST_F(KeptWrites, GrantsLeftUnsentLandOnceThroughAProxyWhosePagesTellAnotherClock) {
  const struct {
    const char* name;
    double deviceSetBy;
    std::optional<double> pagesAhead;
  } cases[] = {{"undated pages", 40 * kDaySeconds, std::nullopt},
               {"pages a year ahead", 0, 365 * kDaySeconds}};
  int day = 3;
  for (const auto& [name, deviceSetBy, pagesAhead] : cases) {
    SCOPED_TRACE(name);
    ResumeWithReadyOrders(3, day++);
    RefuseGrants();
    player.DeliverOrder();
    game.Wait(1);
    game.StopEngine();
    game.clock.MoveCalendar(deviceSetBy);
    game.transport->backend->SetClockAhead(-deviceSetBy);

    game.LaunchToMenu();
    game.transport->hook = [&, pagesAhead](const Nakama::HttpRequest&) {
      const std::string date =
          pagesAhead ? FormatHttpDate(int64_t(game.clock.UnixSeconds() + *pagesAhead)) : std::string();
      return InProcessTransport::Fault{.answer = Nakama::HttpResponse{503, "<html>Unavailable</html>", date}};
    };
    game.Wait(PendingWrites::kLongestPauseSeconds);
    game.transport->hook = nullptr;
    game.Wait(PendingWrites::kLongestPauseSeconds);
    EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
    EXPECT_FALSE(game.log.Contains(PendingWrites::kKeptTooLong));
    EXPECT_TRUE(game.Coordinator().nakamaSystem->Writes().Pending().empty());
    game.StopEngine();
    game.clock.MoveCalendar(-deviceSetBy);
    game.transport->backend->SetClockAhead(0);
    game.StartEngine();
  }
}

// A firewall or load balancer in front of the backend refuses in its own words, whatever its status; only the
// backend's own refusal drops a write.
TEST_F(KeptWrites, AGrantThatAPageFromInFrontOfTheBackendRefusesLandsOnce) {
  ResumeWithReadyOrders(4);
  for (const Nakama::HttpResponse& page : {Nakama::HttpResponse{403, "<html>403 Forbidden</html>"},
                                           {404, R"({"error":"no such route"})"},
                                           {400, ""}}) {
    SCOPED_TRACE(page.status);
    game.transport->Inject(kGrant, {.answer = page}, 3);
    player.DeliverOrder();
    game.Wait(PendingWrites::kLongestPauseSeconds);
    EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
    EXPECT_EQ(game.Wallet("coins"), StoredWallet("coins"));
  }
  EXPECT_FALSE(game.log.Contains("was refused, and is dropped"));
}

TEST_F(KeptWrites, AnOfflineDayKeepsOnlyItsNewestSaveAndPlayWaitsForNoOlderOne) {
  ResumeWithReadyOrders(6);
  game.transport->reachable = false;
  for (int order = 0; order < 4; ++order) player.DeliverOrder();
  const auto pending = game.Coordinator().nakamaSystem->Writes().Pending();
  EXPECT_EQ(std::ranges::count(pending, PendingWrite::Kind::Storage, &PendingWrite::kind), 1);
  EXPECT_EQ(std::ranges::count(pending, PendingWrite::Kind::Rpc, &PendingWrite::kind), 4);

  // What an earlier version of the game left: a save for every order of a long offline day.
  game.StartEngine();
  game.transport->reachable = true;
  const auto session = game.SignInPlayer();
  std::vector<PendingWrite> saves;
  for (int order = 0; order < 1000; ++order) {
    const DayRef day = MakeDay(3, std::vector(6, Ids{kRoll}), {});
    day->currentOrderIndex = 4;
    day->salesMade = order;
    saves.push_back({.kind = PendingWrite::Kind::Storage,
                     .target = "saves",
                     .key = Constants::STORATE_DAY_PROGRESS_KEY,
                     .body = DayToJson(*day),
                     .lane = "day-save"});
  }
  LeaveBehind(std::move(saves), session);
  game.transport->ClearRequests();
  game.LaunchToMenu();
  game.PlayDay();
  size_t saved = 0;
  for (const auto& request : game.transport->Requests("/v2/storage")) saved += request.method == "PUT";
  EXPECT_EQ(saved, 1u);
  EXPECT_EQ(StoredDay()->salesMade, 999);
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
}

// The game is killed while the journal's thread writes what a delivery added, and the backend is away. Its
// next start never stands before an order that the backend pays for: where the file lost the save that went
// with the grant, the grant goes too, and the order is played and paid again under its key; where the file
// holds the last order's batch and nothing of the completion, the day completes as it starts.
TEST_F(KeptWrites, AKillWhileADeliveryIsKeptLeavesNoOrderPaidThatTheDayStandsBefore) {
  const struct {
    const char* name;
    size_t orders;
    // Where the file ends.
    std::string text;
    bool keepingIt;
  } cases[] = {{"the grant alone", 2, R"(-order-1\")", true},
               {"the last order's writes", 1, R"(\"isCompleted\":true)", false}};
  int day = 3;
  for (const auto& [name, orders, text, keepingIt] : cases) {
    SCOPED_TRACE(name);
    game.StartEngine();
    ResumeWithReadyOrders(orders, day += 10);
    const int64_t coins = StoredWallet("coins"), stars = StoredWallet("stars");
    game.transport->reachable = false;
    player.DeliverOrder();
    game.Wait(0.5);
    game.StopEngine();
    CutTheJournal(text, keepingIt);
    game.transport->reachable = true;

    game.Launch();
    game.WaitForScreen(ScreenType::MainMenuScreen);
    game.PlayDay();
    game.Wait(1);
    const int64_t screenBefore = player.tally.coinsEarned;
    if (orders == 1) {
      EXPECT_TRUE(game.Find("DayCompletedPopup")) << "the day delivered in full completes";
    } else {
      EXPECT_EQ(Sight().orderNumber, 1) << "the day stands before the order whose save was lost";
      EXPECT_EQ(StoredWallet("coins"), coins) << "and its grant was not paid";
      player.CompleteDay();
    }
    game.Wait(PendingWrites::kLongestPauseSeconds + 1);
    EXPECT_EQ(StoredWallet("coins"),
              coins + (orders == 1 ? kPrize : player.tally.coinsEarned - screenBefore));
    EXPECT_EQ(StoredWallet("stars"), stars + 1);
    EXPECT_TRUE(StoredDay()->isCompleted);
    EXPECT_EQ(StoredScore(), day + 1);
    game.StopEngine();
  }
}

// Orders delivered while the grants are refused add to every lane, and none of them cuts a pause short.
// A grant that went out before the file held it would be known to no later run, were the game killed then,
// and would go unpaid if its day's save landed.
TEST_F(KeptWrites, NoWriteGoesOutBeforeTheFileHoldsIt) {
  ResumeWithReadyOrders(4);
  std::vector<std::string> unkept;
  game.transport->hook = [&](const Nakama::HttpRequest& request) {
    // A procedure's body is its payload as a JSON string, as the journal holds it too.
    if (request.target.find(kGrant) != std::string::npos &&
        ReadFile(JournalPath()).value_or("").find(request.body) == std::string::npos)
      unkept.push_back(request.body);
    return InProcessTransport::Fault{};
  };
  for (int order = 1; order <= 3; ++order) {
    player.DeliverOrder();
    game.Wait(1);
  }
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
  EXPECT_EQ(unkept, std::vector<std::string>{});
}

TEST_F(KeptWrites, ALanesPauseHoldsThroughTheWritesAdded) {
  ResumeWithReadyOrders(13);
  RefuseGrants();
  game.transport->ClearRequests();
  for (int order = 0; order < 12; ++order) {
    player.DeliverOrder();
    game.Wait(5);
  }
  // After pauses of 1, 2, 4, 8, 16 and 30 s.
  EXPECT_LE(game.transport->Requests(kGrant).size(), 7u);
  EXPECT_GE(game.transport->Requests(kGrant).size(), 5u);
}

// A restarted server has forgotten the linked account's session, and signing in again by the device gives the
// device's own account. The game refuses it, and keeps none of its tokens for the next start.
TEST(KeptSession, ASignInThatGivesAnotherPlayerLeavesTheStoredSession) {
  const TempDirectory profile;
  GameHarness game{{.profileDirectory = profile.Path()}};
  const auto linked = game.SignInOther("Linked");
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, linked->AuthToken());
  ProtectedStorage::Get().SetString(Constants::PP_KEY_REFRESHTOKEN, linked->RefreshToken());
  game.LaunchToMenu();
  ASSERT_EQ(game.Coordinator().nakamaSystem->UserId(), linked->UserId());

  game.transport->RestartBackend();
  game.OpenPage(PanelType::LeaderboardPanel);
  game.Wait(2);
  EXPECT_TRUE(game.log.Contains("Signing in again gave another player"));
  EXPECT_EQ(ProtectedStorage::Get().GetString(Constants::PP_KEY_AUTHTOKEN), linked->AuthToken());
}

// The secrets' file can take no new draft until the disk goes on, once the game is at the menu: the game
// signs in and comes to the menu all the same, and the session is kept once the disk goes on.
TEST(KeptSession, IsWrittenAwayFromTheFrame) {
  const TempDirectory profile;
  GameHarness game{{.profileDirectory = profile.Path()}};
  const std::string secrets = game.profile.PathOf("secrets.json");
  StalledDisk disk(game, {secrets + ".new"});
  game.LaunchToMenu();
  disk.GoOn();
  EXPECT_FALSE(disk.Stalled());

  const std::string token = game.Coordinator().nakamaSystem->Session()->AuthToken();
  game.StopEngine();
  EXPECT_NE((disk.Written(0) + ReadFile(secrets).value_or("")).find(token), std::string::npos);
}

// A new player's preferences and device id go to a disk that stalls, a file at a time: the frame goes on, the
// sign-in waits until the id is on the disk, and what a touch then sets is on the disk once the game has
// closed.
TEST(KeptDeviceState, IsWrittenAwayFromTheFrameAndTheIdBeforeTheSignIn) {
  const TempDirectory profile;
  GameHarness game{{.profileDirectory = profile.Path()}};
  const std::string deviceId = game.profile.PathOf("device_id"),
                    preferences = game.profile.PathOf("preferences.json");
  StalledDisk disk(game, {preferences + ".new", deviceId + ".new"});
  std::vector<std::string> signedInUnkept;
  int signIns = 0;
  game.transport->hook = [&](const Nakama::HttpRequest& request) {
    if (request.target.find("/authenticate/device") != std::string::npos) {
      ++signIns;
      const std::string kept(Trim(ReadFile(deviceId).value_or("")));
      if (kept.empty() || request.body.find(kept) == std::string::npos)
        signedInUnkept.push_back(request.body);
    }
    return InProcessTransport::Fault{};
  };
  Preferences::Get().SetInt(FtueSystem::kFinishedKey, 1);
  game.Launch();
  game.Wait(3);
  disk.GoOn();
  game.Wait(3);
  EXPECT_EQ(signIns, 0) << "signed in before the device id was on the disk";
  disk.GoOn();
  EXPECT_FALSE(disk.Stalled());
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.OpenPage(PanelType::SettingsPanel);
  game.Tap("SettingsPanel/Sound");

  game.StopEngine();
  EXPECT_EQ(signedInUnkept, std::vector<std::string>{});
  EXPECT_EQ(Trim(ReadFile(deviceId).value_or("")), game.profile.DeviceId());
  const Json stored = ParseJson(ReadFile(preferences).value_or("{}"));
  EXPECT_EQ(ParseJson(stored.value(Constants::PP_KEY_SETTINGS_PREFIX, "{}")).value("isSoundOn", true), false);
}

// Two tokens kept one after the other, as a keyring keeps them, are one player's and another's after a kill
// between them. The next start signs in afresh rather than take up either.
TEST(KeptSession, TokensOfTwoPlayersAreNotRestored) {
  const TempDirectory profile;
  GameHarness game{{.profileDirectory = profile.Path()}};
  const auto linked = game.SignInOther("Linked"), other = game.SignInOther("Other");
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, linked->AuthToken());
  ProtectedStorage::Get().SetString(Constants::PP_KEY_REFRESHTOKEN, other->RefreshToken());
  game.LaunchToMenu();
  EXPECT_EQ(game.Coordinator().nakamaSystem->UserId(), game.SignInPlayer()->UserId());
}

}  // namespace

}  // namespace Vorne::Testing
