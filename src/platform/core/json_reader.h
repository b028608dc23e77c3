#pragma once

// Reads JSON into records. A record lists its members once, in a function beside it:
//
//   void ReadMembers(const JsonReader& read, Player& player) { read("id", player.Id)("level", player.Level);
//   }
//
// A member that is missing or null keeps its value, and an unknown one is ignored. A value of the wrong type
// is a FormatException, which names the member and never quotes the value.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Vorne {

class JsonReader {
 public:
  // T is a record, or a map from text to anything readable.
  template <class T>
  static T Parse(std::string_view text) {
    T result{};
    Visit(text, [&](const JsonReader& root) { root.Into(result); });
    return result;
  }

  template <class T>
  const JsonReader& operator()(const char* key, T& member) const {
    if (const Json* value = Find(key)) JsonReader(*value, key).Into(member);
    return *this;
  }

 private:
  JsonReader(const Json& value, std::string_view name) : value_(value), name_(name) {}

  static void Visit(std::string_view text, const std::function<void(const JsonReader&)>& visit);
  const Json* Find(const char* key) const;
  void ForEachItem(const std::function<void(const JsonReader&)>& visit) const;
  void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const;
  void Expect(bool holds, const char* kind) const;
  void ExpectObject() const;

  // A number is taken as its text.
  void Into(std::string& text) const;
  void Into(bool& flag) const;
  void Into(int& number) const;
  void Into(int64_t& number) const;

  template <class T>
  void Into(std::optional<T>& value) const {
    Into(value.emplace());
  }
  template <class T>
  void Into(std::shared_ptr<T>& shared) const {
    auto record = std::make_shared<std::remove_const_t<T>>();
    Into(*record);
    shared = std::move(record);
  }
  template <class T>
  void Into(std::vector<T>& list) const {
    ForEachItem([&](const JsonReader& item) { item.Into(list.emplace_back()); });
  }
  template <class T>
  void Into(std::map<std::string, T>& map) const {
    ForEachMember([&](const std::string& key, const JsonReader& member) { member.Into(map[key]); });
  }
  template <class Record>
  void Into(Record& record) const {
    ExpectObject();
    ReadMembers(*this, record);
  }

  const Json& value_;
  std::string_view name_;
};

}  // namespace Vorne
