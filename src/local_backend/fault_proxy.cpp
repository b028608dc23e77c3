/*
 * Accepts TLS connections on the loopback address, numbers every request, and either answers it
 * with an error page or forwards it to the backend, sometimes after a delay. State holds the
 * settings, the server and its listener thread. Connections are served on the library's worker
 * threads, so Pass can run several times at once: the counters are atomic and the log has a mutex.
 * The constructor binds the port before starting the listener, so the port is known when it
 * returns, and the destructor must see the listener end before State is destroyed.
 */
#include "local_backend/fault_proxy.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "local_backend/tls_stream.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/time_text.h"

namespace Vorne::LocalBackend {

namespace {

// The headers that a game's request needs on its way on, and those of a reply on its way back.
constexpr const char* kRequestHeaders[] = {"Authorization", "Content-Type", "Accept"};
constexpr const char* kReplyHeaders[] = {"Content-Type", "Date"};

// Every string contains the empty one, so without the first test an unset rule would match all
// requests.
bool Holds(const std::string& target, const std::string& part) {
  return !part.empty() && target.find(part) != std::string::npos;
}

// The library's own serving keeps an idle connection for whole seconds only.
class IdleClosingServer final : public httplib::SSLServer {
 public:
  IdleClosingServer(const std::string& certificate, const std::string& key, std::chrono::milliseconds idle)
      : SSLServer(certificate.c_str(), key.c_str()), idle_(idle) {}

 private:
  // Takes over the whole life of one connection from the library: handshake, requests and closing.
  // The socket must be closed here on every path.
  bool process_and_close_socket(socket_t socket) override {
    // A client that hangs up while it is answered would otherwise end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The mask applies to this worker thread only. A write to a closed connection then fails with
    // an error that ends the serving loop.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    SSL* ssl = SSL_new(ssl_context());
    // The TLS goodbye is sent only after orderly serving, because OpenSSL forbids SSL_shutdown
    // after a failed handshake or a fatal error.
    if (ssl && SSL_set_fd(ssl, socket) == 1 && SSL_accept(ssl) == 1 && ServeRequests(ssl, socket))
      SSL_shutdown(ssl);
    // Accepts null, as when SSL_new failed. It does not close the socket, which SSL_set_fd leaves
    // to its owner.
    SSL_free(ssl);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
  }

  // Returns true when the connection went idle or was finished in order, and false when a request
  // could not be processed.
  bool ServeRequests(SSL* ssl, int socket) {
    TlsStream stream(ssl, socket);
    for (bool closed = false; !closed && stream.AwaitRequest(idle_);)
      if (!process_request(stream, false, closed, [](httplib::Request&) {})) return false;
    return true;
  }

  const std::chrono::milliseconds idle_;
};

}  // namespace

struct FaultProxy::State {
  explicit State(const Def& def) : def(def), address(ReadAddress(def.backendDirectory)) {
    const std::filesystem::path directory = def.backendDirectory;
    // The setting may be a fraction: 0.25 seconds become 250 milliseconds.
    https.emplace(directory / "certificate.pem", directory / "private_key.pem",
                  std::chrono::milliseconds(std::llround(def.idleCloseSeconds * 1000)));
    if (!https->is_valid())
      throw Exception("Cannot use the certificate in " + directory.string() + ".", "IOException");
    if (!def.logFile.empty()) log.open(def.logFile, std::ios::app);
    const httplib::Server::Handler pass = [this](const httplib::Request& request,
                                                 httplib::Response& response) { Pass(request, response); };
    https->Get(".*", pass).Post(".*", pass).Put(".*", pass).Delete(".*", pass);
    // Replaces the library's own socket options. SO_REUSEADDR lets a restarted proxy take its port
    // back while old connections linger, yet on Linux a port with a live listener is still
    // refused.
    https->set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // One call reports success and the other the port chosen, so both are reduced to a port, or a
    // negative number on failure.
    port = def.port ? (https->bind_to_port("127.0.0.1", def.port) ? def.port : -1)
                    : https->bind_to_any_port("127.0.0.1");
    if (port < 0) throw Exception("Cannot listen on port " + std::to_string(def.port) + ".", "IOException");
    // Started last, since requests use the rest of State. The flag is set however listening ends,
    // so the destructor does not wait for a listener that has already stopped.
    listener = std::jthread([this] {
      https->listen_after_bind();
      ended = true;
    });
  }

  // Static because it runs while the members are still being initialized. A missing file is read
  // as empty text, which does not parse, so it ends in the same exception as a damaged one.
  static Json ReadAddress(const std::string& directory) {
    const std::string file = (std::filesystem::path(directory) / "backend.json").string();
    const auto address = TryParseJson(ReadFile(file).value_or(""));
    if (!address || !address->contains("port"))
      throw Exception("There is no backend's address in " + file + ".", "IOException");
    return *address;
  }

