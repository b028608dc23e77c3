#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// The rows of a list, by the id of what each shows.
template <class Row>
class KeyedRows {
 public:
  // Null when that id has no row.
  Row* Find(const std::string& id) const {
    const auto entry = rows_.find(id);
    return entry == rows_.end() ? nullptr : entry->second.Get();
  }

  // A row at the container's end, in place of any that the id had.
  Row& Take(const std::string& id, const RectTransform& container, PoolType type) {
    Return(id);
    return *(rows_[id] = TakeRow(type, container).template Get<Row>());
  }
  Row& Take(const std::string& id, const RectTransform& container) { return Take(id, container, Row::kType); }

  void Return(const std::string& id) {
    if (const auto entry = rows_.extract(id)) ReturnRow(*entry.mapped());
  }

  // Gives back every row whose id `isWanted` refuses.
  template <class Predicate>
  void KeepIf(Predicate isWanted) {
    std::erase_if(rows_, [&](const auto& entry) {
      if (isWanted(entry.first)) return false;
      ReturnRow(*entry.second);
      return true;
    });
  }

  // Gives back every row whose id is that of none of the items.
  template <class Items, class IdOf>
  void KeepOnly(const Items& items, IdOf idOf) {
    KeepIf([&](const std::string& id) {
      return std::any_of(items.begin(), items.end(),
                         [&](const auto& item) { return std::invoke(idOf, item) == id; });
    });
  }

  // These leave the rows where they are.
  void Forget(const std::string& id) { rows_.erase(id); }
  void ForgetAll() { rows_.clear(); }

 private:
  std::map<std::string, Handle<Row>> rows_;
};

}  // namespace Vorne::Client
