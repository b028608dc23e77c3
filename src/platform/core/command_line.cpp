/*
 * Keeps a list of flags, each with a callback that checks and stores its value, and matches argv
 * against it in one pass. The typed Add methods wrap a caller's variable in such a callback by
 * reference, so it must outlive Parse. A word with a leading dash is looked up by name and takes
 * the next word as its value; other words fill the positional flags in the order they were added.
 * A failed match ends the process through Refuse.
 */
#include "platform/core/command_line.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/strings.h"

namespace Vorne {

void CommandLine::Add(std::string name, std::string valueName, std::string help,
                      std::function<bool(const std::string&)> read) {
  flags_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

void CommandLine::AddText(std::string name, std::string valueName, std::string help, std::string& target) {
  Add(std::move(name), std::move(valueName), std::move(help), [&target](const std::string& value) {
    target = value;
    return !value.empty();
  });
}

void CommandLine::AddInteger(std::string name, std::string help, int& target, int min, int max) {
  Add(std::move(name), "N", std::move(help), [&target, min, max](const std::string& value) {
    const auto number = ParseInteger(value);
    // The range is checked before the cast, and a refused value leaves the target untouched.
    if (!number || *number < min || *number > max) return false;
    target = int(*number);
    return true;
  });
}

void CommandLine::AddSize(std::string name, std::string help, int& width, int& height) {
  Add(std::move(name), "WxH", std::move(help), [&width, &height](const std::string& value) {
    char extra;
    // The last %c catches leftovers: "720x1280" converts two fields and passes, "720x1280p"
    // converts three and is refused.
    return std::sscanf(value.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 && width >= 90 &&
           height >= 180;
  });
}

void CommandLine::Parse(int argc, char** argv) const {
  const auto nextPositional = [this](auto from) {
    return std::find_if(from, flags_.end(), std::mem_fn(&Flag::IsPositional));
  };
  auto positional = nextPositional(flags_.begin());
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help") PrintHelp();
    const bool named = word.starts_with('-');
    const auto flag =
        named ? std::find_if(flags_.begin(), flags_.end(), [&](const Flag& f) { return f.name == word; })
              : positional;
    if (flag == flags_.end()) Refuse("unknown argument " + word);
    // Refuse does not return, so a positional flag was found and the iterator can step past it. A
    // named flag moves i to its value instead, even one that starts with a dash.
    if (!named)
      positional = nextPositional(positional + 1);
    else if (++i == argc)
      Refuse(word + " needs a value");
    if (!flag->read(argv[i])) Refuse(fmt::format("bad value for {}: {}", flag->name, argv[i]));
  }
  // Positional flags are required, so one still unfilled after the last word is an error.
  if (positional != flags_.end()) Refuse(positional->name + " is missing");
}

void CommandLine::Refuse(const std::string& reason) const {
  fmt::print(stderr, "{}: {} (see --help)\n", program_, reason);
  std::exit(2);
}

int CommandLine::Run(const std::function<int()>& body) const {
  try {
    return body();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program_, error.what());
    return 1;
  }
}

void CommandLine::PrintHelp() const {
  fmt::print("{}: {}\n\n", program_, summary_);
  size_t width = 18;
  for (const Flag& flag : flags_) width = std::max(width, flag.name.size() + 1 + flag.valueName.size());
  for (const Flag& flag : flags_)
    fmt::print("  {:<{}} {}\n", flag.name + " " + flag.valueName, width, flag.help);
  std::exit(0);
}

}  // namespace Vorne
