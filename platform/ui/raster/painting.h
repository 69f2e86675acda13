#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"

struct SDL_Surface;

// All of these work on colours that are multiplied by their alpha.
namespace Zendra::Vantorra::Platform {

/// Copies and frees the result of an SDL call; throws when that call failed.
Bitmap TakeSurface(SDL_Surface* surface);

/// Pictures of fewer pixels are drawn or unpacked about as fast as they are read.
inline constexpr int SmallestKeptArea = 512 * 512;

/// Draws the picture as large as fits into `size`.
Bitmap PaintSvg(std::string_view text, glm::ivec2 size);
/// Large pictures take long to draw, so PaintSvg and PaintKept keep them in this folder between runs, named by a hash
/// of the picture and its size. Empty, the default, keeps none.
void KeepLargePaintingsIn(std::filesystem::path folder);
/// What `paint` makes of `source` within `size`: read back when it was kept before, else painted and kept. For a
/// picture that takes long to make, such as one unpacked from a large file.
Bitmap PaintKept(std::string_view source, glm::ivec2 size, const std::function<Bitmap()>& paint);

/// Lays `picture` over `target`, its colours multiplied by `shade`. What falls outside is dropped.
void PaintOver(Bitmap& target, const Bitmap& picture, glm::ivec2 corner, Vec3 shade);

/// Surrounds the picture with a copy of its outermost pixels.
Bitmap Padded(const Bitmap& picture);

}  // namespace Zendra::Vantorra::Platform
