#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <type_traits>

namespace Vorne::Roz {

// An enumeration after the format picks one of CustomLogger's channel overloads.
template <class T>
concept LogArgument = !std::is_enum_v<std::remove_cvref_t<T>>;

// The kit's logger. A format is checked at compile time, so text from an error, a player or the backend can
// only ever be an argument.
class ILogger {
 public:
  virtual ~ILogger() = default;

  void Info(std::string message) { Write(Level::Info, std::move(message)); }
  void Warn(std::string message) { Write(Level::Warning, std::move(message)); }
  void Error(std::string message) { Write(Level::Error, std::move(message)); }

  template <LogArgument... Args>
  void DebugFormat(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <LogArgument... Args>
  void InfoFormat(fmt::format_string<Args...> format, Args&&... args) {
    Info(fmt::format(format, std::forward<Args>(args)...));
  }
  template <LogArgument... Args>
  void WarnFormat(fmt::format_string<Args...> format, Args&&... args) {
    Warn(fmt::format(format, std::forward<Args>(args)...));
  }
  template <LogArgument... Args>
  void ErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
  }

 protected:
  enum class Level { Debug, Info, Warning, Error };
  virtual void Write(Level level, std::string message) = 0;
};

using LoggerRef = std::shared_ptr<ILogger>;

// Writes every level to the engine log.
class EngineLogger final : public ILogger {
 private:
  void Write(Level level, std::string message) override;
};

}  // namespace Vorne::Roz
