#pragma once

#include <cstdio>
#include <map>

#include "platform/sdk/properties.h"

namespace Vorne::Sdk {

// What the stand-ins would have sent to their services, as JSON lines in a file. Tokens and receipts are left
// out. A full file becomes "<path>.old" and a new one begins.
class Journal {
 public:
  static constexpr long kMaxBytes = 512 * 1024;

  struct Entry {
    std::string sdk, event;
    // Each value as text.
    std::map<std::string, std::string> values;
  };

  explicit Journal(std::string path);
  Journal(const Journal&) = delete;
  ~Journal();

  void Write(const std::string& sdk, const std::string& event, const Properties& values = {});

  // What one SDK has written to the present file, oldest first; with `event`, those entries alone.
  std::vector<Entry> Read(const std::string& sdk, const std::string& event = {}) const;

 private:
  void Open();

  std::string path_;
  // Null when the file cannot be written; entries are then dropped.
  std::FILE* file_ = nullptr;
};

}  // namespace Vorne::Sdk
