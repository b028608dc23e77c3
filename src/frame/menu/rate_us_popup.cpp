/*
 * Puts the caller's three actions on the popup's buttons and sets its sorting order.
 */
#include "frame/menu/rate_us_popup.h"

namespace Vorne::Client {

void RateUsPopup::SetContent(Action positiveAction, Action negativeAction, Action closeAction) {
  constexpr int kSortingOrder = 50;
  SetSortingOrder(kSortingOrder);
  Bind(*closeButton, std::move(closeAction));
  Bind(*positiveButton, std::move(positiveAction));
  Bind(*negativeButton, std::move(negativeAction));
}

void RateUsPopup::Bind(Button& button, Action action) {
  // An empty action gets no listener, since calling an empty std::function would throw.
  if (action) button.onClick.Add([this, action = std::move(action)] { action(*this); });
}

}  // namespace Vorne::Client
