#include "local_backend/server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "local_backend/backend.h"
#include "local_backend/certificate.h"
#include "local_backend/connections.h"
#include "platform/core/file_lock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/time_text.h"

namespace Vorne::LocalBackend {

namespace {

// Connections are kept in `Connections`, which learns of each one's progress through these hooks, on the
// connection's own thread.
int RefuseBeyondCap(SSL*, int* alert, void*) {
  if (!Connections::Refused()) return SSL_CLIENT_HELLO_SUCCESS;
  *alert = SSL_AD_INTERNAL_ERROR;
  return SSL_CLIENT_HELLO_ERROR;
}

void NoteHandshake(const SSL* ssl, int where, int) {
  if (where & SSL_CB_HANDSHAKE_START) Connections::Opened(SSL_get_fd(ssl));
}

void NoteReceived(int sent, int, int, const void*, size_t, SSL*, void*) {
  if (!sent) Connections::Received();
}

// The library serves each connection on one thread for as long as it stays open, and lets its accept loop
// hand them out.
class ConnectionQueue final : public httplib::TaskQueue {
 public:
  explicit ConnectionQueue(const Connections::Def& def) : connections_(std::in_place, def) {}

  // These are called on the listener's thread.
  void enqueue(std::function<void()> serve) override { connections_->Accept(std::move(serve)); }
  void on_idle() override { connections_->Sweep(); }
  void shutdown() override { connections_.reset(); }

 private:
  std::optional<Connections> connections_;
};

// The library does not hand out its connections, and would wait for each idle one to time out. A reply that
// is being written still goes out.
void StopReadingFromConnections(int port) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/fd", ignored)) {
    const int descriptor = std::atoi(entry.path().filename().c_str());
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) == 0 &&
        local.sin_family == AF_INET && local.sin_addr.s_addr == htonl(INADDR_LOOPBACK) &&
        local.sin_port == htons(port))
      shutdown(descriptor, SHUT_RD);
  }
}

httplib::SSLServer MakeHttps(const std::string& certificateFile, const std::string& keyFile) {
  EnsureCertificate(certificateFile, keyFile);
  return {certificateFile.c_str(), keyFile.c_str()};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two servers on one folder would each answer with their own sessions, and write their own port over the
// other's in backend.json.
FileLock LockFolder(const std::filesystem::path& directory) {
  MakeOwnFolder(directory);
  return {directory / "backend.lock",
          "another local backend is already running on the folder " + directory.string()};
}

// The port of the last run, or 0.
int LastPort(const std::string& addressFile) {
  const auto address = TryParseJson(ReadFile(addressFile).value_or(""));
  return address && address->contains("port") && address->at("port").is_number_unsigned()
             ? address->at("port").get<uint16_t>()
             : 0;
}

}  // namespace

struct Server::State {
  State(const Def& def, const Clock& clock)
      : directory(std::filesystem::absolute(def.directory).lexically_normal()),
        lock(LockFolder(directory)),
        backend({.directory = directory,
                 .tokenSeconds = def.tokenSeconds,
                 .clockAheadSeconds = def.clockAheadSeconds},
                clock),
        https(MakeHttps(certificateFile, directory / "private_key.pem")) {
    if (!https.is_valid())
      throw Exception("Cannot use the certificate " + certificateFile + ".", "IOException");
    Configure(def);
    Bind(def.port);
  }

