#pragma once

#include <string>

#include "platform/core/bitmap.h"

struct SDL_Surface;

namespace Vorne {

// The drawing keeps its proportions, so the result may be a little smaller than asked.
Bitmap RasterizeSvg(const std::string& svg, int width, int height);
void SavePng(const Bitmap& bitmap, const std::string& path);
// Frees the surface. A null one gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace Vorne
