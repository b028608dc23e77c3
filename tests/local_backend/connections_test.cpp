#include "local_backend/connections.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "support/log_capture.h"

namespace Vorne::Testing {

namespace {

using LocalBackend::Connections;
using Next = Connections::Next;

// A client, at the far end of a socket pair, and what the server's thread for it reports before it waits for
// the connection to close.
class Client {
 public:
  using Progress = std::function<void()>;

  Client() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_); }
  ~Client() {
    for (const int end : ends_) close(end);
  }

  // What the server runs for it.
  std::function<void()> Served(Progress progress) {
    return [this, progress] {
      refused_ = Connections::Refused();
      servedOnTheListener_ = std::this_thread::get_id() == listener_;
      if (!refused_) {
        Connections::Opened(ends_[1]);
        progress();
      }
      reported_.set_value();
      for (char ignored; !refused_ && recv(ends_[1], &ignored, 1, 0) > 0;) {
      }
    };
  }

  void AwaitProgress() { reported_.get_future().wait(); }
  // Whether the server has closed it, as the client finds at once.
  bool Closed() const {
    char ignored;
    return recv(ends_[0], &ignored, 1, MSG_DONTWAIT) == 0;
  }
  void HangUp() { shutdown(ends_[0], SHUT_RDWR); }
  bool Refused() const { return refused_; }
  bool ServedOnTheListener() const { return servedOnTheListener_; }

 private:
  int ends_[2] = {-1, -1};
  std::promise<void> reported_;
  const std::thread::id listener_ = std::this_thread::get_id();
  bool refused_ = false, servedOnTheListener_ = false;
};

class ConnectionPlaces : public testing::Test {
 protected:
  // The server's threads end as their clients hang up.
  void TearDown() override {
    for (auto& client : clients) client->HangUp();
  }

  Client& Arrive(Client::Progress progress = [] {}) {
    Client& client = *clients.emplace_back(std::make_unique<Client>());
    connections->Accept(client.Served(progress));
    client.AwaitProgress();
    return client;
  }

  LogCapture log;
  std::vector<std::unique_ptr<Client>> clients;
  std::optional<Connections> connections;
};

void Answered() { Connections::Answered(Next::kNothing); }
void AnsweringOne() { Connections::Answering(); }
void SendingOne() {
  Connections::Answering();
  Connections::Sending();
}
void AnsweredWithTheNextOneWhole() { Connections::Answered(Next::kWhole); }

// A newcomer takes the place of whichever has gone the longest without a whole request, idle or halfway
// through one, and never that of one that is answering or holds a whole request yet to be answered.
TEST_F(ConnectionPlaces, ANewcomerDisplacesTheOneLongestWithoutAWholeRequest) {
  connections.emplace(Connections::Def{.maxConnections = 3});
  Client& unfinished = Arrive();
  Client& busy = Arrive(AnsweringOne);
  Client& pipelined = Arrive(AnsweredWithTheNextOneWhole);
  Client& idle = Arrive(Answered);
  EXPECT_TRUE(unfinished.Closed()) << "opened before the others had their requests answered";
  EXPECT_FALSE(busy.Closed() || pipelined.Closed() || idle.Closed());

  Client& newcomer = Arrive();
  EXPECT_TRUE(idle.Closed()) << "answered before the newcomer opened";
  EXPECT_FALSE(busy.Closed() || pipelined.Closed() || newcomer.Closed() || newcomer.Refused());
}

// A connection whose answer the client does not take in gets no place of its own: a newcomer takes it as it
// would an idle one's, and the listener closes it once the answer is late.
TEST_F(ConnectionPlaces, AConnectionWhoseAnswerHasNotGoneGivesUpItsPlace) {
  connections.emplace(Connections::Def{.maxConnections = 2, .answerTime = std::chrono::seconds(0)});
  Client& stuck = Arrive(SendingOne);
  Client& busy = Arrive(AnsweringOne);
  Client& newcomer = Arrive();
  EXPECT_TRUE(stuck.Closed());
  EXPECT_FALSE(busy.Closed() || newcomer.Refused());

  Client& late = Arrive(SendingOne);
  EXPECT_TRUE(newcomer.Closed()) << "opened before the late one";
  connections->Sweep();
  EXPECT_TRUE(late.Closed());
  EXPECT_FALSE(busy.Closed());
}

// Refusing costs no thread: the listener closes the newcomer itself.
TEST_F(ConnectionPlaces, WhileEveryOneIsAnsweringANewcomerIsRefusedOnTheListenersThread) {
  connections.emplace(Connections::Def{.maxConnections = 2});
  Client& first = Arrive(AnsweringOne);
  Client& second = Arrive(AnsweredWithTheNextOneWhole);
  Client& refused = Arrive();
  EXPECT_TRUE(refused.Refused() && refused.ServedOnTheListener());
  EXPECT_FALSE(first.Closed() || second.Closed() || first.ServedOnTheListener());
  EXPECT_TRUE(
      log.Contains("The local backend refuses new connections: all 2 that it serves at once are "
                   "answering."));
}

}  // namespace

}  // namespace Vorne::Testing
