#include "local_backend/request_framing.h"

#include <gtest/gtest.h>

namespace Vorne::Testing {

namespace {

// A connection whose buffer holds a whole request is busy, and must not give up its place to a newcomer.
TEST(RequestFraming, AWholeRequestIsItsHeadAndTheBodyThatItStates) {
  const std::string get = "GET /v2/account HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::string post = "POST /v2/rpc/x HTTP/1.1\r\nHost: x\r\ncontent-LENGTH:  5 \r\n\r\n";
  const struct {
    std::string bytes;
    bool whole;
  } cases[] = {
      {"", false},
      {"G", false},
      {get.substr(0, get.size() - 1), false},
      {get, true},
      {get + get, true},
      {get + "GET", true},
      {post, false},
      {post + "abcd", false},
      {post + "abcde", true},
      {post + "abcde" + get, true},
      {"POST / HTTP/1.1\r\nX-Content-Length: 9\r\n\r\n", true},
      {"POST / HTTP/1.1\r\nContent-Length: 5.0\r\n\r\n", true},
      {"POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n", true},
  };
  for (const auto& [bytes, whole] : cases) EXPECT_EQ(LocalBackend::HoldsWholeRequest(bytes), whole) << bytes;
}

}  // namespace

}  // namespace Vorne::Testing
