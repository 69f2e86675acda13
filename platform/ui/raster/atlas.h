#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"

namespace Zendra::Vantorra::Platform {

class Texture;

/// A picture and, for a letter, the way from the pen to its top left corner (y down).
struct PlacedBitmap {
  Bitmap Picture;
  glm::ivec2 Offset{0};
};

/// Where a picture lies in a texture. An empty picture has no texture.
struct AtlasRegion {
  std::shared_ptr<Texture> Page;
  Rect Uv;
  glm::ivec2 Size{0};
  glm::ivec2 Offset{0};
};

/// Keeps the rasterised letters and sprites together in one texture, so that one call draws many of them.
class Atlas {
 public:
  struct Key {
    /// From `NewSource`.
    std::uint64_t Source = 0;
    int Size = 0;
    char32_t Letter = 0;
    int Outline = 0;

    auto operator<=>(const Key&) const = default;
  };

  static Atlas& Shared();
  static std::uint64_t NewSource();
  /// How many pixels to rasterise for a length of `shown` pixels: a little more, which keeps edges sharp between
  /// pixels, and in steps, so that a growing window or widget seldom asks for new ones.
  static int RasterSize(float shown);

  /// Calls `paint` the first time only.
  const AtlasRegion& Find(const Key& key, const std::function<PlacedBitmap()>& paint);
  const AtlasRegion& White();

  /// Lets go of the large pictures that nothing shows. Then
  /// starts afresh, and answers true, when the page has run over or too much has piled up. Regions found before are
  /// of an older generation, and must be looked up again before they are drawn: their textures are emptied at once,
  /// or one of them holds the pictures of the new generation.
  bool Trim();
  int Generation() const { return _generation; }
  std::size_t PaintedCount() const { return _paintedCount; }
  /// The pixels of every texture it made that still holds some.
  std::size_t PixelsHeld() const;

 private:
  /// How far down the page is taken, from a column up to the next step's.
  struct Skyline {
    int X = 0;
    int Bottom = 0;
  };

  AtlasRegion Store(const Key& key, PlacedBitmap painted);
  glm::ivec2 Reserve(glm::ivec2 size);
  /// The top left corner of the place on the page where the picture's bottom lies highest.
  std::optional<glm::ivec2> Fit(glm::ivec2 size);
  void ReleaseUnheldPictures();
  void StartAfresh();

  std::map<Key, AtlasRegion> _regions;
  std::shared_ptr<Texture> _page;
  /// Pages that ran over in this generation: regions still lie on them.
  std::vector<std::shared_ptr<Texture>> _fullPages;
  /// Those too large to share the page, each with a texture of its own.
  std::vector<Key> _pictures;
  /// The page of the generation before, until the next page takes it: the driver then holds one page, not two.
  std::shared_ptr<Texture> _spare;
  /// From left to right, the first at column 0.
  std::vector<Skyline> _skyline;
  glm::ivec2 _pageSize{2048, 1536};
  bool _hasRunOver = false;
  /// The calls of `Trim` since the last fresh start.
  std::int64_t _age = 0;
  /// The frames since the last fresh start in which the atlas was trimmed, and the last of them.
  int _framesTrimmed = 0;
  std::int64_t _lastTrimmed = 0;
  /// When the last fresh start was, in real seconds.
  double _startedAt = 0;
  std::size_t _pixelsHeld = 0;
  std::size_t _paintedCount = 0;
  int _generation = 0;
};

}  // namespace Zendra::Vantorra::Platform
