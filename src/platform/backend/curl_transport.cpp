/*
 * Sends HTTP requests through libcurl's multi interface on one background thread. Send wraps a
 * request in a Transfer, takes the task for its outcome and queues it. The worker wakes, gives the
 * Transfer an easy handle and drives it until libcurl reports a result or the deadline passes,
 * then sets the outcome and destroys the Transfer. The queue, under its mutex, and the atomic stop
 * flag carry data between the threads; the running transfers belong to the worker until it has
 * been joined.
 */
#include "platform/backend/curl_transport.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/strings.h"

namespace Vorne::Nakama {

namespace {

using SteadyClock = std::chrono::steady_clock;

// 16 << 20 is 16,777,216 bytes. A reply of exactly that size still passes; one byte more fails the
// transfer in Receive.
constexpr size_t kMaxReplyBytes = 16 << 20;
constexpr long kMaxConnections = 4;
// Deadlines are looked at once per round of the worker's loop, so with transfers running a timeout
// is noticed about 100 ms late at most. With none running there is no deadline to watch, and
// Enqueue ends the long wait early.
constexpr int kBusyPollMilliseconds = 100, kIdlePollMilliseconds = 60'000;
// Servers close a connection that has been idle for a minute (the local backend and Nakama alike), and many
// proxies and load balancers much sooner. libcurl may take one closed with a TLS close_notify for alive, and
// then sends the request again on a new connection; none older than this is reused.
constexpr long kMaxReuseIdleSeconds = 30;

// One request, from the queue to its outcome.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : request_(std::move(request)) {}
  Transfer(const Transfer&) = delete;
  // The handle goes first, because it refers to the header list until it is cleaned up. Both are
  // null in a Transfer that was never prepared, which libcurl accepts.
  ~Transfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }

  Task<HttpResponse> Outcome() const { return outcome_.GetTask(); }
  bool IsOverdue() const { return SteadyClock::now() >= deadline_; }

  CURL* Prepare(const std::string& certificatePath) {
    // A colon in the host marks an IPv6 address, which needs brackets to set it apart from the
    // port: host ::1 and port 80 give [::1]:80.
    const bool ipv6 = request_.host.find(':') != std::string::npos;
    const std::string url =
        fmt::format("{}://{}:{}{}", request_.scheme, ipv6 ? "[" + request_.host + "]" : request_.host,
                    request_.port, request_.target);
    // "Expect:" without a value removes the header with which libcurl would ask for a 100 Continue
    // before sending a larger body.
    for (const std::string& header : {"Authorization: " + request_.authorization,
                                      std::string("Content-Type: application/json"), std::string("Expect:")})
      headers_ = curl_slist_append(headers_, header.c_str());

    handle_ = curl_easy_init();
    Set(CURLOPT_URL, url.c_str());
    // Without this libcurl would collapse "/../" and "/./" in the path before sending it.
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which does not work in a process with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_MAXAGE_CONN, kMaxReuseIdleSeconds);
    // A new connection cannot have been closed while idle, so libcurl has no cause to send the
    // request a second time for that reason.
    if (request_.repeat == SafeToRepeat::No) Set(CURLOPT_FRESH_CONNECT, 1L);
    if (request_.host == "127.0.0.1" || request_.host == "localhost" || request_.host == "::1")
      Set(CURLOPT_PROXY, "");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificatePath.empty()) {
      Set(CURLOPT_CAINFO, certificatePath.c_str());
      // Cleared as well, or a directory of certificates built into libcurl would still be trusted
      // beside the given file.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (!IsRead()) {
      // The explicit size lets a body hold zero bytes. libcurl does not copy the body but reads it
      // from request_, which therefore must stay unchanged until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE, long(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.c_str());
    }
    Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    return handle_;
  }

  // Turns libcurl's result into the task's outcome. An HTTP error status is still a reply: a 404
  // arrives as an HttpResponse, and exceptions are left for transfers that libcurl did not
  // complete.
  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      const char* reason =
          result == CURLE_ABORTED_BY_CALLBACK ? "The connection was lost" : curl_easy_strerror(result);
      const bool untrusted = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE;
      const std::string message =
          fmt::format("{} {}:{}: {}.", untrusted ? "Refused the certificate of" : "No reply from",
                      request_.host, request_.port, reason);
      // libcurl connects anew to send a request again, so a refused connection proves nothing once the
      // request has gone out.
      const bool unsent = (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST) && !sent_;
      return outcome_.SetException(unsent ? std::make_exception_ptr(UnsentRequestException(message))
                                          : std::make_exception_ptr(TransportException(message)));
    }
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    outcome_.SetResult(HttpResponse{int(status), std::move(reply_), std::move(date_)});
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  bool IsRead() const { return request_.method == "GET"; }

  // When a reused connection dies without a reply, libcurl sends the request again. The backend may have
  // applied it by then, so only one that is safe to repeat is let through twice.
  static int BeforeSending(void* data, char*, char*, int, int) {
    // The first call finds sent_ false and lets the request go; a second finds it true and aborts
    // if the request must not be repeated. Finish reports that abort as a lost connection.
    auto& transfer = *static_cast<Transfer*>(data);
    const bool again = std::exchange(transfer.sent_, true);
    return again && transfer.request_.repeat == SafeToRepeat::No ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* data) {
    std::string& reply = static_cast<Transfer*>(data)->reply_;
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error.
    if (reply.size() + count > kMaxReplyBytes) return 0;
    reply.append(bytes, count);
    return count;
  }

  // Only the Date header is kept. Each line comes whole, with its line break.
  static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* data) {
    constexpr std::string_view kName = "date:";
    const std::string_view line(bytes, count);
    // Header names ignore case, and HTTP/2 sends them in lower case. The length is checked first
    // so that the comparison stays within the line, which has no terminating zero.
    if (line.size() > kName.size() && strncasecmp(line.data(), kName.data(), kName.size()) == 0)
      static_cast<Transfer*>(data)->date_ = Trim(line.substr(kName.size()));
    return count;
  }

  HttpRequest request_;
  // Counted from the call, so that the wait for a free connection is included.
  SteadyClock::time_point deadline_ =
      SteadyClock::now() + std::chrono::seconds(int(Transport::kTimeoutSeconds));
  TaskCompletionSource<HttpResponse> outcome_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string reply_, date_;
  bool sent_ = false;
};

}  // namespace

