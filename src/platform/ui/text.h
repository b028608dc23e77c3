#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace Vorne {

struct TextStyle {
  float size = 48;
  Color color = kBlack;
  // One of the Anchor points.
  Vec2 alignment = Anchor::kCenter;
  bool wrap = false;
  // What does not fit ends in an ellipsis; without it the text overflows.
  bool ellipsis = true;
  // When set, the size shrinks as far as this before anything is cut.
  float minSize = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  // Text is literal unless this is on.
  bool markup = false;
};

class Text final : public Graphic {
 public:
  Text(std::string text, const TextStyle& style);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  // As it is shown in its present rectangle.
  const TextLayout& Layout() const { return LayoutIn(Rectangle().Size()); }
  // The left end of a line's top edge, around the pivot.
  Vec2 LineOrigin(const TextLayout::Line& line) const;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  TextLayout Arrange(float size, float width) const;
  const TextLayout& LayoutIn(Vec2 box) const;
  Vec2 LineOriginIn(const TextLayout::Line& line, const Rect& rect) const;
  void Invalidate();

  std::string text_;
  TextStyle style_;
  mutable std::optional<TextLayout> layout_;
  mutable Vec2 layoutBox_{0};
  // Layout groups ask again and again: the preferred width, and the last width with its preferred height.
  mutable std::optional<float> preferredWidth_;
  mutable std::optional<Vec2> preferredHeight_;
};

}  // namespace Vorne
