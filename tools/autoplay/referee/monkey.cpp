/*
 * Makes one random move per call to Act, then lets a few frames pass, or none. Taps and the start
 * of a drag mostly aim at what responds to touch, while a drag may end anywhere. Moves and places
 * are drawn from one random stream, so an added or reordered draw changes the rest of a seed's
 * run.
 */
#include "monkey.h"

#include "platform/device/screen.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/pointer.h"
#include "support/day_sight.h"

namespace Vorne::Testing {

void Monkey::Act() {
  // The bands are percentages: 58 tap, 12 tap twice in one place, 18 drag, 8 type and 4 interrupt.
  // Of the last four rolls, 96 and 97 pause the game, while 98 and 99 only take its focus.
  const int roll = random_.Range(0, 100);
  if (roll < 58) {
    game_.TapAt(Target());
  } else if (roll < 70) {
    const Vec2 point = Target();
    game_.TapAt(point);
    game_.StepFrames(random_.Range(0, 6));
    game_.TapAt(point);
  } else if (roll < 88) {
    const Vec2 from = Target();
    const Vec2 to = AnyPoint();
    game_.Drag(from, to, random_.Range(0.02f, 0.4f));
  } else if (roll < 96) {
    Type();
  } else {
    Interrupt(roll < 98);
  }
  game_.StepFrames(random_.Range(0, 12));
}

Vec2 Monkey::Target() {
  std::vector<Vec2> targets;
  for (const VisibleGraphic& item : VisibleGraphics())
    if (item.takesTouches && item.graphic->Object().GetInParent<Selectable>())
      targets.push_back(item.state.transform.BoundsOf(item.rect).Intersection(item.state.clip).Center());
  if (const auto sight = DaySight::Look()) {
    for (const auto& item : sight->items) targets.push_back(item.position);
    // Each box goes in three times to be picked more often: with 10 controls, 5 items and 2 boxes,
    // a box has 3 chances in 21.
    for (const auto& box : sight->boxes) targets.insert(targets.end(), 3, box.position);
  }
  return targets.empty() || random_.Chance(0.15) ? AnyPoint()
                                                 : targets[random_.Range(0, int(targets.size()))];
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = Screen::Get().Size();
  const float x = random_.Range(0.f, size.x);
  return {x, random_.Range(0.f, size.y)};
}

void Monkey::Type() {
  static const std::string kTexts[] = {
      "Sushi Club", "7",  "-1",           "   ",        "日本語 🍣",
      "{0} %s",     "\"", "<size=900>hi", "'; DROP --", std::string(300, 'w')};
  static constexpr KeyPress::Key kKeys[] = {KeyPress::Key::Done, KeyPress::Key::Cancel,
                                            KeyPress::Key::Backspace, KeyPress::Key::Paste};
  game_.Type(kTexts[random_.Range(0, int(std::size(kTexts)))]);
  if (random_.Chance(0.5)) game_.PressKey(kKeys[random_.Range(0, int(std::size(kKeys)))]);
}

void Monkey::Interrupt(bool pause) {
  game_.engine->SetFocus(false);
  game_.engine->SetPaused(pause);
  game_.StepFrames(random_.Range(1, 30));
  // The clock jumps while the game is still paused, with no frames stepped in between, like a long
  // absence.
  if (pause && random_.Chance(0.3)) game_.clock.Advance(600);
  game_.engine->SetPaused(false);
  game_.engine->SetFocus(true);
}

}  // namespace Vorne::Testing
