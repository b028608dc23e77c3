#pragma once

namespace Vorne::Roz::EnumerableExtensions {

// An error ends the walk and reaches the caller.
template <class Items, class Action>
void ForEach(const Items& items, Action&& action) {
  for (const auto& item : items) action(item);
}

}  // namespace Vorne::Roz::EnumerableExtensions
