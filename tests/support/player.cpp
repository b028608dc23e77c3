#include "support/player.h"

#include <algorithm>

#include "gameplay/board/merge_area.h"
#include "gameplay/day/day.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Vorne::Testing {

using Client::ItemLevel;
using BoardItem = DaySight::BoardItem;

namespace {

constexpr int kTopLevel = 5;
// Every order asks for this level or more, so merging up to it is never a loss.
constexpr int kLowestOrderedLevel = 3;
// The board holds 50.
constexpr size_t kCrowded = 36, kFull = 48;
constexpr double kMomentSeconds = 0.1;

// The board as the order makes it look.
struct Plan {
  explicit Plan(const DaySight& sight) : spare(sight.items) {
    for (const std::string& id : sight.wanted) {
      if (const auto item = std::ranges::find(spare, id, &BoardItem::id); item != spare.end())
        spare.erase(item);
      else
        missing.push_back(id);
    }
  }

  // The highest level still missing in an item's line; 0 for none.
  int GoalOf(const std::string& id) const {
    int goal = 0;
    for (const std::string& wanted : missing)
      if (Client::ItemOfLevel(id, ItemLevel(wanted)) == wanted) goal = std::max(goal, ItemLevel(wanted));
    return goal;
  }

  bool Helps(const BoardItem& item) const { return ItemLevel(item.id) < GoalOf(item.id); }

  // The spare items of its line, those in the air included, are not enough to merge into it.
  bool NeedsSpawns(const std::string& id) const {
    int worth = 0;
    for (const BoardItem& item : spare)
      if (ItemLevel(item.id) < ItemLevel(id) && Client::ItemOfLevel(item.id, ItemLevel(id)) == id)
        worth += 1 << ItemLevel(item.id);
    return worth < 1 << ItemLevel(id);
  }

  // The items that the order does not take as they are.
  std::vector<BoardItem> spare;
  std::vector<std::string> missing;
};

Vec2 CenterOf(const SceneObject& object) { return object.Rectangle().ScreenRect().Center(); }

int NumberOn(const SceneObject& object) {
  for (const Text* text : object.GetAllInChildren<Text>())
    if (const int number = NumberIn(text->GetText())) return number;
  return 0;
}

}  // namespace

void Player::Act() {
  if (ClearTheWay()) return;
  if (!IsAtTheBoard()) return game_.Wait(kMomentSeconds);

  const DaySight sight = *DaySight::Look();
  if (game_.Find("FtueOverlay"))
    PlayTutorial(sight);
  else if (sight.canSend)
    Send();
  else
    PlayOrder(sight);
}

void Player::PlayUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
  for (const double deadline = game_.clock.Seconds() + seconds; !condition(); Act())
    if (game_.clock.Seconds() > deadline) return game_.WaitUntil(condition, what, 0);
}

void Player::StartDay() {
  PlayUntil([&] { return IsAtTheBoard(); }, "a day to start", 60);
}

void Player::FinishTutorial() {
  game_.WaitFor("FtueOverlay");
  PlayUntil([&] { return !game_.Find("FtueOverlay"); }, "the tutorial to end", 60);
}

void Player::MakeOrderReady() {
  PlayUntil([&] { return IsAtTheBoard() && DaySight::Look()->canSend; }, "the order to be ready");
}

void Player::DeliverOrder() {
  PlayUntil([&, before = tally.orders] { return tally.orders > before; }, "a delivery");
}

void Player::CompleteDay() {
  PlayUntil([&, before = tally.days] { return tally.days > before; }, "the day to be completed");
  game_.WaitUntil([&] { return game_.Find("DayCompletedPopup") && EventSystem::Get().enabled; },
                  "the day's result");
}

bool Player::IsAtTheBoard() const {
  if (!EventSystem::Get().enabled || !game_.Find("GameplayScreen") || !DaySight::Look()) return false;
  // Every popup is named after its class.
  for (const SceneObject* view : game_.Find("GameplayScreen")->Parent()->Children())
    if (view->name.ends_with("Popup") || view->name == "LoadingOverlay") return false;
  return true;
}

