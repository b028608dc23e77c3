#pragma once

#include "frame/startup/poolable.h"
#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

// The base of a list row of that kind.
template <PoolType Kind>
class PooledRow : public Component, public IPoolable {
 public:
  static constexpr PoolType kType = Kind;

  PoolType type() const final { return Kind; }
  void OnGet() override {}
  void OnReturn() override {}
};

// Creates the pool of a kind unless it exists. Pools outlive the views that fill them.
void EnsurePool(PoolType type, const Template& rowTemplate, int count);

// A row from its pool, as the container's last child.
SceneObject& TakeRow(PoolType type, const RectTransform& container);
template <class Row>
Row& TakeRow(const RectTransform& container) {
  return *TakeRow(Row::kType, container).template Get<Row>();
}

void ReturnRow(const Component& row);
void ReturnRows(RectTransform& container);

}  // namespace Vorne::Client
