#pragma once

#include "kit/backend/nakama_system.h"
#include "platform/core/json_reader.h"

namespace Vorne::Roz {

// A service built over NakamaSystem, which refuses to initialise before it.
class BackendSystem : public IInitializeSystem, public std::enable_shared_from_this<BackendSystem> {
 public:
  explicit BackendSystem(std::shared_ptr<NakamaSystem> nakamaSystem) : nakama_(std::move(nakamaSystem)) {}

  bool IsInitialized() const { return initialized_; }
  // Does its work at once, and throws rather than failing the task.
  Task<> InitializeAsync() final;

 protected:
  // The most rows that the backend gives in one reply.
  static constexpr int kPageSize = 100;

  virtual void OnInitialize() {}

  // Calls a remote procedure and reads its payload as a record. `repeat`: as for Nakama::Client::RpcAsync.
  template <class Reply>
  Task<Reply> Call(const char* rpcId, const Json& body,
                   Nakama::SafeToRepeat repeat = Nakama::SafeToRepeat::No) {
    return Read<Reply>(nakama_->CallAsync(rpcId, body, repeat));
  }

  template <class Reply>
  static Task<Reply> Read(Task<std::string> payload) {
    co_return JsonReader::Parse<Reply>(co_await payload);
  }

  std::shared_ptr<NakamaSystem> nakama_;

 private:
  bool initialized_ = false;
};

}  // namespace Vorne::Roz