class CurlTransport::Worker {
 public:
  explicit Worker(std::string certificatePath) : certificatePath_(std::move(certificatePath)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnections);
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaxConnections);
    // Started last, since Run uses the multi handle at once.
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    // The flag is set before the wakeup, so that the loop sees it when the poll returns. After the
    // join no other thread touches running_, and its handles leave the multi handle before either
    // is cleaned up.
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Enqueue(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(transfer));
    // One of the few multi calls allowed from another thread. If the worker is not polling yet,
    // its next poll returns at once, so the new entry is not left waiting.
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    while (!stopping_) {
      StartQueued();
      int count = 0;
      curl_multi_perform(multi_, &count);
      // The message is valid only until its handle is removed, so Finish gets the handle and the
      // result by value.
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
        Finish(message->easy_handle, message->data.result);
      // Comes after the finished transfers are collected, so a reply completed in this round wins
      // over a deadline that passed meanwhile.
      FinishOverdue();
      curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                      nullptr);
    }
  }

  std::vector<std::unique_ptr<Transfer>> TakeQueue() {
    const std::lock_guard lock(mutex_);
    // The whole queue is swapped out under the lock, so callers of Send do not wait while the
    // transfers are prepared.
    return std::exchange(queue_, {});
  }

  void StartQueued() {
    for (auto& transfer : TakeQueue()) {
      CURL* handle = transfer->Prepare(certificatePath_);
      curl_multi_add_handle(multi_, handle);
      // Moves the pointer and not the Transfer, whose address libcurl already holds for its
      // callbacks.
      running_[handle] = std::move(transfer);
    }
  }

  void FinishOverdue() {
    for (auto next = running_.begin(); next != running_.end();) {
      // Steps on before Finish takes the element out of the map, which would invalidate an
      // iterator still pointing at it.
      const auto& [handle, transfer] = *next++;
      if (transfer->IsOverdue()) Finish(handle, CURLE_OPERATION_TIMEDOUT);
    }
  }

  void Finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi_, handle);
    // The extracted node lives to the end of the statement, so the Transfer is destroyed after its
    // outcome is set.
    running_.extract(handle).mapped()->Finish(result);
  }

  std::string certificatePath_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> queue_;
  // The worker thread's own.
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

CurlTransport::CurlTransport(std::string certificatePath)
    : worker_(std::make_unique<Worker>(std::move(certificatePath))) {}

CurlTransport::~CurlTransport() = default;

Task<HttpResponse> CurlTransport::Send(HttpRequest request) {
  auto transfer = std::make_unique<Transfer>(std::move(request));
  // The task is taken before Enqueue, because the worker may finish and destroy the Transfer at
  // any moment after that.
  const Task<HttpResponse> outcome = transfer->Outcome();
  worker_->Enqueue(std::move(transfer));
  return outcome;
}

}  // namespace Vorne::Nakama
