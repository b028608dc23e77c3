#pragma once

#include <memory>
#include <string>

#include "local_backend/rules.h"
#include "platform/core/clock.h"

namespace Vorne::LocalBackend {

// The local backend behind HTTPS on the loopback interface, served by threads of its own. It listens once
// it is constructed, and its destructor does not wait for idle connections. A connection that sends no whole
// request within 5 s is closed, and so is one that takes 5 s to take in an answer, before which no further
// request of its own is read.
class Server {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  struct Def {
    // Holds the database, the certificate and the keys; made if it is missing.
    std::string directory = {};
    // When 0, that of the last run or else any free one.
    int port = 0;
    // Connections served at once. When all are taken, a new one takes the place of the one that has gone the
    // longest without a whole request answered, and is refused only if every one is answering. A game keeps
    // a few open.
    int maxConnections = 256;
    // How long an auth token lasts.
    int64_t tokenSeconds = Rules::kTokenSeconds;
    // How far the backend's clock runs ahead of the one it is given.
    double clockAheadSeconds = 0;
  };

  // Throws if the folder cannot be used, another server uses it, or the port is taken.
  Server(const Def& def, const Clock& clock);
  ~Server();

  int Port() const;
  const std::string& ServerKey() const;
  // The PEM file that a client must trust.
  std::string CertificateFile() const;
  // "backend.json" in the folder: the four values above, in the form that the game's --backend flag reads.
  std::string AddressFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Vorne::LocalBackend
