/*
 * Turns single characters into advances and white pictures through SDL_ttf, with fontconfig
 * choosing the font files. The public functions share one Faces object, made on first use, which
 * finds the first face that has a character and remembers the answer. Rasterize then opens that
 * face at the wanted size, renders the character and passes the picture to Finish, which crops it
 * and adds the outline. Opened fonts are shared and resized in place, so a handle keeps its size
 * just until the next Open of the same face.
 */
#include "platform/render/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/core/errors.h"
#include "platform/render/image_codec.h"

namespace Vorne::Font {

namespace {

// Advances come back in whole pixels, so a large measuring size keeps the rounding error to a
// small part of the font size.
constexpr int kMeasuringSize = 512;
// An emoji's picture is this many font sizes high, and reaches this far above the baseline.
constexpr float kEmojiHeight = 1.1f, kEmojiAscent = 0.9f;

enum FaceId { kMain, kScripts, kCjk, kEmoji };
constexpr std::array kFacePatterns = {"Quicksand:bold:variable=false", "DejaVu Sans:bold",
                                      "Droid Sans Fallback", "Noto Color Emoji"};

struct Character {
  FaceId face = kMain;
  char32_t shown = 0;  // 0 for an invisible one
  float advance = 0;
};

// These take no room and draw nothing: control codes, zero-width and direction marks, variation
// selectors and skin tones. An emoji followed by a skin tone therefore shows in its plain form.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
         (c >= 0x1F3FB && c <= 0x1F3FF);
}

class Faces {
 public:
  static Faces& Get() {
    static Faces faces;
    return faces;
  }

  TTF_Font* Open(FaceId id, int sizePixels) {
    if (!faces_[id]) faces_[id] = TTF_OpenFont(paths_[id].c_str(), sizePixels);
    if (!faces_[id]) throw Exception(std::string("no usable font for ") + kFacePatterns[id]);
    // Unhinted shapes scale evenly, so an advance measured at one size holds at the others.
    TTF_SetFontHinting(faces_[id], TTF_HINTING_NONE);
    TTF_SetFontSize(faces_[id], sizePixels);
    return faces_[id];
  }

  const Character& Look(char32_t character) {
    const auto known = characters_.find(character);
    return known != characters_.end() ? known->second : characters_[character] = Measure(character);
  }

 private:
  Faces() {
    TTF_Init();
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (size_t id = 0; id < paths_.size(); ++id) paths_[id] = Locate(config, kFacePatterns[id]);
    FcConfigDestroy(config);
  }

  static std::string Locate(FcConfig* config, const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (match) FcPatternGetString(match, FC_FILE, 0, &file);
    // The string belongs to the match, so it is copied before the match is destroyed.
    std::string path = file ? reinterpret_cast<const char*>(file) : "";
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
  }

  Character Measure(char32_t character) {
    if (IsInvisible(character)) return {};
    // Text faces have plain forms of many emoji, so the emoji face is asked first for its own range.
    for (const FaceId id : {character >= 0x1F000 ? kEmoji : kMain, kScripts, kCjk, kEmoji}) {
      TTF_Font* face = Open(id, kMeasuringSize);
      if (!TTF_GlyphIsProvided32(face, character)) continue;
      int advance = 0;
      TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
      // An emoji is scaled by its face's real height, not the size asked for: one as wide as its
      // face is high gets 1.1. A text advance of 256 pixels gives 256 / 512 = 0.5.
      return {id, character,
              float(advance) / (id == kEmoji ? float(TTF_FontHeight(face)) / kEmojiHeight : kMeasuringSize)};
    }
    // A character that no face has is measured as the replacement character. If that is missing
    // too the result is invisible, which ends the recursion.
    return character == 0xFFFD ? Character{} : Measure(0xFFFD);
  }

  std::array<std::string, kFacePatterns.size()> paths_;
  std::array<TTF_Font*, kFacePatterns.size()> faces_{};
  std::unordered_map<char32_t, Character> characters_;
};

// Crops to the ink plus a clear margin, and stamps a soft disc on every edge pixel for the outline.
Glyph Finish(const Glyph& plain, float outline) {
  const Bitmap& source = plain.bitmap;
  glm::ivec2 min(source.width, source.height), max(-1);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      if (source.At(x, y).a) min = glm::min(min, {x, y}), max = glm::max(max, {x, y});
  // Without any ink, as for a space, max is still -1 and there is nothing to crop.
  if (max.x < 0) return {};

  const int reach = int(std::ceil(outline)), margin = reach + 2;
  const glm::ivec2 shift = margin - min, size = max - min + 1 + 2 * margin;
  // The corner moves against the shift, so the ink stays put around the pen. With min (3, 5) and
  // an outline of 1.5, reach is 2, margin 4 and shift (1, -1), so the corner moves by (-1, -1).
  Glyph glyph{Bitmap(size.x, size.y), plain.corner + Vec2(-shift.x, shift.y)};
  const auto solid = [&](int x, int y) {
    // The box test comes first and keeps At() within the bitmap; whatever lies outside the ink
    // counts as not solid.
    return x >= min.x && x <= max.x && y >= min.y && y <= max.y && source.At(x, y).a == 255;
  };
  for (int y = min.y; y <= max.y; ++y)
    for (int x = min.x; x <= max.x; ++x) {
      const Bitmap::Pixel ink = source.At(x, y);
      const bool inside = solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
      if (!reach || inside) glyph.bitmap.At(x + shift.x, y + shift.y) = ink;
      if (!reach || inside || !ink.a) continue;
      for (int v = -reach; v <= reach; ++v)
        for (int u = -reach; u <= reach; ++u) {
          Bitmap::Pixel& pixel = glyph.bitmap.At(x + shift.x + u, y + shift.y + v);
          // For opaque ink and an outline of 1.5, cover is full up to a distance of 1.5, 127 at 2
          // and zero from 2.5 on. Keeping the larger value lets neighbouring discs overlap without
          // a seam.
          const auto cover = uint8_t(255 * Clamp01(outline + float(ink.a) / 255 - glm::length(Vec2(u, v))));
          if (cover > pixel.a) pixel = {cover, cover, cover, cover};
        }
    }
  return glyph;
}

}  // namespace

float Advance(char32_t character) { return Faces::Get().Look(character).advance; }
bool IsEmoji(char32_t character) { return Faces::Get().Look(character).face == kEmoji; }

Glyph Rasterize(char32_t character, int sizePixels, float outlinePixels) {
  const auto [id, shown, advance] = Faces::Get().Look(character);
  if (!shown) return {};
  TTF_Font* face = Faces::Get().Open(id, sizePixels);
  Bitmap bitmap = TakeSurface(TTF_RenderGlyph32_Blended(face, shown, {255, 255, 255, 255}));
  if (id == kEmoji) {
    // At size 40 an emoji becomes 44 pixels high with its top 36 above the baseline, and gets no
    // outline.
    const auto size = float(sizePixels);
    return Finish({bitmap.Resized(int(size * advance), int(size * kEmojiHeight)), {0, size * kEmojiAscent}},
                  0);
  }
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, shown, &left, nullptr, nullptr, &top, nullptr);
  // The rendered surface starts at the pen, or left of it for a negative bearing, and its top is
  // the ascent, or higher for a taller glyph.
  return Finish({std::move(bitmap), Vec2(std::min(left, 0), std::max(top, TTF_FontAscent(face)))},
                outlinePixels);
}

}  // namespace Vorne::Font
