#include "platform/backend/pending_writes.h"

#include "kit/kit_fixture.h"
#include "platform/core/files.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using namespace Nakama;

class PendingWritesOnDisk : public KitFixture {
 protected:
  const TempDirectory folder;
  const std::string path = folder.Path() + "/pending_writes.json";
  std::shared_ptr<Client> api = std::make_shared<Client>("https", "backend.test", 443, transport.ServerKey());
  SessionRef session = Await(api->AuthenticateDeviceAsync("device-of-ann", "Ann"));
};

// A grant and, beside it, a save so long that the journal's thread is sure to take up the grant before it.
// Neither goes out before the file holds both: after a power loss the grant would otherwise come back without
// the save that says its order was paid.
TEST_F(PendingWritesOnDisk, TheWritesOfOneAddGoOutOnlyOnceAllOfThemAreOnTheDisk) {
  const auto writes = std::make_shared<PendingWrites>(api, path);
  writes->Start([&] { return session; });
  std::vector<std::string> early;
  transport.hook = [&](const HttpRequest& request) {
    if (request.target.find("GrantAsync") != std::string::npos) {
      const Journal::Contents kept = Journal::Read(path);
      if (!std::ranges::any_of(kept.records, [](const auto& record) {
            return record.second.find(R"("target":"saves")") != std::string::npos;
          }))
        early.push_back(request.body);
    }
    // Longer than the backend takes.
    if (request.target.find("/v2/storage") != std::string::npos)
      return InProcessTransport::Fault{.answer = HttpResponse{200, R"({"acks":[]})"}};
    return InProcessTransport::Fault{};
  };
  const std::string save = R"({"filler":")" + std::string(4 << 20, 'x') + R"("})";
  for (int order = 1; order <= 5; ++order) {
    const std::string key = "order-" + std::to_string(order);
    auto outcomes = writes->Add({Roz::EconomyNakamaSystem::GrantWrite({{"coins", 1}}, key, "economy"),
                                 {.kind = PendingWrite::Kind::Storage,
                                  .target = "saves",
                                  .key = key,
                                  .body = save,
                                  .lane = "day-save"}});
    // However long the disk takes.
    for (const auto& outcome : outcomes)
      while (!outcome.IsDone()) Wait(0.01);
  }
  EXPECT_EQ(early, std::vector<std::string>{});
}

}  // namespace

}  // namespace Vorne::Testing
