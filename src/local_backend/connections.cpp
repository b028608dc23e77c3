#include "local_backend/connections.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/log.h"

namespace Vorne::LocalBackend {

namespace {

using SteadyClock = std::chrono::steady_clock;

enum class Phase { kReading, kAnswering, kSending, kWaiting };

}  // namespace

struct Connections::Connection {
  ~Connection() {
    if (thread.joinable()) thread.join();
    if (socket >= 0) close(socket);
  }

  // Ends it: its own thread then finds the socket closed, wherever it is waiting.
  void Close() {
    if (socket >= 0) shutdown(socket, SHUT_RDWR);
    closed = true;
  }

  // Whether bytes have come that its thread has not read yet: while it waits, they may be a whole request.
  bool HasUnreadBytes() const {
    pollfd ready{.fd = socket, .events = POLLIN};
    return poll(&ready, 1, 0) > 0;
  }

  // One whose thread has yet to begin has sent nothing that could be answered, and is closed as it begins.
  // One that is sending has had its request applied; but a client that behaves takes in its answer at once,
  // so one still sending is most likely a client that does not read.
  bool CanBeDisplaced() const {
    return !closed && phase != Phase::kAnswering &&
           !(phase == Phase::kWaiting && socket >= 0 && HasUnreadBytes());
  }

  std::mutex mutex;
  Phase phase = Phase::kReading;
  // When the request being read began: its opening, or the first bytes after an answer.
  SteadyClock::time_point requestStart = SteadyClock::now();
  // When it last had a whole request answered, or else its opening.
  SteadyClock::time_point lastAnswer = requestStart;
  // When the answer being sent began to go out.
  SteadyClock::time_point answerStart;
  // A copy of the server's own, so that it stays this connection's until this record goes.
  int socket = -1;
  // Set by the listener.
  bool closed = false;

  std::atomic<bool> done = false;
  std::jthread thread;
};

namespace {

thread_local Connections::Connection* current = nullptr;
thread_local bool refusing = false;

// Moves the current connection on, if this is a connection's thread.
template <class Change>
void Update(Change change) {
  if (!current) return;
  const std::scoped_lock lock(current->mutex);
  change(*current);
}

}  // namespace

Connections::Connections(const Def& def) : def_(def) {}
Connections::~Connections() = default;

void Connections::Accept(std::function<void()> serve) {
  Sweep();
  auto served = std::ranges::count_if(
      connections_, [](const Connection& connection) { return !connection.closed && !connection.done; });
  if (served >= def_.maxConnections && CloseLongestWithoutRequest()) --served;
  const bool refused = served >= def_.maxConnections;
  if (refused != refusing_)
    Log::Warning(refused ? fmt::format("The local backend refuses new connections: all {} that it serves at "
                                       "once are answering.",
                                       served)
                         : fmt::format("The local backend serves new connections again, after refusing {}.",
                                       refusedCount_));
  refusing_ = refused;
  refusedCount_ = refused ? refusedCount_ + 1 : 0;

  if (refused) {
    refusing = true;
    serve();
    refusing = false;
    return;
  }
  Connection& connection = connections_.emplace_back();
  connection.thread = std::jthread([&connection, serve = std::move(serve)] {
    current = &connection;
    serve();
    current = nullptr;
    connection.done = true;
  });
}

void Connections::Sweep() {
  connections_.remove_if([](const Connection& connection) { return connection.done.load(); });
  CloseLateOnes();
}

void Connections::CloseLateOnes() {
  const auto now = SteadyClock::now();
  for (Connection& connection : connections_) {
    const std::scoped_lock lock(connection.mutex);
    const bool late = connection.phase == Phase::kReading   ? connection.requestStart < now - def_.requestTime
                      : connection.phase == Phase::kSending ? connection.answerStart < now - def_.answerTime
                                                            : false;
    if (!connection.closed && late) connection.Close();
  }
}

bool Connections::CloseLongestWithoutRequest() {
  Connection* longest = nullptr;
  std::unique_lock<std::mutex> longestLock;
  for (Connection& connection : connections_) {
    std::unique_lock lock(connection.mutex);
    if (!connection.CanBeDisplaced() || (longest && longest->lastAnswer <= connection.lastAnswer)) continue;
    longest = &connection;
    longestLock = std::move(lock);
  }
  if (longest) longest->Close();
  return longest;
}

void Connections::Opened(int socket) {
  Update([socket](Connection& connection) {
    if (connection.socket < 0) connection.socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (connection.closed) connection.Close();
  });
}

void Connections::Received() {
  Update([](Connection& connection) {
    if (connection.phase != Phase::kWaiting) return;
    connection.phase = Phase::kReading;
    connection.requestStart = SteadyClock::now();
  });
}

void Connections::Answering() {
  Update([](Connection& connection) { connection.phase = Phase::kAnswering; });
}

void Connections::Sending() {
  Update([](Connection& connection) {
    if (connection.phase == Phase::kSending) return;
    connection.phase = Phase::kSending;
    connection.answerStart = SteadyClock::now();
  });
}

void Connections::Answered(Next next) {
  Update([next](Connection& connection) {
    connection.lastAnswer = connection.requestStart = SteadyClock::now();
    connection.phase = next == Next::kWhole  ? Phase::kAnswering
                       : next == Next::kPart ? Phase::kReading
                                             : Phase::kWaiting;
  });
}

bool Connections::Refused() { return refusing; }

}  // namespace Vorne::LocalBackend
