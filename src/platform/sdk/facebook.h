#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/task.h"

namespace Vorne::Sdk {

// Facebook login.
class Facebook : public Ambient<Facebook> {
 public:
  struct LoginResult {
    bool cancelled = false;
    std::string error = {};
  };

  virtual ~Facebook() = default;

  virtual bool IsInitialized() const = 0;
  // Finishes either way; IsInitialized() tells which.
  virtual Task<> InitAsync() = 0;
  virtual void ActivateApp() = 0;

  // The result may be absent.
  virtual Task<std::optional<LoginResult>> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
  virtual bool IsLoggedIn() const = 0;
  // Empty while logged out.
  virtual std::string AccessToken() const = 0;
  virtual void LogOut() = 0;
};

}  // namespace Vorne::Sdk
