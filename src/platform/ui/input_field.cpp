/*
 * Edits the label's text at a caret while the field is selected. OnSelect opens the editing, OnKey
 * passes changes through Replace to SetText, and EndEditing closes it. Update blinks and places
 * the caret and slides the label. `caretIndex_` counts code points from 0 to the length, whereas
 * the character limit counts UTF-16 units.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/device/host.h"
#include "platform/render/font.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace Vorne {

void InputField::SetText(const std::string& text) {
  const bool changed = text != GetText();
  label->SetText(text);
  // Set before the event, because a listener may call back into the field.
  caretIndex_ = Length();
  if (changed) onValueChanged.Raise(text);
}

void InputField::OnSelect() {
  // EventSystem also selects fields that are not interactable, so the test belongs here.
  if (!IsInteractable()) return;
  editing_ = true;
  caretIndex_ = Length();
  Input::Get().keyboard = KeyboardStatus::Visible;
}

// Stops the editing without raising onEndEdit.
void InputField::OnDisable() { editing_ = false; }

void InputField::EndEditing(KeyboardStatus status) {
  // The flag drops first, so an end reached again through the calls below does nothing.
  if (!std::exchange(editing_, false)) return;
  Input::Get().keyboard = status;
  if (EventSystem::Get().Selected() == &Object()) EventSystem::Get().SetSelected(nullptr);
  // Passes a copy, as a listener may change the label's text.
  onEndEdit.Raise(std::string(GetText()));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  const Vec2 point = label->Rectangle().LocalToScreen().Inverse(event.position);
  // The right line matters more than the nearest character.
  const auto distance = [&](size_t index) {
    return glm::dot(glm::abs(CaretPoint(index) - point), Vec2(1, 100));
  };
  // Starts from the present caret, which a tie keeps. One unit off the line weighs as much as 100
  // along it, so an index 50 away on the right line beats one straight above.
  for (size_t index = 0; index <= Length(); ++index)
    if (distance(index) < distance(caretIndex_)) caretIndex_ = index;
}

void InputField::OnKey(const KeyPress& key) {
  using enum KeyPress::Key;
  if (!editing_) return;
  // Restarts the blink, so the caret is lit right after a key.
  blinkSeconds_ = 0;
  switch (key.key) {
    case Text: return Replace(caretIndex_, 0, key.text);
    case Paste: return Replace(caretIndex_, 0, Host::Get().Clipboard());
    case Backspace: return caretIndex_ > 0 ? Replace(caretIndex_ - 1, 1, "") : void();
    // At the end of the text this erases nothing.
    case Delete: return Replace(caretIndex_, 1, "");
    case Left: caretIndex_ -= caretIndex_ > 0; return;
    case Right: caretIndex_ += caretIndex_ < Length(); return;
    case Home: caretIndex_ = 0; return;
    case End: caretIndex_ = Length(); return;
    case Done: return EndEditing(KeyboardStatus::Done);
    case Cancel: return EndEditing(KeyboardStatus::Canceled);
  }
}

void InputField::Replace(size_t first, size_t count, const std::string& typed) {
  std::u32string characters = DecodeUtf8(GetText()).erase(first, count);
  size_t units = Utf16Length(EncodeUtf8(characters));
  for (const char32_t character : DecodeUtf8(typed)) {
    units += character > 0xFFFF ? 2 : 1;
    // With a limit of 5 and 4 units in place, an emoji of 2 would make 6, so it and all that
    // follows it are dropped.
    if (units > characterLimit) break;
    // Control characters such as line breaks and tabs become spaces.
    characters.insert(first++, 1, character < ' ' ? ' ' : character);
  }
  SetText(EncodeUtf8(characters));
  // SetText has moved the caret to the end, and its listeners may have destroyed the field or
  // shortened the text.
  if (IsAlive()) caretIndex_ = std::min(first, Length());
}

Vec2 InputField::CaretPoint(size_t index) const {
  const TextLayout& layout = label->Layout();
  // Finds the last line that begins at or before the index, which relies on the first line
  // beginning at 0.
  const auto line = std::find_if(layout.lines.rbegin(), layout.lines.rend(),
                                 [&](const auto& l) { return l.begin <= index; });
  // At the start of a line there is no character to stand behind, so the caret takes the line's
  // origin.
  const auto* before = index > line->begin ? &layout.characters[index - 1] : nullptr;
  return label->LineOrigin(*line) +
         Vec2(before ? before->x + Font::Advance(before->code) * before->size : 0, -line->Height() / 2);
}

void InputField::Update() {
  blinkSeconds_ = std::fmod(blinkSeconds_ + World::Get().DeltaTime(), 1.f);
  caret->SetEnabled(editing_ && blinkSeconds_ < 0.6f);
  if (placeholder) placeholder->SetEnabled(GetText().empty());

  RectTransform& rect = label->Rectangle();
  if (!editing_) return rect.SetAnchoredPosition({0, 0});
  // The label slides so that the caret stays in view.
  const Vec2 point = CaretPoint(caretIndex_), half = caret->Rectangle().Size() * Vec2(1, 0.5f);
  const Rect view = rect.LocalRect();
  caret->Rectangle().SetLocalPosition(point);
  // In a view from 0 to 200, a caret 2 wide at x = 250 gives a highest of -52, so a label at 0
  // slides 52 to the left. Clamping the present position moves it no further than needed.
  const Vec2 lowest = view.Min() + half - point, highest = view.Max() - half - point;
  const Vec2 kept = glm::min(glm::max(rect.AnchoredPosition(), lowest), highest);
  // The label never slides right of its resting place, and it moves vertically, upwards only, when
  // its text wraps.
  rect.SetAnchoredPosition({std::min(kept.x, 0.f), label->Style().wrap ? std::max(kept.y, 0.f) : 0});
}

}  // namespace Vorne
