/*
 * A Host whose answers are plain public fields, so that a test sets what the game is told and
 * reads back what it did.
 */
#pragma once

#include <vector>

#include "platform/device/host.h"

namespace Vorne::Testing {

struct FakeHost final : Host {
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::string language = "en";
  bool online = true;
  // Whether the desktop has a handler for links.
  bool opensUrls = true;

  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  // The link is recorded even when opening it is set to fail, so a test can check the attempt.
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return opensUrls;
  }
  std::string Language() const override { return language; }
  std::string OperatingSystem() const override { return "Test OS 1.0"; }
  bool CanReach(const std::string&) const override { return online; }
};

}  // namespace Vorne::Testing
