#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>

#include "local_backend/connections.h"

namespace Vorne::LocalBackend {

// A connection's TLS, read ahead into a buffer of its own, so that the requests that came with one write
// can be seen and answered each in turn. What it reads and writes counts as progress for `Connections`.
class TlsStream final : public httplib::Stream {
 public:
  // How long a write may wait for the client to take in what came before.
  static constexpr std::chrono::seconds kWriteTime{5};

  TlsStream(SSL* ssl, int socket);

  // Whether a request has begun within `idle`. Its end is a beginning too, which the request's reading then
  // finds.
  bool AwaitRequest(std::chrono::milliseconds idle) const;
  // Reads on until the next request's head has come whole, or more than `mostBytes` of it has, or the client
  // hung up first.
  enum class Head { kWhole, kTooLarge, kEnded };
  Head ReadHead(size_t mostBytes);
  // Waits up to `most` until the client has taken in all that was written to it; whether it has.
  bool AwaitSent(std::chrono::milliseconds most) const;
  // What has come of the next request, without waiting for more.
  Connections::Next Next();

  bool is_readable() const override { return Buffered(); }
  bool is_writable() const override;
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  bool Buffered() const { return offset_ < buffer_.size() || SSL_pending(ssl_) > 0; }
  // Appends what comes next: the bytes' count, 0 at the end, or -1 on an error.
  int Fill();

  SSL* const ssl_;
  const int socket_;
  std::string buffer_;
  size_t offset_ = 0;
};

}  // namespace Vorne::LocalBackend
