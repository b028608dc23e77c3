/*
 * Copies a JSON value into typed variables. Each step makes a new reader over a child value
 * together with the name that errors will quote, and the conversions check the kind of value
 * before they read it. A reader only refers to its value and name, so it must not be kept after
 * the visit that handed it out.
 */
#include "platform/core/json_reader.h"

#include <fmt/core.h>

#include <limits>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace Vorne {

void JsonReader::Visit(std::string_view text, const std::function<void(const JsonReader&)>& visit) {
  // The parsed value is a temporary that lives until this statement ends, which covers the whole
  // callback.
  visit(JsonReader(ParseJson(text), "(root)"));
}

const Json* JsonReader::Find(const char* key) const {
  const auto member = value_.find(key);
  return member == value_.end() || member->is_null() ? nullptr : &*member;
}

void JsonReader::ForEachItem(const std::function<void(const JsonReader&)>& visit) const {
  Expect(value_.is_array(), "a list");
  // Items carry the list's name, so an error inside one names the list and not the position.
  for (const Json& item : value_) visit(JsonReader(item, name_));
}

void JsonReader::ForEachMember(
    const std::function<void(const std::string&, const JsonReader&)>& visit) const {
  ExpectObject();
  for (const auto& member : value_.items()) visit(member.key(), JsonReader(member.value(), name_));
}

void JsonReader::Expect(bool holds, const char* kind) const {
  if (!holds) throw FormatException(fmt::format("Expected {} in the JSON member \"{}\".", kind, name_));
}

void JsonReader::ExpectObject() const { Expect(value_.is_object(), "an object"); }

void JsonReader::Into(std::string& text) const {
  Expect(value_.is_string() || value_.is_number(), "a text");
  text = value_.is_string() ? value_.get<std::string>() : value_.dump();
}

void JsonReader::Into(bool& flag) const {
  Expect(value_.is_boolean(), "true or false");
  flag = value_.get<bool>();
}

void JsonReader::Into(int& number) const {
  int64_t wide = 0;
  // Read wide first, so that 3000000000 fails the range check instead of being cut to 32 bits.
  Into(wide);
  Expect(std::in_range<int>(wide), "a 32-bit integer");
  number = int(wide);
}

void JsonReader::Into(int64_t& number) const {
  // An integer above the signed 64-bit range is held as unsigned, and reading it as signed would
  // wrap it to a negative.
  const bool tooLarge = value_.is_number_unsigned() && !std::in_range<int64_t>(value_.get<uint64_t>());
  Expect(value_.is_number_integer() && !tooLarge, "an integer");
  number = value_.get<int64_t>();
}

}  // namespace Vorne
