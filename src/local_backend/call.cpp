/*
 * Reads and checks what a client sent and shapes what goes back to it. Arguments wraps a JSON
 * object, and its typed readers go through Member and Typed, so that a missing or null member
 * takes one path and a wrong one throws a Refusal naming the field. Call does the same for query
 * parameters, and its QueryPage yields a Page, whose Fill later cuts the rows read and writes the
 * next cursor. The remaining functions build the JSON of lists, users and stored values.
 */
#include "local_backend/call.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace Vorne::LocalBackend {

namespace {

void RequireValid(bool condition, const std::string& name) {
  Require(condition, Status::InvalidArgument, "Invalid " + name + ".");
}

// A number is first turned into its JSON text, so that 12 and "12" pass through the same parser.
// Both bounds are inclusive.
int64_t ReadInteger(const Json& value, const std::string& name, int64_t min, int64_t max) {
  const auto number = ParseInteger(value.is_string() ? value.get<std::string>() : ToJsonText(value));
  RequireValid(number && *number >= min && *number <= max, name);
  return *number;
}

// Rebuilds the value at every depth, inserting members by key length and then by key: "bb", "c",
// "aa" go in as "c", "aa", "bb". Array elements keep their places. The result depends on Json
// writing members in the order of insertion.
Json Reordered(const Json& value) {
  if (!value.is_structured()) return value;
  Json result(value.type());
  if (value.is_array()) {
    for (const Json& element : value) result.push_back(Reordered(element));
    return result;
  }
  // The pair as key does the sorting; the pointers refer into `value`, which outlives the map.
  std::map<std::pair<size_t, std::string>, const Json*> members;
  for (const auto& member : value.items()) members[{member.key().size(), member.key()}] = &member.value();
  for (const auto& [key, member] : members) result[key.second] = Reordered(*member);
  return result;
}

}  // namespace

Arguments::Arguments(Json object) : object_(std::move(object)) {
  Require(object_.is_object(), Status::InvalidArgument, "Expected a JSON object.");
}

const Json& Arguments::Member(const std::string& name) const {
  // Static, because a reference to it is returned.
  static const Json kMissing;
  const auto member = object_.find(name);
  return member == object_.end() ? kMissing : *member;
}

Json Arguments::Typed(const std::string& name, Json::value_t type) const {
  // A Json made from a type alone is that type's empty value: "", false, [] or {}. Callers can
  // therefore read or loop without a case for a missing member.
  if (!Has(name)) return Json(type);
  RequireValid(Member(name).type() == type, name);
  return Member(name);
}

std::string Arguments::Text(const std::string& name, size_t minBytes, size_t maxBytes) const {
  auto text = Typed(name, Json::value_t::string).get<std::string>();
  // Counts bytes, not characters, and applies to a missing member too: with a minimum of 1, as Id
  // asks, a missing text is refused.
  RequireValid(text.size() >= minBytes && text.size() <= maxBytes, name);
  return text;
}

int64_t Arguments::Integer(const std::string& name, int64_t min, int64_t max) const {
  // A missing number becomes 0 and must still lie in the range, so a minimum of 1 makes the member
  // required.
  return ReadInteger(Has(name) ? Member(name) : Json(0), name, min, max);
}

bool Arguments::Flag(const std::string& name) const {
  return Typed(name, Json::value_t::boolean).get<bool>();
}

