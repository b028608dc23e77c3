/*
 * Fills the strip with item icons and moves it between its place and kHiddenHeight above it. Slide
 * does the moving for show and hide, while Reset jumps to the hidden place without a tween.
 */
#include "gameplay/board/merge_path_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/layout.h"

namespace Vorne::Client {

void MergePathUI::set(const std::vector<SpriteRef>& ics, int selected, int price) {
  // A price of 3 shows only the sell button, 0 only the discard button, and kNotForSale, being -1,
  // neither.
  sellButton->SetActive(price > 0);
  discardButton->SetActive(price == 0);
  priceText->SetText(std::to_string(price));
  // The layout must be settled before the indicator reads an icon's rectangle below.
  UpdateLayout();
  for (size_t i = 0; i < std::min(ics.size(), icons.size()); ++i) icons[i]->sprite = ics[i];
  indicator->SetScreenPosition(icons.at(selected - 1)->Rectangle().ScreenRect().Center());
  show();
}

void MergePathUI::show() {
  Slide(kHiddenHeight, 0);
  shown_ = true;
}

void MergePathUI::hide() {
  Slide(0, kHiddenHeight);
  shown_ = false;
}

void MergePathUI::Reset() {
  slide_.Kill();
  container->SetLocalPosition({0, kHiddenHeight});
  shown_ = false;
}

void MergePathUI::setOnSellEvent(const std::function<void()>& onSell) {
  for (const auto& button : {sellButton, discardButton}) button->Get<Button>()->onClick.Add(onSell);
}

void MergePathUI::Slide(float from, float to) {
  const auto place = [this, from, to](float t) {
    container->SetLocalPosition({0, std::round(Lerp(from, to, t))});
  };
  // Jumps to the start, so a strip already open slides in afresh.
  place(0);
  slide_.Kill();
  slide_ = Tween(container->Object(), 0.2f, place);
}

}  // namespace Vorne::Client
