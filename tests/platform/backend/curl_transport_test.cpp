// Over real sockets on the loopback interface.

#include "platform/backend/curl_transport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "local_backend/server.h"
#include "platform/backend/backend_address.h"
#include "platform/backend/client.h"
#include "platform/core/scheduler.h"
#include "platform/core/time_text.h"
#include "platform/core/waits.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using namespace Nakama;

class RealNetwork : public testing::Test {
 protected:
  // The transport's own time-out bounds the wait.
  template <class T>
  T Await(const Task<T>& task) {
    for (; !task.IsDone(); std::this_thread::yield()) scheduler.Tick();
    return task.Result();
  }

  RealClock clock;
  Scheduler scheduler;
  TempDirectory folder;
};

TEST_F(RealNetwork, HttpsWorksWithTheTrustedCertificateAlone) {
  const LocalBackend::Server server({.directory = folder.Path() + "/ours"}, clock);
  const LocalBackend::Server stranger({.directory = folder.Path() + "/theirs"}, clock);
  const BackendAddress address = BackendAddress::Load(server.AddressFile());
  Nakama::Client api("https", address.host, address.port, address.key);
  {
    const CurlTransport transport(address.certificate);
    const SessionRef session = Await(api.AuthenticateDeviceAsync("device-of-ann", "Ann"));
    Await(api.UpdateAccountAsync(session, "Änn & co"));
    EXPECT_THROW(Await(api.JoinGroupAsync(session, "none")), ApiResponseException);

    std::vector<Task<ApiAccount>> burst;
    for (int i = 0; i < 20; ++i) burst.push_back(api.GetAccountAsync(session));
    Await(WhenAll(burst));
    EXPECT_EQ(burst.back().Result().User.Username, "Änn & co");

    // The same server under a name that its certificate does not carry.
    Nakama::Client misnamed("https", "other.localhost", address.port, address.key);
    EXPECT_THAT([&] { Await(misnamed.AuthenticateDeviceAsync("device-of-ann")); },
                testing::ThrowsMessage<TransportException>(testing::HasSubstr("certificate")));
  }
  for (const std::string& trusted : {std::string(), stranger.CertificateFile()}) {
    const CurlTransport transport(trusted);
    EXPECT_THAT([&] { Await(api.AuthenticateDeviceAsync("device-of-ann")); },
                testing::ThrowsMessage<TransportException>(testing::HasSubstr("certificate")));
  }
}

// Every reply carries the server's clock, which a session's lifetime is learnt from, however far the
// device's clock is set from it.
TEST_F(RealNetwork, ARepliesDateTellsTheServersClock) {
  constexpr double kDay = 24 * 60 * 60;
  const LocalBackend::Server server({.directory = folder.Path(), .clockAheadSeconds = -kDay}, clock);
  const BackendAddress address = BackendAddress::Load(server.AddressFile());
  CurlTransport transport(address.certificate);
  const HttpResponse reply = Await(transport.Send({.scheme = "https",
                                                   .host = address.host,
                                                   .port = address.port,
                                                   .method = "GET",
                                                   .target = "/v2/account"}));
  EXPECT_EQ(reply.status, HttpStatus::kUnauthorized);
  EXPECT_NEAR(double(ParseHttpDate(reply.date).value_or(0)), clock.UnixSeconds() - kDay, 2);

  Nakama::Client api("https", address.host, address.port, address.key);
  const SessionRef session = Await(api.AuthenticateDeviceAsync("device-of-ann"));
  EXPECT_NEAR(session->LifetimeSeconds(), double(LocalBackend::Rules::kTokenSeconds), 2);
}

// Answers the first request of each connection, and hangs up on the second once it has read it, as a server
// whose idle close crosses the request. With `thenStop`, it stops listening as it hangs up, as a server
// killed right after it applied the request. Each connection is served on a thread of its own.
class HangUpServer {
 public:
  explicit HangUpServer(bool thenStop = false) : thenStop_(thenStop) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 4) == 0 &&
                getsockname(listener_, generic, &size) == 0);
    port = ntohs(address.sin_port);
    thread_ = std::jthread([this] { Serve(); });
  }
  // Once the client has closed its connections.
  ~HangUpServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    connections_.clear();
    close(listener_);
  }

  // A new socket that nobody listens on takes the port, so that a connection to it is refused. Only shutting
  // the listener down wakes a thread that waits in accept.
  void StopListening() {
    shutdown(listener_, SHUT_RDWR);
    close(std::exchange(listener_, socket(AF_INET, SOCK_STREAM, 0)));
  }

  int port = 0;
  std::atomic<int> requests = 0;

 private:
  bool ReadRequest(int connection) {
    std::string text;
    for (char c; !text.ends_with("\r\n\r\n"); text += c)
      if (read(connection, &c, 1) != 1) return false;
    ++requests;
    return true;
  }

  void Serve() {
    const int listener = listener_;
    for (int connection; !stopped_ && (connection = accept(listener, nullptr, nullptr)) >= 0;)
      connections_.emplace_back([this, connection] {
        ServeConnection(connection);
        close(connection);
      });
  }

  void ServeConnection(int connection) {
    constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
    if (ReadRequest(connection) && send(connection, kReply.data(), kReply.size(), MSG_NOSIGNAL) > 0 &&
        ReadRequest(connection) && thenStop_) {
      stopped_ = true;
      StopListening();
    }
  }

  const bool thenStop_;
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<bool> stopped_ = false;
  std::vector<std::jthread> connections_;
  std::jthread thread_;
};

// A request that is not safe to repeat never goes out on a connection that the server may have closed; one
// that is goes again on a new connection when its reused one dies, whatever its method.
TEST_F(RealNetwork, OnlyARequestSafeToRepeatIsSentOnAReusedConnection) {
  HangUpServer server;
  CurlTransport transport;
  const auto send = [&](const char* method, SafeToRepeat repeat) {
    return transport.Send({.scheme = "http",
                           .host = "127.0.0.1",
                           .port = server.port,
                           .method = method,
                           .target = "/",
                           .repeat = repeat});
  };
  for (const char* method : {"POST", "PUT", "GET"}) {
    const int before = server.requests;
    EXPECT_EQ(Await(send(method, SafeToRepeat::No)).body, "{}");
    EXPECT_EQ(Await(send(method, SafeToRepeat::No)).body, "{}");
    EXPECT_EQ(server.requests, before + 2) << method << " went out on a connection that was reused";
  }
  for (const char* method : {"POST", "GET"}) {
    Await(send(method, SafeToRepeat::Yes));
    const int before = server.requests;
    EXPECT_EQ(Await(send(method, SafeToRepeat::Yes)).status, 200) << method;
    EXPECT_EQ(server.requests, before + 2) << method << " was not sent again once its connection died";
  }
}

// libcurl connects again to send the request anew, and that is refused: the request still arrived once.
TEST_F(RealNetwork, ARequestThatArrivedIsNotCalledUnsentWhenTheReconnectIsRefused) {
  HangUpServer server(true);
  CurlTransport transport;
  const auto send = [&] {
    return transport.Send({.scheme = "http",
                           .host = "127.0.0.1",
                           .port = server.port,
                           .method = "POST",
                           .target = "/",
                           .repeat = SafeToRepeat::Yes});
  };
  Await(send());
  try {
    Await(send());
    ADD_FAILURE() << "the second request was answered";
  } catch (const UnsentRequestException& error) {
    ADD_FAILURE() << "an applied request was called unsent: " << error.what();
  } catch (const TransportException&) {
  }
  EXPECT_EQ(server.requests, 2);
}

}  // namespace

}  // namespace Vorne::Testing
