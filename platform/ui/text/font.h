#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "platform/ui/raster/atlas.h"

struct _TTF_Font;

namespace Zendra::Vantorra::Platform {

/// A typeface. Its measures are fractions of the type size, so a text breaks alike in every window.
class Font final : public Asset {
 public:
  /// From the bytes of an OpenType or TrueType file.
  explicit Font(std::string bytes);

  float CapHeight() const { return _capHeight; }
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;

  /// White pixels: the letter itself or, with an `outline` in pixels, the stroke along its edge.
  PlacedBitmap Rasterize(char32_t letter, int pixelSize, int outline) const;
  /// The same, from the shared atlas.
  const AtlasRegion& Region(char32_t letter, int pixelSize, int outline) const;

 private:
  using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  Face OpenFace() const;
  int Width(std::u32string_view letters) const;

  std::uint64_t _source = Atlas::NewSource();
  std::string _bytes;
  Face _measuringFace;
  Face _drawingFace;
  float _capHeight = 0;
  mutable std::unordered_map<char32_t, float> _advances;
  mutable std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace Zendra::Vantorra::Platform
