/*
 * Shows a count against its cap: 3 of 12 fills a quarter and reads "3/12".
 */
#include "gameplay/board/area_limit_bar_ui.h"

namespace Vorne::Client {

void AreaLimitBarUI::set(int current, int max) {
  bar->fillAmount = float(current) / float(max);
  limitText->SetText(std::to_string(current) + "/" + std::to_string(max));
}

}  // namespace Vorne::Client
