/*
 * Measures and draws single letters through SDL_ttf, with two open copies of one font. One stays
 * at size 1000: its cap height, advances and kerning are divided by that size, the latter two
 * cached on first use. Rasterize keeps changing the other's size and outline, which therefore
 * cannot disturb the measures, and Region files its pictures in the shared atlas.
 */
#include "platform/ui/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "commons/errors.h"
#include "platform/assets/register_type.h"
#include "platform/ui/raster/painting.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// The library measures in whole pixels, so it is asked about very large letters.
constexpr float MeasuringSize = 1000;

struct GlyphMetrics {
  int Left = 0, Right = 0, Bottom = 0, Top = 0, Advance = 0;
};

GlyphMetrics MetricsOf(TTF_Font* face, char32_t letter) {
  GlyphMetrics m;
  TTF_GlyphMetrics32(face, letter, &m.Left, &m.Right, &m.Bottom, &m.Top, &m.Advance);
  return m;
}

/// Cuts away the empty rim, but for one pixel that lets the edge fade out.
PlacedBitmap Trimmed(const Bitmap& picture, glm::ivec2 pen) {
  int left = picture.Width, top = picture.Height, right = -1, bottom = -1;
  const Pixel* pixel = picture.Pixels.data();
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x, ++pixel) {
      if (pixel->A == 0) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      bottom = y;
    }
  }
  if (right < 0) return {};
  // Ink in columns 3 to 7 gives a width of 7 - 3 + 3 = 7 and a corner of 2. The corner is -1 when
  // ink touches the edge, so just the inked span is copied.
  const glm::ivec2 corner(left - 1, top - 1);
  Bitmap trimmed(right - left + 3, bottom - top + 3);
  for (int y = top; y <= bottom; ++y) std::copy_n(&picture.At(left, y), right - left + 1, &trimmed.At(1, y - corner.y));
  return {std::move(trimmed), corner - pen};
}

std::shared_ptr<Asset> Decode(std::string bytes, const Origin&) { return std::make_shared<Font>(std::move(bytes)); }

[[maybe_unused]] const bool IsRegistered =
    RegisterFileType(typeid(Font), ".otf", Decode) && RegisterFileType(typeid(Font), ".ttf", Decode);

}  // namespace

// _bytes is declared before the faces, so it is filled before they open and outlives them; they
// read from it without a copy.
Font::Font(std::string bytes) : _bytes(std::move(bytes)), _measuringFace(OpenFace()), _drawingFace(OpenFace()) {
  _capHeight = MetricsOf(_measuringFace.get(), U'H').Top / MeasuringSize;
}

Font::Face Font::OpenFace() const {
  TTF_Init();
  TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), SDL_TRUE,
                                  static_cast<int>(MeasuringSize));
  if (!face) {
    // The error text is fetched before TTF_Quit, which balances the TTF_Init above as the deleter
    // does for an open face.
    const FormatException error(fmt::format("The font cannot be read: {}", TTF_GetError()));
    TTF_Quit();
    throw error;
  }
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
  return Face(face, [](TTF_Font* open) {
    TTF_CloseFont(open);
    TTF_Quit();
  });
}

float Font::Advance(char32_t letter) const {
  const auto [entry, isNew] = _advances.try_emplace(letter);
  if (isNew) entry->second = MetricsOf(_measuringFace.get(), letter).Advance / MeasuringSize;
  return entry->second;
}

// The library's own kerning query ignores the tables of modern fonts, which only its shaper reads. So the pair is
// shaped between two upright letters, and compared with its halves. Letters are drawn singly, hence no "f" ligatures.
float Font::Kerning(char32_t left, char32_t right) const {
  // Width hands over 16-bit units, so letters beyond 0xFFFF get no kerning.
  if (left == U'f' || std::max(left, right) > 0xFFFF) return 0;
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    const char32_t pair[] = {U'H', left, right, U'H'}, first[] = {U'H', left, U'H'}, second[] = {U'H', right, U'H'};
    // Widths of 2700, 2100, 2050 and 1400 give 2700 - 2100 - 2050 + 1400 = -50, a kerning of
    // -0.05: the letters' own advances cancel out.
    entry->second = (Width({pair, 4}) - Width({first, 3}) - Width({second, 3}) + Width(U"HH")) / MeasuringSize;
  }
  return entry->second;
}

int Font::Width(std::u32string_view letters) const {
  std::vector<Uint16> units(letters.begin(), letters.end());
  units.push_back(0);
  int width = 0;
  TTF_SizeUNICODE(_measuringFace.get(), units.data(), &width, nullptr);
  return width;
}

PlacedBitmap Font::Rasterize(char32_t letter, int pixelSize, int outline) const {
  TTF_Font* face = _drawingFace.get();
  // The last call's outline is still set; it must go before the plain letter is measured.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, pixelSize);
  const GlyphMetrics metrics = MetricsOf(face, letter);
  if (metrics.Right <= metrics.Left || metrics.Top <= metrics.Bottom) return {};
  // The pen's place in the rendered surface: a Left of -2, an ascent of 30, a Top of 28 and an
  // outline of 3 give (5, 33).
  const glm::ivec2 pen = glm::ivec2(std::max(0, -metrics.Left), std::max(TTF_FontAscent(face), metrics.Top)) + outline;
  TTF_SetFontOutline(face, outline);
  return Trimmed(TakeSurface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255})), pen);
}

const AtlasRegion& Font::Region(char32_t letter, int pixelSize, int outline) const {
  // The key holds each input of Rasterize; a new one must join it, or different pictures would
  // share an entry.
  return Atlas::Shared().Find({_source, pixelSize, letter, outline},
                              [&] { return Rasterize(letter, pixelSize, outline); });
}

}  // namespace Zendra::Vantorra::Platform
