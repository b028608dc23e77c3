/*
 * Picks, on every frame, the notice that fits the state, and hides all three once rows arrive.
 */
#include "social/lists/list_notice.h"

namespace Vorne::Client {

void ListNotice::Update() {
  // The notices cannot be children of this object, or the count would never be 0.
  const bool bare = Object().ChildCount() == 0;
  loading->SetActive(bare && state == State::Loading);
  empty->SetActive(bare && state == State::Loaded);
  failed->SetActive(bare && state == State::Failed);
}

}  // namespace Vorne::Client
