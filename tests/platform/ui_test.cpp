/*
 * Plays the user interface as a person would, with taps, drags and keys, then checks what the
 * widgets report. Ui is both the test fixture and the engine harness, so each test has an engine
 * of its own and an empty root to build under. Where a test measures a group or counts the texts
 * that show, it first steps a frame.
 */
#include <gtest/gtest.h>

#include "content/theme/popup_frame.h"
#include "platform/core/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_system.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client;
using Key = KeyPress::Key;

struct Ui : testing::Test, EngineHarness {
  // Base classes are built before members, so the engine is there when the world is asked for.
  SceneObject& root = AddRect(World::Get().Scene(), "Root");
};

TEST_F(Ui, AButtonTakesOnlyTheTapsThatAPlayerCouldGiveIt) {
  int clicks = 0;
  Button& button = AddButton(root, "Go", Place::Center({400, 150}), {.label = "Go"}).button;
  button.onClick.Add([&] { ++clicks; });
  const Vec2 center = button.Object().Rectangle().ScreenRect().Center();
  Input::Get().Press(0, center);
  Input::Get().Release(0, center);
  StepFrames(2);
  EXPECT_EQ(clicks, 1) << "a press and release within one frame";
  EXPECT_EQ(EventSystem::Get().Selected(), &button.Object());
  TapAt({5, 5});
  EXPECT_EQ(EventSystem::Get().Selected(), nullptr);

  // Pressed on the button but released elsewhere, which is no click. Nor is a tap while the button
  // or the whole event system is switched off.
  Drag(center, {5, 5});
  for (bool* gate : {&button.interactable, &EventSystem::Get().enabled}) {
    *gate = false;
    TapAt(center);
    *gate = true;
  }
  SceneObject& popup = root.CreateChild("Popup");
  BuildPopupFrame(popup, {.size = {300, 300}});
  // By plain sibling order the popup would now lie under the button. It must cover it all the
  // same, so that neither a tap at that point nor one by name gets through.
  popup.SetSiblingIndex(0);
  TapAt(center);
  EXPECT_THROW(Tap("Go"), HarnessException);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AListGlidesStopsAtItsEndAndDrawsOnlyWhatShows) {
  ScrollRect& list = AddScrollList(root, "List", Place::Fill());
  int clicks = 0;
  for (int i = 0; i < 100; ++i)
    AddButton(list.content->Object(), "Row", Place::Top(0, 200), {.label = std::to_string(i)})
        .button.onClick.Add([&] { ++clicks; });
  Step();
  EXPECT_LT(VisibleTexts().size(), 15u);
  // Starts on a row, which must not take it as a click, and scrolls toward the end, where the
  // position is 0. The list must glide on after the release.
  Drag({500, 500}, {500, 1500});
  const float released = list.VerticalNormalizedPosition();
  Wait(1);
  EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.03f);
  EXPECT_EQ(clicks, 0);

  // Dragged further from its very end, the list has to settle on 0 again.
  list.SetVerticalNormalizedPosition(0);
  Drag({500, 500}, {500, 1500});
  Wait(2);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4);
  EXPECT_TRUE(Shows("99"));
}

TEST_F(Ui, AGroupGrowsWithItsWrappingText) {
  SceneObject& bubble = AddRect(root, "Bubble", Place::Top(0, 0, 400));
  bubble.Add<LayoutGroup>(LayoutGroup::Def{.padding = Insets::All(10), .fitsContent = true});
  Text& text = AddText(bubble, "Text", Place::Fill(), "one", Theme::Paragraph(50));
  Step();
  // One line of 60 and a padding of 10 above and below make 80. In the remaining width of 380 the
  // three words take a line each: 3 * 60 + 20 = 200.
  EXPECT_FLOAT_EQ(bubble.Rectangle().Size().y, 80);
  text.SetText("wonderful marvellous spectacular");
  Step();
  EXPECT_FLOAT_EQ(bubble.Rectangle().Size().y, 200);
}

TEST_F(Ui, TextIsLiteralAndEndsInAnEllipsis) {
  const auto shown = [&](std::string text, float width, bool markup) {
    const TextLayout& layout =
        AddText(root, "Text", Place::Center({width, 60}), std::move(text), {.size = 50, .markup = markup})
            .Layout();
    std::u32string codes;
    for (size_t i = 0; i < layout.lines[0].end; ++i) codes += layout.characters[i].code;
    EXPECT_LE(layout.Size().x, width);
    return EncodeUtf8(codes);
  };
  EXPECT_EQ(shown("<size=9>a</size>", 900, false), "<size=9>a</size>");
  EXPECT_EQ(shown("<size=9>a</size>", 900, true), "a");
  // C3 calls for a second byte, which the bracket is not, so C3 alone is replaced. ED A0 80 would
  // be a surrogate, which UTF-8 forbids, and each of its bytes is replaced.
  EXPECT_EQ(shown("a\xC3(\xED\xA0\x80", 900, false), "a\uFFFD(\uFFFD\uFFFD\uFFFD");
  EXPECT_TRUE(shown("A very long team name indeed", 300, false).ends_with("…"));
}

TEST_F(Ui, AnInputEditsWholeCharactersAndTellsHowItEnded) {
  InputField& field = AddInput(root, "Name", Place::Center({800, 130}), "Name");
  field.characterLimit = 6;
  std::string ended;
  field.onEndEdit.Add([&](const std::string& text) { ended = text; });
  Tap("Name");
  Type("я🍣語");
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  // Goes between the two characters left, its line break turned into a space. That makes five of
  // six, and the emoji still does not fit: it counts for more than one, as in UTF-16, where it
  // takes two units, and is left out whole.
  host.clipboard = "a\nb🍣🍣";
  PressKey(Key::Paste);
  PressKey(Key::Done);
  EXPECT_EQ(ended, "яa b語");
  EXPECT_EQ(Input::Get().keyboard, KeyboardStatus::Done);

  Tap("Name");
  TapAt({5, 5});
  Type("x");
  EXPECT_EQ(field.GetText(), ended);
  EXPECT_EQ(Input::Get().keyboard, KeyboardStatus::LostFocus);
}

}  // namespace

}  // namespace Vorne::Testing
