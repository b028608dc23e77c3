#pragma once

#include <string>

#include "platform/core/ambient.h"

namespace Vorne {

// What the game asks of the operating system.
class Host : public Ambient<Host> {
 public:
  virtual ~Host() = default;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // With the desktop's own handler. False when there is none, or it failed.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The player's language as a lower-case ISO 639 code, such as "en".
  virtual std::string Language() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // Whether there is a route to that host; loopback counts. Nothing is sent.
  virtual bool CanReach(const std::string& hostName) const = 0;
};

class DesktopHost final : public Host {
 public:
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;
  std::string Language() const override;
  std::string OperatingSystem() const override;
  bool CanReach(const std::string& hostName) const override;
};

}  // namespace Vorne
