/*
 * Converts between SDL surfaces and Bitmaps, whose pixels are RGBA bytes with premultiplied alpha.
 */
#include "platform/render/image_codec.h"

#include <SDL_image.h>

#include "platform/core/errors.h"

namespace Vorne {

Bitmap TakeSurface(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  SDL_FreeSurface(surface);
  // Colours are multiplied by alpha, as the renderer's blending expects: 200 at alpha 128 becomes
  // 200 * 128 / 255 = 100.
  for (auto& [r, g, b, a] : bitmap.pixels)
    for (uint8_t* channel : {&r, &g, &b}) *channel = uint8_t(*channel * a / 255);
  return bitmap;
}

Bitmap RasterizeSvg(const std::string& svg, int width, int height) {
  // The stream reads the string's own memory without a copy, so it is closed while `svg` is still
  // alive.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  if (!surface) throw FormatException(std::string("Cannot draw an SVG: ") + IMG_GetError());
  return TakeSurface(surface);
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  // The surface borrows the bitmap's pixels, so freeing it leaves them alone. They are written as
  // they are, without undoing the premultiplication.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw Exception("Cannot write " + path + ": " + IMG_GetError(), "IOException");
}

}  // namespace Vorne
