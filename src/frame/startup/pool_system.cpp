/*
 * Reuses list rows through one queue per kind: Get takes from the front and Return appends to the
 * back. An idle row is an inactive child of this object, and Return relies on that state to
 * recognise a row already given back. An empty queue grows by one row on demand.
 */
#include "frame/startup/pool_system.h"

#include <fmt/core.h>

#include <array>

#include "frame/startup/game_coordinator.h"
#include "kit/systems/custom_logger.h"
#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

namespace {

Roz::CustomLogger& Logger() { return *GameCoordinator::Instance().logger; }

// The names follow the order of PoolType, so a new kind needs its entry at the same position.
std::string NameOf(PoolType type) {
  return std::array{"TournamentsListItem",     "TeamListItem",        "LeaderboardUserListItem",
                    "LeaderboardTeamListItem", "ChatMessageListItem", "ChatRequestListItem",
                    "ViewTeamListItem",        "ChatRefillListItem"}
      .at(size_t(type));
}

}  // namespace

void PoolSystem::Pool(PoolType type, const Template& rowTemplate, int count) {
  // For a kind already pooled, try_emplace keeps the first template. The rows added now use the
  // one passed in, while later growth in Get uses the first.
  if (!pools_.try_emplace(type, RowPool{rowTemplate}).second)
    Logger().Warn(
        fmt::format("{} type is already pooled, we are pooling {} more objects", NameOf(type), count));
  CreateRows(type, rowTemplate, count);
}

void PoolSystem::CreateRows(PoolType type, Template rowTemplate, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& row = Object().Instantiate(rowTemplate, NameOf(type), false);
    IPoolable* poolable = row.Get<IPoolable>();
    if (!poolable) {
      Logger().Error(NameOf(type) + " type is not IPoolable.");
      row.Destroy();
      // A template without an IPoolable cannot serve this kind, so the whole pool goes and
      // IsPooled turns false.
      pools_.erase(type);
      return;
    }
    poolable->rowObject = row;
    pools_.at(type).idle.push_back(row);
  }
}

SceneObject* PoolSystem::Get(PoolType type, SceneObject* parent) {
  if (IsPooled(type) && pools_.at(type).idle.empty()) CreateRows(type, pools_.at(type).rowTemplate, 1);
  // Tested after the growth above, because a failed CreateRows removes the pool.
  if (!IsPooled(type)) {
    Logger().Warn(NameOf(type) + " type is not pooled, you need to pool it first");
    return nullptr;
  }
  auto& idle = pools_.at(type).idle;
  SceneObject& row = *idle.front();
  idle.pop_front();
  // The row joins its parent before it is activated and told, so OnGet already sees it in place.
  if (parent) row.SetParent(*parent);
  row.SetActive(true);
  row.Get<IPoolable>()->OnGet();
  return &row;
}

void PoolSystem::Return(SceneObject& row) {
  IPoolable* poolable = row.Get<IPoolable>();
  if (!poolable) {
    Logger().Error("Return requested for not IPoolable object");
    return row.Destroy();
  }
  // Queued twice, one row would be handed to two takers.
  if (row.Parent() == &Object() && !row.IsActiveSelf()) return;
  row.SetActive(false);
  row.SetParent(Object());
  // Throws for a kind that has no pool.
  pools_.at(poolable->type()).idle.push_back(row);
  poolable->OnReturn();
}

void PoolSystem::Return(RectTransform& container) {
  // The children are listed before the loop, since each Return moves or destroys one. Going
  // backwards, rows A, B, C enter an empty queue as C, B, A, so C is handed out first.
  const auto rows = container.Object().Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) Return(**row);
}

}  // namespace Vorne::Client
