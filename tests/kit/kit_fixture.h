#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "platform/core/clock.h"
#include "platform/core/scheduler.h"
#include "support/in_process_transport.h"
#include "support/log_capture.h"

namespace Vorne::Testing {

// Keeps every line, of every level.
class RecordingLogger final : public Roz::ILogger {
 public:
  std::vector<std::string> lines;

 private:
  void Write(Level, std::string message) override { lines.push_back(std::move(message)); }
};

// Tasks on the virtual clock, with no engine.
class TaskFixture : public testing::Test {
 protected:
  ~TaskFixture() override {
    scheduler.Abandon();
    EXPECT_THAT(log.TakeUnhandled(), testing::IsEmpty());
  }

  void Wait(double seconds) {
    for (const double end = clock.Seconds() + seconds; clock.Seconds() < end; scheduler.Tick())
      clock.Advance(0.01);
  }

  template <class T>
  T Await(const Task<T>& task) {
    for (const double end = clock.Seconds() + 60; !task.IsDone() && clock.Seconds() < end;) Wait(0.01);
    return task.Result();
  }

  // "TypeName: message"; empty if the task succeeds.
  template <class T>
  std::string FailureOf(const Task<T>& task) {
    try {
      Await(task);
      return "";
    } catch (const std::exception& error) {
      return Describe(error);
    }
  }

  LogCapture log;
  VirtualClock clock;
  Scheduler scheduler;
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

// The kit's backend services of one player.
struct KitPlayer {
  explicit KitPlayer(std::shared_ptr<Roz::NakamaSystem> system) : nakama(std::move(system)) {}

  std::string Id() const { return nakama->UserId(); }
  Task<Roz::TeamRef> CreateTeam(std::string name, bool open) const {
    return teams->CreateTeamAsync(name, "Fresh fish", open, "3", R"({"min_entry":5})",
                                  [](Nakama::Client&, Nakama::SessionRef) -> Task<bool> { co_return true; });
  }

  std::shared_ptr<Roz::NakamaSystem> nakama;
  std::shared_ptr<Roz::TeamNakamaSystem> teams = std::make_shared<Roz::TeamNakamaSystem>(nakama);
  std::shared_ptr<Roz::EconomyNakamaSystem> economy = std::make_shared<Roz::EconomyNakamaSystem>(nakama);
  std::shared_ptr<Roz::LeaderboardsNakamaSystem> boards =
      std::make_shared<Roz::LeaderboardsNakamaSystem>(nakama, std::vector<std::string>{"user"});
};

// The real client against the local backend.
class KitFixture : public TaskFixture {
 protected:
  std::shared_ptr<Roz::NakamaSystem> NewNakama(Roz::AuthorizerFunc authorizer = {}) {
    return std::make_shared<Roz::NakamaSystem>(logger, "https", "backend.test", 443, transport.ServerKey(),
                                               std::move(authorizer));
  }

  KitPlayer SignIn(const std::string& name) {
    KitPlayer player(NewNakama([name](Nakama::Client& client) {
      return client.AuthenticateDeviceAsync("device-of-" + name, name);
    }));
    Await(player.nakama->InitializeAsync());
    Await(player.economy->InitializeAsync());
    return player;
  }

  // The next such request is answered with this body in the backend's place.
  void Answer(const std::string& targetPart, std::string body, int status = 200, int times = 1) {
    transport.Inject(targetPart, {.answer = Nakama::HttpResponse{status, std::move(body)}}, times);
  }
  // The same for a remote procedure, given its payload.
  void AnswerProcedure(const std::string& name, const std::string& payload);
  // The payload of the latest call of that procedure.
  std::string LastPayload(const std::string& name) const;

  InProcessTransport transport;
};

}  // namespace Vorne::Testing
