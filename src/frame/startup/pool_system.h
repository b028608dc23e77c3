#pragma once

#include <deque>
#include <map>

#include "frame/startup/poolable.h"
#include "kit/systems/roles.h"

namespace Vorne::Client {

// Keeps ready-made list rows, as inactive children of its own object. A row's root is named after its kind.
class PoolSystem final : public Component, public Roz::IInitializeSystem {
 public:
  std::string Name() const override { return "PoolSystem"; }
  Task<> InitializeAsync() override { return {}; }
  void Failed(Roz::ILogger&, const std::exception_ptr&) override { throw NotImplementedException(); }

  bool IsPooled(PoolType type) const { return pools_.contains(type); }
  // Creates the pool of a kind, or grows it.
  void Pool(PoolType type, const Template& rowTemplate, int count);
  // An active row, the last child of `parent` if one is given. Null when the kind has no pool.
  SceneObject* Get(PoolType type, SceneObject* parent);
  void Return(SceneObject& row);
  // Gives back every child of the container.
  void Return(RectTransform& container);

 private:
  struct RowPool {
    Template rowTemplate;
    std::deque<Handle<SceneObject>> idle = {};
  };

  void CreateRows(PoolType type, Template rowTemplate, int count);

  std::map<PoolType, RowPool> pools_;
};

}  // namespace Vorne::Client