  void Pass(const httplib::Request& request, httplib::Response& response) {
    // Counting starts at 1 and includes requests that are refused, so a refuseBeforeEvery of 3
    // hits requests 3, 6 and 9.
    const uint64_t number = ++requests;
    std::string outcome;
    // The counter rises only for matching targets. With a forbiddenCount of 2 the first two get
    // 403; the third makes it 3 and falls through to the other rules.
    if (Holds(request.target, def.forbiddenTarget) && ++forbidden <= uint64_t(def.forbiddenCount)) {
      Answer(response, 403, "Forbidden");
      outcome = "forbidden before the backend";
    } else if ((def.refuseBeforeEvery && number % def.refuseBeforeEvery == 0) ||
               std::ranges::any_of(def.refusedTargets,
                                   [&](const auto& part) { return Holds(request.target, part); })) {
      Answer(response, 503, "Service Unavailable");
      outcome = "refused before the backend";
    } else {
      // The exchange lets a single request win even if two matching ones arrive together. It is
      // reached only on a match, so other requests do not use up the hold. The sleep blocks just
      // this worker.
      if (Holds(request.method + " " + request.target, def.heldTarget) && !held.exchange(true)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(def.holdSeconds));
        outcome = "held, then ";
      }
      const bool passed = Forward(request, response);
      // Applies only when the backend replied; a failed forward keeps its 502. The same number
      // serves both rules, so a request refused before the backend never gets here.
      if (passed && def.refuseAfterEvery && number % def.refuseAfterEvery == 0) {
        Answer(response, 503, "Service Unavailable");
        outcome += "refused after the backend";
      } else {
        outcome += passed ? "passed" : "the backend did not answer";
      }
    }
    // The query is cut off, so "/a?b=1" is logged as "/a".
    Note(request.method + " " + request.target.substr(0, request.target.find('?')) + " " +
         std::to_string(response.status) + " " + outcome);
  }

  bool Forward(const httplib::Request& request, httplib::Response& response) {
    httplib::SSLClient backend("127.0.0.1", address.at("port").get<int>());
    // The backend's certificate serves as the authority it is checked against, so verification
    // works without a public one.
    backend.set_ca_cert_path(address.value("certificate", "").c_str());
    backend.enable_server_certificate_verification(true);
    // The target goes on as it arrived; encoding it again could change what the backend reads.
    backend.set_url_encode(false);
    backend.set_read_timeout(120);
    httplib::Request onward;
    onward.method = request.method;
    onward.path = request.target;
    onward.body = request.body;
    for (const char* name : kRequestHeaders)
      if (request.has_header(name)) onward.set_header(name, request.get_header_value(name));
    const httplib::Result reply = backend.send(onward);
    // Only a missing reply counts as failure. An error status from the backend is copied like any
    // other reply and counts as passed.
    if (!reply) {
      response.status = 502;
      return false;
    }
    response.status = reply->status;
    response.body = reply->body;
    for (const char* name : kReplyHeaders)
      if (reply->has_header(name)) response.set_header(name, reply->get_header_value(name));
    return true;
  }

  // A page of the proxy's own, in its words rather than the backend's.
  void Answer(httplib::Response& response, int status, const char* reason) const {
    const std::string title = fmt::format("{} {}", status, reason);
    response.status = status;
    response.set_content(
        fmt::format("<html><head><title>{0}</title></head><body><h1>{0}</h1></body></html>", title),
        "text/html");
    // Tests whether a value is present, so 0 still dates the page, with the current time; -60
    // dates it a minute back.
    if (def.pageDateAheadSeconds) {
      const double now =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      response.set_header("Date", FormatHttpDate(std::llround(now + *def.pageDateAheadSeconds)));
    }
  }

  void Note(const std::string& line) {
    if (!log.is_open()) return;
    const std::scoped_lock lock(logging);
    // The flush after each line keeps the log complete when the proxy is killed.
    log << line << std::endl;
  }

  const Def def;
  const Json address;
  std::optional<IdleClosingServer> https;
  int port = 0;
  std::atomic<uint64_t> requests = 0, forbidden = 0;
  std::atomic<bool> held = false, ended = false;
  std::mutex logging;
  std::ofstream log;
  // Declared last so that it is destroyed, and thereby joined, before the server, flags and log
  // that its thread uses.
  std::jthread listener;
};

FaultProxy::FaultProxy(const Def& def) : state_(std::make_unique<State>(def)) {}

// Stopping has no effect until the listener has begun.
FaultProxy::~FaultProxy() {
  // Repeats the stop until the listener reports its end, because a single call could come before
  // the server runs and be lost.
  for (; !state_->ended; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
    if (state_->https->is_running()) state_->https->stop();
}

int FaultProxy::Port() const { return state_->port; }

std::string FaultProxy::AddressText() const {
  Json address = state_->address;
  address["port"] = state_->port;
  return ToJsonText(address) + "\n";
}

}  // namespace Vorne::LocalBackend