// Once for each day-completed popup, which may still be on its way out when the game ends.
void Player::CountLikes() {
  const Handle<SceneObject> likes = game_.Find("DayCompletedPopup/Likes");
  if (!likes || likes == countedLikes_) return;
  countedLikes_ = likes;
  tally.likes += NumberOn(*likes);
}

void Player::SeeTheGameEnd() { CountLikes(); }

bool Player::ClearTheWay() {
  if (IsAtTheBoard() || !EventSystem::Get().enabled) return false;
  if (game_.Find("DayCompletedPopup/Likes") && TryTap("DayCompletedPopup/Continue"))
    return CountLikes(), true;
  // A video pays only if it is watched to its end.
  if (game_.Find("VideoSheet")) return false;
  return TryTap("ErrorPopup/Custom") || Refill() || TryTapAny("Close") || TryTapAny("Cancel") ||
         TryTap("MainViewPanel/Play") || TryTap("FooterView/Home");
}

// A tap that the game takes up locks the popup's buttons, closes it or shows an error. A tap on a button with
// nothing behind it (the game's count of tickets fell to 0 after it drew the popup, say) changes nothing and
// spends nothing; the next way is tried.
bool Player::Refill() {
  const SceneObject* buy = game_.Find("RefillPopup/BuyTicket");
  if (!buy) return false;
  enum class Pay { Ticket, Coins, Video };
  const int price = NumberOn(*buy);
  for (const auto& [path, pay] :
       {std::pair{"RefillPopup/UseTicket", Pay::Ticket}, std::pair{"RefillPopup/BuyTicket", Pay::Coins},
        std::pair{"RefillPopup/WatchAd", Pay::Video}}) {
    const Handle<SceneObject> button = game_.Find(path);
    // Until the popup goes, an error shows or its buttons are back.
    const auto locked = [&] {
      return button && !game_.Find("ErrorPopup") && !button->GetInParent<Selectable>()->IsInteractable();
    };
    if (!button || !TryTap(*button)) continue;
    if (button && !game_.Find("ErrorPopup") && !locked()) continue;
    // Long enough for a video and its confirmation, or for a purchase, a refill and a read, each timing out.
    for (int wait = 0; wait < 600 && locked(); ++wait) game_.Wait(kMomentSeconds);
    const int coins = pay == Pay::Coins ? price : 0;
    if (!game_.Find("RefillPopup")) {
      ++tally.refills;
      tally.ticketsSpent += pay == Pay::Ticket;
      tally.coinsSpent += coins;
    } else {
      ++tally.refillsInDoubt;
      tally.buysInDoubt += pay == Pay::Coins;
      tally.coinsInDoubt += coins;
      tally.videosInDoubt += pay == Pay::Video;
    }
    return true;
  }
  return false;
}

bool Player::TryTap(const std::string& path) {
  const Handle<SceneObject> target = game_.Find(path);
  return target && TryTap(*target);
}

bool Player::TryTap(SceneObject& object) {
  if (!game_.CanTap(object)) return false;
  const Handle<SceneObject> target = object;
  const Vec2 center = CenterOf(object);
  game_.Step();
  if (!target || glm::distance(CenterOf(*target), center) >= 1 || !game_.CanTap(*target)) return false;
  game_.TapAt(center);
  return true;
}

bool Player::TryTapAny(const std::string& name) {
  for (const Button* button : World::Get().Root().GetAllInChildren<Button>())
    if (button->Object().name == name && game_.CanTap(button->Object())) return TryTap(button->Object());
  return false;
}

void Player::PlayTutorial(const DaySight& sight) {
  const auto& items = sight.items;
  if (sight.canSend)
    Send();
  else if (items.size() == 2 && items[0].inPlay && items[1].inPlay)
    Merge(items[0], items[1]);
  else if (items.empty() && sight.orderNumber == 1)
    game_.TapAt(sight.boxes[0].position);
  game_.Wait(kMomentSeconds);
}

