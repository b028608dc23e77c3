/*
 * Passes requests for rows on to the game's one pool system, so views of the same kind of row
 * share a pool.
 */
#include "social/lists/pooled_row.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/pool_system.h"

namespace Vorne::Client {

namespace {

PoolSystem& Pools() { return *GameCoordinator::Instance().poolSystem; }

}  // namespace

void EnsurePool(PoolType type, const Template& rowTemplate, int count) {
  // The first caller settles the template and the count; later calls for that kind change nothing.
  if (!Pools().IsPooled(type)) Pools().Pool(type, rowTemplate, count);
}

SceneObject& TakeRow(PoolType type, const RectTransform& container) {
  SceneObject* row = Pools().Get(type, &container.Object());
  // Reached when no EnsurePool for this kind came before.
  if (!row) throw InvalidOperationException("The row has no pool.");
  return *row;
}

void ReturnRow(const Component& row) { Pools().Return(row.Object()); }
void ReturnRows(RectTransform& container) { Pools().Return(container); }

}  // namespace Vorne::Client
