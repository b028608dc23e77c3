/*
 * Measures, fits and draws a string. Layouts are made on demand inside const methods and kept: the
 * one for the box last asked for, and the preferred sizes, which are measured at the style's full
 * size. Invalidate drops them all when the text or style changes.
 */
#include "platform/ui/text.h"

#include "platform/render/font.h"

namespace Vorne {

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  color = style.color;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  color = style.color;
  Invalidate();
}

void Text::Invalidate() {
  layout_.reset();
  preferredWidth_.reset();
  preferredHeight_.reset();
  Object().MarkLayoutDirty();
}

TextLayout Text::Arrange(float size, float width) const {
  return {text_, size, style_.markup, style_.wrap ? width : INFINITY};
}

float Text::PreferredWidth() const {
  if (!preferredWidth_) preferredWidth_ = Arrange(style_.size, INFINITY).Size().x;
  return *preferredWidth_;
}

float Text::PreferredHeight(float width) const {
  // x holds the width asked about and y the height it gave.
  if (!preferredHeight_ || preferredHeight_->x != width)
    preferredHeight_ = {width, Arrange(style_.size, width).Size().y};
  return preferredHeight_->y;
}

// The reference holds only until another box is asked for or the text is invalidated.
const TextLayout& Text::LayoutIn(Vec2 box) const {
  if (layout_ && layoutBox_ == box) return *layout_;
  constexpr float kShrinkStep = 2;
  layoutBox_ = box;
  layout_ = Arrange(style_.size, box.x);
  const auto fits = [&] {
    // Allows one unit of slack, and never rejects a single line for its height.
    return layout_->Size().x <= box.x + 1 && (layout_->lines.size() == 1 || layout_->Size().y <= box.y + 1);
  };
  // From size 48 with a minimum of 40 this tries 46, 44, 42 and 40, stopping at the first that
  // fits. Truncation comes after, for what is still too large.
  for (float size = style_.size - kShrinkStep; style_.minSize > 0 && size >= style_.minSize && !fits();
       size -= kShrinkStep)
    layout_ = Arrange(size, box.x);
  if (style_.ellipsis) layout_->Truncate(box);
  return *layout_;
}

Vec2 Text::LineOrigin(const TextLayout::Line& line) const {
  return LineOriginIn(line, Rectangle().LocalRect());
}

Vec2 Text::LineOriginIn(const TextLayout::Line& line, const Rect& rect) const {
  const TextLayout::Line& last = LayoutIn(rect.Size()).lines.back();
  // Uses the line's own width but the whole text's height, so lines align sideways one by one and
  // vertically as a block. In a box 100 high, a top-aligned block of 60 puts a line with top 30 at
  // 70.
  const Vec2 block(line.width, last.top + last.Height());
  return rect.Min() + (rect.Size() - block) * style_.alignment + Vec2(0, block.y - line.top);
}

void Text::Paint(Painter& painter, const Rect& rect) {
  const TextLayout& layout = LayoutIn(rect.Size());
  const auto paintAll = [&](float outline, Color tint) {
    for (const auto& line : layout.lines) {
      // An outline hangs a little low, which reads as a shadow.
      const Vec2 pen = LineOriginIn(line, rect) - Vec2(0, line.Baseline() - line.top + outline * 0.35f);
      for (size_t i = line.begin; i < line.end; ++i) {
        // Emoji are skipped in the outline pass and drawn with a white tint, taking only the alpha
        // from the text's colour.
        const auto& [code, size, x] = layout.characters[i];
        if (!Font::IsEmoji(code))
          painter.DrawGlyph(code, pen + Vec2(x, 0), size, outline, tint);
        else if (outline == 0)
          painter.DrawGlyph(code, pen + Vec2(x, 0), size, 0, kWhite.WithAlpha(tint.a));
      }
    }
  };
  // The whole outline is painted first so that it cannot cover a neighbouring glyph's fill, and
  // its alpha follows the text's so both fade together.
  if (style_.outline > 0)
    paintAll(style_.outline, style_.outlineColor.WithAlpha(style_.outlineColor.a * color.a));
  paintAll(0, color);
}

}  // namespace Vorne
