#pragma once

// The connections that the server serves, one thread each, and the places that they hold.
//
// A connection holds a place from the moment it is accepted until it closes. It goes from reading a request,
// to answering it, to sending the answer until the client has taken it all in, to waiting, kept alive, for
// the next one; one whose next request has already arrived whole goes straight on to answering it. Nothing
// more is read from it while its answer has not gone. One that has not sent a whole request within
// `requestTime` of its opening, or of the first bytes of a later request, is closed, and so is one whose
// answer has not gone within `answerTime` of its first byte. When every place is taken, a new connection
// takes that of the one which has gone the longest without a whole request answered, whether it waits idle,
// is still reading, or has an answer that the client does not take in; only when every one is answering is it
// refused, closed at once on the listener's thread.
//
// The listener calls `Accept` and `Sweep`; each connection's own thread reports its progress through the
// static calls, which do nothing on any other thread.

#include <chrono>
#include <functional>
#include <list>

namespace Vorne::LocalBackend {

class Connections {
 public:
  struct Def {
    int maxConnections = 256;
    std::chrono::seconds requestTime{5};
    std::chrono::seconds answerTime{5};
  };

  explicit Connections(const Def& def);
  // Waits for every connection's thread, so the connections must have been told to end.
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // Serves a connection that the listener has accepted, on a thread of its own; `serve` closes it. A refused
  // one is served at once on the calling thread, where `Refused` is true.
  void Accept(std::function<void()> serve);
  // Closes the connections that are late with their request or with taking in their answer.
  void Sweep();

  // Its thread has begun to serve that socket.
  static void Opened(int socket);
  // The first bytes of a further request have come.
  static void Received();
  // Its request has been read whole and is being answered.
  static void Answering();
  // The answer has begun to go out.
  static void Sending();
  // The client has taken in the whole answer. The next request may already have come whole, or in part.
  enum class Next { kNothing, kPart, kWhole };
  static void Answered(Next next);
  // It came when every place was taken by a connection that was answering, and is to be closed at once.
  static bool Refused();

  // What is known of one connection.
  struct Connection;

 private:
  void CloseLateOnes();
  // Frees the place of the connection that has gone the longest without a whole request, if any is not
  // answering one.
  bool CloseLongestWithoutRequest();

  const Def def_;
  std::list<Connection> connections_;
  bool refusing_ = false;
  int refusedCount_ = 0;
};

}  // namespace Vorne::LocalBackend
