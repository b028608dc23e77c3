#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace Vorne {

// Edits a text while it is selected. Enter is the keyboard's Done key and Escape cancels it; Input::keyboard
// tells how it was left. A label that wraps makes it a field of several lines.
class InputField final : public Selectable {
 public:
  // `label` fills a clipping parent and has no ellipsis; `caret` is its child.
  Handle<Text> label, placeholder;
  Handle<Graphic> caret;
  // In UTF-16 code units.
  size_t characterLimit = 1000;

  Event<const std::string&> onValueChanged;
  // Raised whenever editing ends, by whatever means.
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return label->GetText(); }
  void SetText(const std::string& text);
  bool IsEditing() const { return editing_; }

 private:
  void Update() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override { EndEditing(KeyboardStatus::LostFocus); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(const KeyPress& key) override;

  void Replace(size_t first, size_t count, const std::string& typed);
  void EndEditing(KeyboardStatus status);
  // The middle of the caret before that character, around the label's pivot.
  Vec2 CaretPoint(size_t index) const;
  size_t Length() const { return label->Layout().characters.size(); }

  size_t caretIndex_ = 0;
  float blinkSeconds_ = 0;
  bool editing_ = false;
};

}  // namespace Vorne