void Player::PlayOrder(const DaySight& sight) {
  const Plan plan(sight);
  const int mergesUpTo = sight.items.size() < kCrowded ? kLowestOrderedLevel : kTopLevel;
  // Pairs that help the order come first. The choice among them is random, since an item may lie buried.
  std::vector<std::pair<const BoardItem*, const BoardItem*>> helpful, tidy;
  for (const BoardItem& item : plan.spare)
    for (const BoardItem& partner : plan.spare) {
      if (&item == &partner || item.id != partner.id || !item.inPlay || !partner.inPlay) continue;
      if (plan.Helps(item))
        helpful.emplace_back(&item, &partner);
      else if (ItemLevel(item.id) < mergesUpTo)
        tidy.emplace_back(&item, &partner);
    }
  const auto anyOf = [&](const auto& choices) { return choices[random_.Range(0, int(choices.size()))]; };
  const auto mergeAnyOf = [&](const auto& pairs) {
    const auto [item, partner] = anyOf(pairs);
    Merge(*item, *partner);
  };
  const auto lacking =
      std::ranges::find_if(plan.missing, [&](const std::string& id) { return plan.NeedsSpawns(id); });
  const bool spawns = lacking != plan.missing.end();

  if (!helpful.empty()) return mergeAnyOf(helpful);
  if (spawns && (tidy.empty() || sight.items.size() < kCrowded / 2) && sight.items.size() < kFull)
    return TapBox(lacking->at(2) - 'A');
  if (!tidy.empty()) return mergeAnyOf(tidy);

  std::vector<BoardItem> useless;
  std::ranges::copy_if(plan.spare, std::back_inserter(useless),
                       [&](const BoardItem& item) { return item.inPlay && !plan.Helps(item); });
  if (spawns && !useless.empty()) return Sell(anyOf(useless));
  game_.Wait(kMomentSeconds);
}

bool Player::Merge(const BoardItem& item, const BoardItem& partner) {
  const Vec2 lift(0, Client::MergeArea::kDragLiftPixels);
  // A sideways start makes it a drag even when the partner lies just where the item will be held.
  game_.Press(item.position);
  game_.MoveTo(item.position + Vec2(20, 0), 0);
  game_.MoveTo(partner.position - lift, 0.18);
  const auto look = [](int instanceId) {
    const auto sight = DaySight::Look();
    const BoardItem* found = sight ? sight->FindItem(instanceId) : nullptr;
    return found ? std::optional(*found) : std::nullopt;
  };
  if (const auto moved = look(partner.instanceId)) game_.MoveTo(moved->position - lift, 0);
  game_.Release();
  game_.Wait(0.15);
  const bool merged = !look(item.instanceId) || !look(partner.instanceId);
  tally.merges += merged;
  return merged;
}

void Player::TapBox(int index) {
  const DaySight before = *DaySight::Look();
  game_.TapAt(before.boxes.at(index).position);
  if (const auto after = DaySight::Look()) tally.spawns += after->items.size() > before.items.size();
  game_.Wait(kMomentSeconds);
}

void Player::Sell(const BoardItem& item) {
  game_.TapAt(item.position);
  game_.Wait(0.25);
  const SceneObject* sell = game_.Find("MergePathUI/Sell");
  const int price = sell ? NumberOn(*sell) : 0;
  if (TryTap(sell ? "MergePathUI/Sell" : "MergePathUI/Discard")) {
    ++tally.sales;
    tally.coinsEarned += price;
  }
  game_.Wait(0.25);
}

void Player::Send() {
  const Handle<SceneObject> button = game_.Find("OrderUI/Send");
  if (!button || !game_.CanTap(*button)) return game_.Wait(kMomentSeconds);
  game_.Press(CenterOf(*button));
  // Read at the last moment: the combo may run out under the finger.
  const auto sight = DaySight::Look();
  game_.Release();
  if (!sight || (button && button->IsActiveInHierarchy())) return;
  ++tally.orders;
  tally.days += sight->orderNumber == sight->orderCount;
  tally.coinsEarned += sight->prize;
}

}  // namespace Vorne::Testing
