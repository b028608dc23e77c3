#pragma once

// The exchanges recorded from a real Nakama server, to which both the client and the local backend are held.

#include "platform/core/files.h"
#include "platform/core/json.h"

namespace Vorne::Testing {

// {"<json text>": x} stands for x written as JSON inside a string.
inline constexpr char kJsonText[] = "<json text>";

inline std::string ReadRecording() { return ReadFile(PLOVASTER_TEST_DATA "/exchanges.json").value(); }

// Writes each such member as a string, as it is on the wire.
inline Json Pack(Json value) {
  if (value.is_object() && value.contains(kJsonText)) return ToJsonText(Pack(value[kJsonText]));
  if (value.is_structured())
    for (Json& member : value) member = Pack(member);
  return value;
}

inline std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
  for (size_t at; (at = text.find(placeholder)) != std::string::npos;)
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace Vorne::Testing