std::vector<std::string> Arguments::Texts(const std::string& name) const {
  std::vector<std::string> texts;
  for (const Json& element : Typed(name, Json::value_t::array)) {
    RequireValid(element.is_string(), name);
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

std::vector<Arguments> Arguments::Objects(const std::string& name) const {
  std::vector<Arguments> objects;
  // Typed returns a copy, so its elements can be moved out. An element that is not an object is
  // refused by the constructor of Arguments.
  for (Json& element : Typed(name, Json::value_t::array)) objects.emplace_back(std::move(element));
  return objects;
}

Json Arguments::Map(const std::string& name, Json::value_t type) const {
  Json map = Typed(name, Json::value_t::object);
  // Unlike a null member of the outer object, a null value in here does not count as missing: it
  // is refused unless null is the type asked for.
  for (const Json& value : map) RequireValid(value.type() == type, name);
  return map;
}

std::map<std::string, int64_t> Arguments::Counts(const std::string& name, int64_t min, int64_t max) const {
  // Kept in a variable because items() only refers to the object, which must live through the
  // loop.
  const Json map = Typed(name, Json::value_t::object);
  std::map<std::string, int64_t> counts;
  for (const auto& entry : map.items()) counts[entry.key()] = ReadInteger(entry.value(), name, min, max);
  return counts;
}

Json Arguments::ObjectInText(const std::string& name, size_t maxBytes) const {
  const std::string text = Text(name, 0, maxBytes);
  auto value = TryParseJson(text.empty() ? "{}" : text);
  Require(value && value->is_object(), Status::InvalidArgument, "The " + name + " must be a JSON object.");
  return std::move(*value);
}

// A limit of 0 stands for the largest page, and an empty cursor for the start of the list.
Page::Page(int64_t limit, const std::string& cursor)
    : limit(limit == 0 ? Rules::kMaxPageSize : limit),
      offset(cursor.empty() ? 0 : ReadInteger(cursor, "cursor", 0, INT32_MAX)) {}

// Expects up to RowsToRead() rows, read from `offset` on. With limit 2 and offset 4, three rows
// mean that more follow: two are kept and the cursor becomes "6". With two rows no cursor is
// written.
void Page::Fill(Json& reply, const char* listName, const char* cursorName, std::vector<Row> rows,
                const std::function<Json(const Row&)>& describe) const {
  const bool more = std::ssize(rows) > limit;
  if (more) rows.resize(limit);
  reply.update(ListReply(listName, rows, describe));
  if (more) reply[cursorName] = std::to_string(offset + limit);
}

std::vector<std::string> Call::QueryList(const std::string& name) const {
  std::vector<std::string> values;
  // Equal keys in a multimap keep their order of insertion, so the values come in the order of the
  // URL: "id=b&id=a" gives "b", "a".
  for (auto [entry, end] = query.equal_range(name); entry != end; ++entry) values.push_back(entry->second);
  return values;
}

std::string Call::Query(const std::string& name) const {
  const auto values = QueryList(name);
  return values.empty() ? "" : values.front();
}

bool Call::QueryFlag(const std::string& name, bool fallback) const {
  const std::string value = Query(name);
  RequireValid(value.empty() || value == "true" || value == "false", name);
  return value.empty() ? fallback : value == "true";
}

Page Call::QueryPage() const {
  const std::string limit = Query("limit");
  // A limit that is given must be at least 1, so "limit=0" is refused; the 0 passed here only
  // marks an absent one.
  return Page(limit.empty() ? 0 : ReadInteger(limit, "limit", 1, Rules::kMaxPageSize), Query("cursor"));
}

bool IsPrintable(std::string_view text) {
  // Invalid UTF-8 does not survive decoding and encoding unchanged. The bytes are taken as uint8_t
  // below, since as signed chars those from 0x80 up would be negative and count as control
  // characters.
  return EncodeUtf8(DecodeUtf8(text)) == text &&
         std::ranges::none_of(text, [](uint8_t byte) { return byte < ' ' || byte == 0x7f; });
}

std::string StoredJsonText(const Json& value) { return ToJsonText(Reordered(value)); }

Json ListReply(const char* name, const std::vector<Row>& rows,
               const std::function<Json(const Row&)>& describe) {
  // Starts as an object, so that no rows give {} and not null. The list itself comes into being
  // with the first push_back.
  Json reply = Json::object();
  for (const Row& row : rows) reply[name].push_back(describe(row));
  return reply;
}

Json DescribeUser(const Row& profile) {
  Json user = {{"id", profile.Text("id")},
               {"username", profile.Text("username")},
               {"lang_tag", "en"},
               {"metadata", "{}"},
               {"create_time", FormatUtcTime(profile.Integer("create_time"))},
               {"update_time", FormatUtcTime(profile.Integer("update_time"))}};
  // An account without a link leaves the member out rather than sending it empty.
  for (const char* link : {"facebook_id", "apple_id"})
    if (!profile.Text(link).empty()) user[link] = profile.Text(link);
  return user;
}

}  // namespace Vorne::LocalBackend
