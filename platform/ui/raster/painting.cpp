#include "platform/ui/raster/painting.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "commons/errors.h"

namespace Zendra::Vantorra::Platform {

Bitmap TakeSurface(SDL_Surface* surface) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface source(surface, SDL_FreeSurface);
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) throw FormatException(fmt::format("The picture cannot be drawn: {}", SDL_GetError()));
  Bitmap picture(rgba->w, rgba->h);
  // The one format that this call accepts; it only matters that alpha is the last byte.
  SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_ARGB8888,
                       picture.Pixels.data(), rgba->w * sizeof(Pixel));
  return picture;
}

Bitmap PaintSvg(std::string_view text, glm::ivec2 size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
  return TakeSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr);
}

void PaintOver(Bitmap& target, const Bitmap& picture, glm::ivec2 corner, Vec3 shade) {
  const glm::ivec2 from = glm::max(-corner, 0);
  const glm::ivec2 to(std::min(picture.Width, target.Width - corner.x),
                      std::min(picture.Height, target.Height - corner.y));
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    const Pixel* over = &picture.At(from.x, y);
    Pixel* under = &target.At(corner.x + from.x, corner.y + y);
    for (int x = from.x; x < to.x; ++x, ++over, ++under) {
      const auto blend = [&](float top, int bottom) {
        return static_cast<std::uint8_t>(static_cast<int>(top) + bottom * (255 - over->A) / 255);
      };
      *under = {blend(over->R * shade.r, under->R), blend(over->G * shade.g, under->G),
                blend(over->B * shade.b, under->B), blend(over->A, under->A)};
    }
  }
}

Bitmap Padded(const Bitmap& picture) {
  Bitmap padded(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < padded.Height; ++y) {
    const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.Height - 1));
    std::copy_n(row, picture.Width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(picture.Width + 1, y) = row[picture.Width - 1];
  }
  return padded;
}

}  // namespace Zendra::Vantorra::Platform
