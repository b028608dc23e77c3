/*
 * Runs the container of services through its initialise, pause, resume and shutdown passes, and
 * checks the game's logger. SlowService notes the start of each piece of work and then waits on
 * the virtual clock, so the order of the log lines shows whether one service finished before the
 * next began. Its two flags make the work fail, or make the handler that is told of the failure
 * throw as well. Most expectations are therefore lists of log lines.
 */
#include "kit/systems/systems.h"

#include "kit/kit_fixture.h"
#include "kit/systems/custom_logger.h"
#include "kit/systems/prerequisite_exception.h"
#include "platform/core/waits.h"

namespace Vorne::Testing {

namespace {

using namespace Roz;
using testing::ElementsAre;

// Takes a moment over everything, and notes its beginning in the log.
struct SlowService : IInitializeSystem, IShutdownSystem, IApplicationPauseSystem {
  SlowService(std::string name, LoggerRef logger) : name(std::move(name)), logger(std::move(logger)) {}

  std::string Name() const override { return name; }
  Task<> InitializeAsync() override { return Work("starts"); }
  Task<> ShutdownAsync() override { return Work("stops"); }
  Task<> PauseAsync() override { return Work("pauses"); }
  Task<> ResumeAsync() override { return Work("resumes"); }
  void Failed(Roz::ILogger& told, const std::exception_ptr&) override {
    if (failedThrows) throw NotImplementedException();
    told.Info(name + " is told");
  }

  // The line is logged before the wait, so a service started too early would show up between
  // another's start and its end. The braces in the exception's text must come out unchanged, not
  // be filled in as a format.
  Task<> Work(const char* what) {
    logger->Info(name + " " + what);
    co_await Delay(1);
    if (fails) throw Exception("broken {0}");
  }

  std::string name;
  LoggerRef logger;
  bool fails = false, failedThrows = false;
};

class Container : public TaskFixture {
 protected:
  // The members declared below are already built when this body runs, so the order of the passes
  // is A, then B.
  Container() { systems.Add(a).Add(b); }

  std::shared_ptr<SlowService> a = std::make_shared<SlowService>("A", logger);
  std::shared_ptr<SlowService> b = std::make_shared<SlowService>("B", logger);
  Systems systems{"ROZ", logger};
};

TEST_F(Container, RunsEachPassOneServiceAfterAnotherAndInitialisesOnce) {
  Await(systems.InitializeAsync());
  // The second call adds no lines to the log.
  Await(systems.InitializeAsync());
  Await(systems.PauseAsync(true));
  Await(systems.PauseAsync(false));
  Await(systems.ShutdownAsync());
  EXPECT_THAT(logger->lines,
              ElementsAre("A starts", "A, is initialized.", "B starts", "B, is initialized.",  //
                          "A pauses", "A, is paused.", "B pauses", "B, is paused.",            //
                          "A resumes", "A, is resumed.", "B resumes", "B, is resumed.",        //
                          "A stops", "A, is shutdown.", "B stops", "B, is shutdown."));
  EXPECT_THROW(systems.Add(nullptr), ArgumentNullException);
}

TEST_F(Container, OnlyTheInitialisePassSurvivesAFailure) {
  a->fails = true;
  Await(systems.InitializeAsync());
  // A's failure ends the shutdown pass, so "B stops" is missing from the lines below, whereas the
  // initialise pass went on to B.
  EXPECT_EQ(FailureOf(systems.ShutdownAsync()), "Exception: broken {0}");
  EXPECT_THAT(logger->lines,
              ElementsAre("A starts", "A is told", "A, initialize failed: Exception: broken {0}", "B starts",
                          "B, is initialized.", "A stops"));
  // A failed service does not keep the container from counting as initialised.
  EXPECT_TRUE(systems.IsInitialized() && systems.Analytics && systems.CrashLog);
}

TEST_F(Container, AFailedThatThrowsEndsThePassWhichCanBeRunAgain) {
  a->fails = a->failedThrows = true;
  EXPECT_THROW(Await(systems.InitializeAsync()), NotImplementedException);
  EXPECT_THAT(logger->lines, ElementsAre("A starts"));
  EXPECT_FALSE(systems.IsInitialized() || systems.Analytics);
  // failedThrows stays set, but without a failure Failed is not called.
  a->fails = false;
  Await(systems.InitializeAsync());
  EXPECT_TRUE(systems.IsInitialized());
}

// A service that cannot start because another did not is still told, but only the cause reaches the game's
// log.
TEST_F(Container, OnlyTheCauseOfAFailureIsReportedAsAnError) {
  struct Dependent : IInitializeSystem {
    std::string Name() const override { return "C"; }
    // This is no coroutine, so it throws at the call and not through a task; the pass has to catch
    // that too.
    Task<> InitializeAsync() override { throw PrerequisiteException("A", Name()); }
    void Failed(Roz::ILogger&, const std::exception_ptr&) override { told = true; }
    bool told = false;
  };
  const auto dependent = std::make_shared<Dependent>();
  // A and B keep writing their own lines to the recording logger, so the captured log shows just
  // what the game's logger lets through.
  Systems game{"ROZ", std::make_shared<CustomLogger>()};
  game.Add(a).Add(dependent).Add(b);
  a->fails = true;
  Await(game.InitializeAsync());

  std::vector<std::string> lines;
  for (const Log::Line& line : log.Lines()) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("A, initialize failed: Exception: broken {0}"));
  EXPECT_TRUE(dependent->told && game.IsInitialized());
}

TEST(GameLogger, KeepsOnlyErrorsAndReportsThemOnceItHasAnalytics) {
  struct Sink : IErrorSink {
    void SendError(const std::string& description) override { errors.push_back(description); }
    std::vector<std::string> errors;
  };
  LogCapture log;
  CustomLogger logger;
  // There is no sink yet: this error reaches the log but is not sent on later.
  logger.ErrorFormat("early {0}", 1);
  const auto sink = std::make_shared<Sink>();
  logger.AnalyticsSystem = sink;
  logger.Warn("dropped");
  logger.WarnFormat("dropped {0}", LogChannel::Network, 1);
  logger.Error("{0}", LogChannel::Network);
  // Arguments are put in once and not read as formats again: "{1} {0}" with "{x}" and 2 gives "2
  // {x}".
  logger.ErrorFormat("{1} {0}", LogChannel::Inventory, "{x}", 2);

  EXPECT_THAT(sink->errors, ElementsAre("[Network] {0}", "[Inventory] 2 {x}"));
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains("early 1") && log.Contains("[Inventory] 2 {x}"));
}

}  // namespace

}  // namespace Vorne::Testing
