#include "local_backend/server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string_view>

#include "local_backend/backend.h"
#include "local_backend/certificate.h"
#include "local_backend/connections.h"
#include "local_backend/tls_stream.h"
#include "platform/core/file_lock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/time_text.h"

namespace Vorne::LocalBackend {

namespace {

constexpr int kIdleSeconds = 60, kRequestSeconds = 5, kAnswerSeconds = 5;
// The most that a request's head may hold, as Go's HTTP server under Nakama allows. The library bounds each
// line of it, but not their number.
constexpr size_t kMaxHeadBytes = 1 << 20;
// How long a connection that the server ends is read on, so that the client finds its answer before the
// close: with its bytes unread, the close would reset the connection and might take the answer with it.
constexpr auto kLingerTime = std::chrono::milliseconds(500);
constexpr size_t kMostLingerBytes = 1 << 20;

constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Connection: close\r\n\r\n431 Request Header Fields Too Large";

// Set on a connection's thread, while a request is answered, once the backend itself answers it. Any other
// answer refuses the request's head, whose body may be left unread: what follows on the connection cannot
// then be told from it, so the connection ends. The library ends one only when the request asks to.
thread_local bool backendAnswers = false;

// Reads and drops what the client still sends, for a while, once the server's side is shut.
void Linger(int socket) {
  const auto end = std::chrono::steady_clock::now() + kLingerTime;
  char scrap[16 * 1024];
  for (size_t read = 0; read < kMostLingerBytes;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd ready{.fd = socket, .events = POLLIN};
    if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) return;
    const ssize_t received = recv(socket, scrap, sizeof scrap, 0);
    if (received <= 0) return;
    read += size_t(received);
  }
}

// The library's own serving of a TLS connection waits on the socket for a further request, and so does not
// see one that came with the last. This serves every request that came, and tells `Connections` how each
// connection gets on.
class HttpsServer final : public httplib::SSLServer {
 public:
  using SSLServer::SSLServer;

  // Once it is bound. The library's backlog of 5 drops a newcomer's connection while a crowd reconnects, and
  // the newcomer's system tries again only a second later.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t socket) override {
    if (!Connections::Refused()) {
      // A client that hangs up while it is answered would otherwise end the process.
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
      Connections::Opened(socket);
      SSL* ssl = SSL_new(ssl_context());
      bool refused = false;
      if (ssl && SSL_set_fd(ssl, socket) == 1 && SSL_accept(ssl) == 1 && ServeRequests(ssl, socket, refused))
        SSL_shutdown(ssl);
      SSL_free(ssl);
      if (refused) {
        shutdown(socket, SHUT_WR);
        Linger(socket);
      }
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
  }

  // Whether it ended as the client or the server meant it to; `refused` when it ended on a refused head.
  bool ServeRequests(SSL* ssl, int socket, bool& refused) {
    TlsStream stream(ssl, socket);
    bool closed = false;
    while (!closed && stream.AwaitRequest(std::chrono::seconds(kIdleSeconds))) {
      const TlsStream::Head head = stream.ReadHead(kMaxHeadBytes);
      if (head == TlsStream::Head::kEnded) return false;
      if (head == TlsStream::Head::kTooLarge) {
        refused = true;
        return stream.write(kHeadTooLarge.data(), kHeadTooLarge.size()) == ssize_t(kHeadTooLarge.size());
      }
      backendAnswers = false;
      if (!process_request(stream, false, closed, [](httplib::Request&) {})) return false;
      refused = !backendAnswers;
      closed = closed || refused;
      // The next request waits until this answer has gone: the listener closes the connection first if it
      // takes too long, or another takes its place.
      if (!closed && !stream.AwaitSent(std::chrono::seconds(kAnswerSeconds))) return false;
      Connections::Answered(stream.Next());
    }
    return true;
  }
};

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

std::unique_ptr<HttpsServer> MakeHttps(const std::string& certificateFile, const std::string& keyFile) {
  EnsureCertificate(certificateFile, keyFile);
  return std::make_unique<HttpsServer>(certificateFile.c_str(), keyFile.c_str());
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
    if (!https->is_valid())
      throw Exception("Cannot use the certificate " + certificateFile + ".", "IOException");
    Configure(def);
    Bind(def.port);
  }

