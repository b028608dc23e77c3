#pragma once

#include <string>

namespace Vorne::Nakama {

// Where a backend listens: the content of the file that --backend names.
struct BackendAddress {
  std::string host;
  int port = 0;
  // The server key.
  std::string key;
  // A PEM file to trust in place of the system's authorities; empty for none.
  std::string certificate;

  // A relative certificate path starts at the file's folder. Throws an Exception whose message is one clear
  // line when the file is missing or malformed.
  static BackendAddress Load(const std::string& path);
};

}  // namespace Vorne::Nakama
