#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

struct Pixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;

  /// From channels of 0 to 1, which are clamped.
  static Pixel Of(Vec4 color) {
    const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
  }

  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Throws a `FormatException` for anything but a PNG file.
  static Bitmap FromPng(std::string_view bytes);
  /// The width and height that a PNG file's header gives, without reading its pixels. Throws a `FormatException` for
  /// anything but a PNG file.
  static glm::ivec2 PngSize(std::string_view bytes);
  /// As textures hold a file's pixels: see `Premultiply`.
  static Bitmap FromPngPremultiplied(std::string_view bytes);
  std::string ToPng() const;

  Pixel& At(int x, int y);
  const Pixel& At(int x, int y) const;

  /// Copies `source` so that its top left corner lies at (x, y). It must fit.
  void Paste(const Bitmap& source, int x, int y);
  void FlipVertically();
  /// Files hold plain colours, textures hold colours multiplied by their alpha.
  void Premultiply();
  void Unpremultiply();
  /// Half the width and height, each pixel the mean of four.
  Bitmap Halved() const;
  /// How often a picture of this size can be halved and stay at least `least` wide and high: a smaller copy that still
  /// looks the same where it is shown that large.
  static int HalvingsKeeping(glm::ivec2 size, Vec2 least);
};

}  // namespace Zendra::Vantorra::Platform
