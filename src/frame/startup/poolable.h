#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

enum class PoolType {
  TournamentsListItem,
  TeamListItem,
  LeaderboardUserListItem,
  LeaderboardTeamListItem,
  ChatMessageListItem,
  ChatRequestListItem,
  ViewTeamListItem,
  ChatRefillListItem
};

// The role of a component on the root of a pooled list row.
class IPoolable {
 public:
  // Set by the pool.
  Handle<SceneObject> rowObject;

  virtual PoolType type() const = 0;
  // Told when it is taken from the pool, already active; it resets what it shows.
  virtual void OnGet() = 0;
  virtual void OnReturn() = 0;

 protected:
  ~IPoolable() = default;
};

}  // namespace Vorne::Client
