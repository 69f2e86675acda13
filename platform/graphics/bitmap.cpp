/*
 * Converts between PNG files and rows of RGBA pixels, and does the arithmetic on those pixels in
 * main memory. SDL reads and writes the files through surfaces whose byte order matches `Pixel`,
 * so rows are moved as they are. Single pixels are reached through a checked index, while loops
 * over rows take one checked address and walk on from it.
 */
#include "platform/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "commons/errors.h"

namespace Zendra::Vantorra::Platform {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Rows follow each other without padding: in a picture 10 wide, (3, 2) is at 2 * 10 + 3 = 23. An
// empty bitmap has no valid index, so callers that take an address return early for one.
std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.Width || y >= bitmap.Height) {
    throw ArgumentException(fmt::format("Pixel {}, {} lies outside {} x {}", x, y, bitmap.Width, bitmap.Height));
  }
  return static_cast<std::size_t>(y) * bitmap.Width + x;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : Width(width), Height(height) {
  if (width < 0 || height < 0) throw ArgumentException("A bitmap cannot have a negative size");
  Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
  const StreamHandle stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  SurfaceHandle surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, SDL_FreeSurface);
  // A copy that changes nothing would hold a large picture three times at once.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw FormatException(fmt::format("Not a PNG picture: {}", SDL_GetError()));

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.Height; ++y) {
    // A surface may pad its rows, so each is found by `pitch`, its length in bytes, and copied
    // alone.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                bitmap.Width * sizeof(Pixel));
  }
  return bitmap;
}

glm::ivec2 Bitmap::PngSize(std::string_view bytes) {
  // The signature, then the header's length and type, then its width and height as big-endian numbers.
  constexpr std::string_view Signature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  constexpr std::size_t SizeEnd = Signature.size() + 8;
  if (bytes.size() < SizeEnd || !bytes.starts_with(Signature)) throw FormatException("Not a PNG picture");
  const auto numberAt = [&](std::size_t at) {
    std::uint32_t number = 0;
    // Without the unsigned cast, bytes from 0x80 up would be sign-extended. The bytes 00 00 05 00
    // give 5 * 256 = 1280.
    for (std::size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    return number;
  };
  const std::uint32_t width = numberAt(Signature.size()), height = numberAt(Signature.size() + 4);
  // Far beyond any picture of ours, and small enough for the count of its pixels to fit an int.
  constexpr std::uint32_t LargestSide = 1 << 15;
  // At the limit, 32768 x 32768 makes 2^30 pixels.
  if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) {
    throw FormatException(fmt::format("A PNG picture cannot be {} x {}", width, height));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

std::string Bitmap::ToPng() const {
  // The surface borrows these pixels instead of copying them; SDL takes a plain pointer, hence the
  // cast.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                                 Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                              SDL_FreeSurface);
  // Room for a picture that does not compress at all.
  std::string bytes(Pixels.size() * (sizeof(Pixel) + 1) + Height + 1024, '\0');
  const StreamHandle stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw InvalidOperationException(fmt::format("Cannot encode a PNG picture: {}", SDL_GetError()));
  }
  // Where the stream stands after saving is the file's length; the rest of the buffer is cut off.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

Pixel& Bitmap::At(int x, int y) { return Pixels[IndexOf(*this, x, y)]; }

const Pixel& Bitmap::At(int x, int y) const { return Pixels[IndexOf(*this, x, y)]; }

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  if (source.Pixels.empty()) return;
  if (x + source.Width > Width || y + source.Height > Height) throw ArgumentException("The pasted part does not fit");
  for (int row = 0; row < source.Height; ++row) std::copy_n(&source.At(0, row), source.Width, &At(x, y + row));
}

void Bitmap::FlipVertically() {
  if (Pixels.empty()) return;
  // The middle row of an odd height stays: of 5 rows, 0 and 1 change places with 4 and 3.
  for (int y = 0; y < Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + Width, &At(0, Height - 1 - y));
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : Pixels) {
    if (pixel.A == 255) continue;
    // Adding 127 rounds to the nearest: 200 at an alpha of 128 becomes 25727 / 255 = 100.
    for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) *channel = (*channel * pixel.A + 127) / 255;
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : Pixels) {
    // An alpha of 0 would divide by zero, and its colour is lost anyway. The way back is not
    // exact: 100 at an alpha of 128 becomes 25564 / 128 = 199, not 200. A channel above its alpha
    // is capped at 255.
    if (pixel.A == 0 || pixel.A == 255) continue;
    for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) {
      *channel = std::min(255, (*channel * 255 + pixel.A / 2) / pixel.A);
    }
  }
}

Bitmap Bitmap::FromPngPremultiplied(std::string_view bytes) {
  Bitmap pixels = FromPng(bytes);
  pixels.Premultiply();
  return pixels;
}

int Bitmap::HalvingsKeeping(glm::ivec2 size, Vec2 least) {
  int halvings = 0;
  // For 1000 x 600 and a least of 200 x 200, 500 x 300 passes and 250 x 150 does not, so the
  // answer is 1. `least` must be above 0 on at least one axis, as the halves end at 0 and stay
  // there.
  for (glm::ivec2 half = size / 2; half.x >= least.x && half.y >= least.y; half /= 2) ++halvings;
  return halvings;
}

// An odd last row or column is left out: 5 x 5 becomes 2 x 2. Adding 2 before dividing rounds the
// mean.
Bitmap Bitmap::Halved() const {
  Bitmap half(Width / 2, Height / 2);
  if (half.Pixels.empty()) return half;
  // Row by row, as pictures of a megabyte or more are halved while a screen opens.
  for (int y = 0; y < half.Height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = upper + Width;
    Pixel* row = &half.At(0, y);
    for (int x = 0; x < half.Width; ++x, upper += 2, lower += 2) {
      const auto mean = [&](std::uint8_t Pixel::* channel) {
        return static_cast<std::uint8_t>(
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
      };
      row[x] = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
    }
  }
  return half;
}

}  // namespace Zendra::Vantorra::Platform
