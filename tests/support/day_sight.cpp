/*
 * Takes a snapshot of a running day from the scene's views. Look copies plain values out of the
 * board, the boxes' badges and the order panel, and turns displayed texts back into numbers with
 * NumberIn. The copy does not follow the game, so a test must look again after it has stepped the
 * engine.
 */
#include "support/day_sight.h"

#include <algorithm>

#include "gameplay/board/merge_area_controller.h"
#include "gameplay/board/spawner_ui.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/order_panel_ui.h"
#include "platform/scene/world.h"

namespace Vorne::Testing {

using namespace Client;

std::optional<DaySight> DaySight::Look() {
  const SceneObject& scene = World::Get().Scene();
  const SceneObject* host = scene.Find("GameManager");
  const GameManager* game = host ? host->Get<GameManager>() : nullptr;
  // The order is dereferenced further down, so a scene without a current one gives nothing rather
  // than a half-filled sight.
  if (!game || !game->orderPanel->currentOrderUI) return std::nullopt;

  DaySight sight;
  const MergeAreaController& board = *game->mergeAreaController;
  const auto onScreen = [&](const SceneObject& object) {
    return board.mergeArea->camera->WorldToScreenPoint(object.Position());
  };
  for (const auto& item : board.mergeArea->itemsOnScene())
    sight.items.push_back({item->Object().InstanceId(), item->mergeObject.type, onScreen(item->Object()),
                           !item->IsFlying() && !item->isMerging});
  for (size_t i = 0; i < board.spawnerUI.size(); ++i) {
    const SpawnerUI& badge = *board.spawnerUI[i];
    // Badges and scene objects are paired by index, so `spawnerUI` and `kSpawnerNames` must keep
    // the same order.
    Box& box = sight.boxes.emplace_back(Box{onScreen(*scene.Find(kSpawnerNames[i])), std::nullopt});
    if (badge.refillButton->IsActiveSelf()) box.count = 0;
    // Checked last, so a visible count wins over the refill button's 0. With neither active the
    // count stays empty.
    if (badge.countContainer->IsActiveSelf()) box.count = NumberIn(badge.countText->GetText());
  }

  const OrderPanelUI& panel = *game->orderPanel;
  const OrderUI& order = *panel.currentOrderUI;
  for (const auto& slot : order.itemList) sight.wanted.push_back(slot->id);
  const std::string& progress = panel.orderCountText->GetText();
  sight.day = NumberIn(panel.dayText->GetText());
  sight.orderNumber = NumberIn(progress);
  // For "3/12" the order number above is 3, and the rest from the slash, "/12", gives 12. The text
  // must hold a slash, as substr throws without one.
  sight.orderCount = NumberIn(progress.substr(progress.find('/')));
  sight.prize = NumberIn(order.prizeText->GetText());
  sight.likes = NumberIn(panel.likePanel->likeText->GetText());
  sight.canSend = order.sendButton->IsActiveSelf();
  return sight;
}

std::vector<std::string> DaySight::ItemIds() const {
  std::vector<std::string> ids;
  for (const BoardItem& item : items) ids.push_back(item.id);
  std::ranges::sort(ids);
  return ids;
}

// The pointer leads into `items`, so it lasts only as long as this sight and its unchanged list.
const DaySight::BoardItem* DaySight::FindItem(int instanceId) const {
  const auto item = std::ranges::find(items, instanceId, &BoardItem::instanceId);
  return item == items.end() ? nullptr : &*item;
}

int NumberIn(const std::string& text) {
  const size_t digit = text.find_first_of("0123456789");
  // The conversion stops at the first character that is no digit: "BUY ( 50 )" is cut to "50 )"
  // and gives 50.
  return digit == std::string::npos ? 0 : std::stoi(text.substr(digit));
}

}  // namespace Vorne::Testing