  void Configure(const Def& def) {
    const Connections::Def connections{.maxConnections = def.maxConnections,
                                       .requestTime = std::chrono::seconds(kRequestSeconds),
                                       .answerTime = std::chrono::seconds(kAnswerSeconds)};
    https->new_task_queue = [connections] { return new ConnectionQueue(connections); };
    // Often enough for a connection late with its request to be closed soon after its time is up.
    https->set_idle_interval(std::chrono::milliseconds(500));
    // Only for the header that tells a client how long it may keep a connection.
    https->set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(kIdleSeconds).set_tcp_nodelay(true);
    https->set_payload_max_length(Backend::kMaxRequestBytes);
    // The default would let two servers share a port.
    https->set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    https->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      const bool takesBody =
          request.method != "GET" && request.method != "HEAD" && request.method != "DELETE";
      // The library's cap on a body does not hold for one that is chunked, compressed or of no stated length.
      const bool capped = !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding") &&
                          (!takesBody || request.has_header("Content-Length"));
      // The library would read a length that is not a number as none, and of two lengths the first, where a
      // proxy in front might have read the other.
      const std::string length = request.get_header_value("Content-Length");
      bool readable =
          !request.has_header("Content-Length") || (!length.empty() && std::ranges::all_of(length, IsDigit));
      for (size_t i = 1; i < request.get_header_value_count("Content-Length"); ++i)
        readable = readable && request.get_header_value("Content-Length", i) == length;
      if (capped && readable) return httplib::Server::HandlerResponse::Unhandled;
      response.status = readable ? 411 : 400;
      return httplib::Server::HandlerResponse::Handled;
    });
    https->set_error_handler(
        httplib::Server::Handler([](const httplib::Request&, httplib::Response& response) {
          Connections::Answering();
          if (!backendAnswers) response.set_header("Connection", "close");
          if (response.body.empty())
            response.set_content(R"({"code":3,"message":"The request is malformed or too large."})",
                                 "application/json");
        }));

    const httplib::Server::Handler forward = [this](const httplib::Request& request,
                                                    httplib::Response& response) {
      Connections::Answering();
      backendAnswers = true;
      const auto reply = backend.Handle({.method = request.method,
                                         .target = request.target,
                                         .authorization = request.get_header_value("Authorization"),
                                         .body = request.body});
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    };
    https->Get(".*", forward).Post(".*", forward).Put(".*", forward).Delete(".*", forward);
    // As every HTTP server should, and Nakama does: a client learns from it how long its tokens last.
    https->set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
      response.set_header("Date", FormatHttpDate(int64_t(backend.UnixSeconds())));
    });
  }

  // Left to choose, it prefers the port of its last run, so that running games find it again after a restart.
  void Bind(int wanted) {
    port = wanted ? wanted : LastPort(addressFile);
    if (!port || !https->bind_to_port(kHost, port)) port = wanted ? -1 : https->bind_to_any_port(kHost);
    if (port < 0) throw Exception("Cannot listen on port " + std::to_string(wanted) + ".", "IOException");
    https->WidenBacklog();
  }

  const std::filesystem::path directory;
  const FileLock lock;
  const std::string certificateFile = directory / "certificate.pem";
  const std::string addressFile = directory / "backend.json";
  Backend backend;
  std::unique_ptr<HttpsServer> https;
  int port = 0;
  std::atomic<bool> ended = false;
  std::jthread listener;
};

Server::Server(const Def& def, const Clock& clock) : state_(std::make_unique<State>(def, clock)) {
  const Json address = {
      {"host", kHost}, {"port", Port()}, {"key", ServerKey()}, {"certificate", CertificateFile()}};
  WriteFileAtomically(AddressFile(), ToJsonText(address) + "\n");
  state_->listener = std::jthread([state = state_.get()] {
    state->https->listen_after_bind();
    state->ended = true;
  });
}

Server::~Server() {
  // Stopping has no effect until the listener has begun, and a connection may be accepted at the last moment.
  bool stopped = false;
  for (; !state_->ended; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    if (stopped) {
      StopReadingFromConnections(Port());
    } else if (state_->https->is_running()) {
      state_->https->stop();
      stopped = true;
    }
  }
}

int Server::Port() const { return state_->port; }
const std::string& Server::ServerKey() const { return state_->backend.ServerKey(); }
std::string Server::CertificateFile() const { return state_->certificateFile; }
std::string Server::AddressFile() const { return state_->addressFile; }

}  // namespace Vorne::LocalBackend