  void Configure(const Def& def) {
    constexpr int kIdleSeconds = 60, kRequestSeconds = 5;
    const Connections::Def connections{.maxConnections = def.maxConnections,
                                       .requestTime = std::chrono::seconds(kRequestSeconds)};
    https.new_task_queue = [connections] { return new ConnectionQueue(connections); };
    // Often enough for a connection late with its request to be closed soon after its time is up.
    https.set_idle_interval(std::chrono::milliseconds(500));
    SSL_CTX_set_client_hello_cb(https.ssl_context(), RefuseBeyondCap, nullptr);
    SSL_CTX_set_info_callback(https.ssl_context(), NoteHandshake);
    SSL_CTX_set_msg_callback(https.ssl_context(), NoteReceived);
    https.set_logger([](const httplib::Request&, const httplib::Response&) { Connections::Answered(); });
    https.set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(kIdleSeconds).set_tcp_nodelay(true);
    https.set_payload_max_length(Backend::kMaxRequestBytes);
    // The default would let two servers share a port.
    https.set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    https.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      const bool takesBody = request.method != "GET" && request.method != "DELETE";
      // The library's cap on a body does not hold for one that is chunked, compressed or of no stated length.
      const bool capped = !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding") &&
                          (!takesBody || request.has_header("Content-Length"));
      // The library would read a length that is not a number as none.
      const std::string length = request.get_header_value("Content-Length");
      const bool readable =
          !request.has_header("Content-Length") || (!length.empty() && std::ranges::all_of(length, IsDigit));
      if (capped && readable) return httplib::Server::HandlerResponse::Unhandled;
      response.status = readable ? 411 : 400;
      // The body is left unread, so nothing after it on the connection could be told from it.
      response.set_header("Connection", "close");
      return httplib::Server::HandlerResponse::Handled;
    });
    https.set_error_handler(
        httplib::Server::Handler([](const httplib::Request&, httplib::Response& response) {
          Connections::Answering();
          if (response.body.empty())
            response.set_content(R"({"code":3,"message":"The request is malformed or too large."})",
                                 "application/json");
        }));

    const httplib::Server::Handler forward = [this](const httplib::Request& request,
                                                    httplib::Response& response) {
      Connections::Answering();
      const auto reply = backend.Handle({.method = request.method,
                                         .target = request.target,
                                         .authorization = request.get_header_value("Authorization"),
                                         .body = request.body});
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    };
    https.Get(".*", forward).Post(".*", forward).Put(".*", forward).Delete(".*", forward);
    // As every HTTP server should, and Nakama does: a client learns from it how long its tokens last.
    https.set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
      response.set_header("Date", FormatHttpDate(int64_t(backend.UnixSeconds())));
    });
  }

  // Left to choose, it prefers the port of its last run, so that running games find it again after a restart.
  void Bind(int wanted) {
    port = wanted ? wanted : LastPort(addressFile);
    if (port && https.bind_to_port(kHost, port)) return;
    port = wanted ? -1 : https.bind_to_any_port(kHost);
    if (port < 0) throw Exception("Cannot listen on port " + std::to_string(wanted) + ".", "IOException");
  }

  const std::filesystem::path directory;
  const FileLock lock;
  const std::string certificateFile = directory / "certificate.pem";
  const std::string addressFile = directory / "backend.json";
  Backend backend;
  httplib::SSLServer https;
  int port = 0;
  std::atomic<bool> ended = false;
  std::jthread listener;
};

Server::Server(const Def& def, const Clock& clock) : state_(std::make_unique<State>(def, clock)) {
  const Json address = {
      {"host", kHost}, {"port", Port()}, {"key", ServerKey()}, {"certificate", CertificateFile()}};
  WriteFileAtomically(AddressFile(), ToJsonText(address) + "\n");
  state_->listener = std::jthread([state = state_.get()] {
    state->https.listen_after_bind();
    state->ended = true;
  });
}

Server::~Server() {
  // Stopping has no effect until the listener has begun, and a connection may be accepted at the last moment.
  bool stopped = false;
  for (; !state_->ended; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    if (stopped) {
      StopReadingFromConnections(Port());
    } else if (state_->https.is_running()) {
      state_->https.stop();
      stopped = true;
    }
  }
}

int Server::Port() const { return state_->port; }
const std::string& Server::ServerKey() const { return state_->backend.ServerKey(); }
std::string Server::CertificateFile() const { return state_->certificateFile; }
std::string Server::AddressFile() const { return state_->addressFile; }

}  // namespace Vorne::LocalBackend
