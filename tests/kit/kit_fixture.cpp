/*
 * Wraps canned answers for remote procedures in the JSON object that carries a payload, and
 * unwraps the JSON string a call sent.
 */
#include "kit/kit_fixture.h"

#include "platform/core/json.h"

namespace Vorne::Testing {

void KitFixture::AnswerProcedure(const std::string& name, const std::string& payload) {
  Answer(name, ToJsonText({{"payload", payload}}));
}

std::string KitFixture::LastPayload(const std::string& name) const {
  const auto requests = transport.Requests(name);
  return requests.empty() ? "" : ParseJson(requests.back().body).get<std::string>();
}

}  // namespace Vorne::Testing
