#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Vorne {

// Base of the project's errors. It knows its own type name, which log lines carry.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, const char* typeName = "Exception")
      : std::runtime_error(message), typeName_(typeName) {}
  const char* TypeName() const { return typeName_; }

 private:
  const char* typeName_;
};

struct ArgumentException : Exception {
  explicit ArgumentException(const std::string& message, const char* typeName = "ArgumentException")
      : Exception(message, typeName) {}
};

struct ArgumentNullException : ArgumentException {
  explicit ArgumentNullException(const std::string& parameter)
      : ArgumentException("Value cannot be null: " + parameter, "ArgumentNullException"),
        ParamName(parameter) {}
  std::string ParamName;
};

struct InvalidOperationException : Exception {
  explicit InvalidOperationException(const std::string& message)
      : Exception(message, "InvalidOperationException") {}
};

struct FormatException : Exception {
  explicit FormatException(const std::string& message) : Exception(message, "FormatException") {}
};

struct KeyNotFoundException : Exception {
  explicit KeyNotFoundException(const std::string& key)
      : Exception("The key '" + key + "' is not present.", "KeyNotFoundException") {}
};

struct NotImplementedException : Exception {
  NotImplementedException() : Exception("The operation is not implemented.", "NotImplementedException") {}
};

// Ends a cancelled task. It is an outcome rather than a fault, so it is not logged when nobody awaits it.
struct OperationCanceledException : Exception {
  OperationCanceledException() : Exception("The operation was canceled.", "OperationCanceledException") {}
};

// An empty handle was used, or one whose object has been destroyed.
struct StaleHandleException : Exception {
  StaleHandleException()
      : Exception("The object does not exist or has been destroyed.", "StaleHandleException") {}
};

// "TypeName: message".
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

}  // namespace Vorne
