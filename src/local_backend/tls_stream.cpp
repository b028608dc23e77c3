#include "local_backend/tls_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "local_backend/request_framing.h"

namespace Vorne::LocalBackend {

namespace {

// At most one TLS record's worth, so one read takes in what one write of the client's sent.
constexpr size_t kChunkBytes = 16 * 1024;

bool AwaitSocket(int socket, short events, std::chrono::milliseconds wait) {
  pollfd ready{.fd = socket, .events = events};
  return poll(&ready, 1, int(wait.count())) > 0;
}

template <class Lookup>
void Describe(Lookup lookup, int socket, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  char text[INET_ADDRSTRLEN] = "";
  if (lookup(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

}  // namespace

// With the least mark of bytes not yet sent, the socket counts as writable only once the client's side has
// taken in every byte written to it, so that a write waits for the one before to have gone.
TlsStream::TlsStream(SSL* ssl, int socket) : ssl_(ssl), socket_(socket) {
  const int unsentBytes = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unsentBytes, sizeof unsentBytes);
}

bool TlsStream::AwaitRequest(std::chrono::milliseconds idle) const {
  return Buffered() || AwaitSocket(socket_, POLLIN, idle);
}

TlsStream::Head TlsStream::ReadHead(size_t mostBytes) {
  buffer_.erase(0, offset_);
  offset_ = 0;
  // The library takes the line after the last one that ended for the end of the head.
  constexpr std::string_view kHeadEnd = "\n\r\n";
  for (size_t searched = 0;;) {
    if (buffer_.find(kHeadEnd, searched) != buffer_.npos) return Head::kWhole;
    if (buffer_.size() > mostBytes) return Head::kTooLarge;
    searched = buffer_.size() - std::min(buffer_.size(), kHeadEnd.size() - 1);
    if (Fill() <= 0) return Head::kEnded;
  }
}

Connections::Next TlsStream::Next() {
  while (SSL_pending(ssl_) > 0 && Fill() > 0) {
  }
  const std::string_view unread = std::string_view(buffer_).substr(offset_);
  return unread.empty()              ? Connections::Next::kNothing
         : HoldsWholeRequest(unread) ? Connections::Next::kWhole
                                     : Connections::Next::kPart;
}

bool TlsStream::AwaitSent(std::chrono::milliseconds most) const {
  pollfd ready{.fd = socket_, .events = POLLOUT};
  return poll(&ready, 1, int(most.count())) > 0 && ready.revents == POLLOUT;
}

bool TlsStream::is_writable() const { return AwaitSocket(socket_, POLLOUT, kWriteTime); }

ssize_t TlsStream::read(char* data, size_t size) {
  if (offset_ == buffer_.size()) {
    const int received = Fill();
    if (received <= 0) return received;
  }
  const size_t taken = std::min(size, buffer_.size() - offset_);
  std::copy_n(buffer_.data() + offset_, taken, data);
  offset_ += taken;
  return ssize_t(taken);
}

ssize_t TlsStream::write(const char* data, size_t size) {
  Connections::Sending();
  const int written = SSL_write(ssl_, data, int(std::min<size_t>(size, INT_MAX)));
  return written > 0 ? written : -1;
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  Describe(getpeername, socket_, ip, port);
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
  Describe(getsockname, socket_, ip, port);
}

int TlsStream::Fill() {
  if (offset_ == buffer_.size()) buffer_.clear(), offset_ = 0;
  const size_t had = buffer_.size();
  buffer_.resize(had + kChunkBytes);
  const int received = SSL_read(ssl_, buffer_.data() + had, int(kChunkBytes));
  buffer_.resize(had + size_t(std::max(received, 0)));
  if (received > 0) Connections::Received();
  return received > 0 ? received : SSL_get_error(ssl_, received) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

}  // namespace Vorne::LocalBackend
