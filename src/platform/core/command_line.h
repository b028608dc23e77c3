#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorne {

// The flags of a program. "--help" prints them and exits; a bad one gets one line and exit code 2.
class CommandLine {
 public:
  CommandLine(std::string program, std::string summary)
      : program_(std::move(program)), summary_(std::move(summary)) {}

  // `read` answers whether the value is acceptable. A name without dashes is a required positional argument.
  void Add(std::string name, std::string valueName, std::string help,
           std::function<bool(const std::string&)> read);
  void AddText(std::string name, std::string valueName, std::string help, std::string& target);
  void AddInteger(std::string name, std::string help, int& target, int min, int max);

  // "WxH", in pixels.
  void AddSize(std::string name, std::string help, int& width, int& height);
  void Parse(int argc, char** argv) const;
  [[noreturn]] void Refuse(const std::string& reason) const;
  // Runs the program's body; an error that escapes it becomes one line and exit code 1.
  int Run(const std::function<int()>& body) const;

 private:
  struct Flag {
    std::string name, valueName, help;
    std::function<bool(const std::string&)> read;
    bool IsPositional() const { return name[0] != '-'; }
  };

  [[noreturn]] void PrintHelp() const;

  std::string program_, summary_;
  std::vector<Flag> flags_;
};

}  // namespace Vorne
