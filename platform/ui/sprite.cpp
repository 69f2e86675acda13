/*
 * Turns SVG text, PNG bytes, part of a texture or a named symbol into a Sprite, and draws it at
 * the size asked for. The factories only read sizes and settings; Paint makes the pixels later,
 * called by Region through the shared atlas and by GetTexture through a texture of the sprite's
 * own. A sprite with a texture area skips painting, and both hand out its texture as it is.
 */
#include "platform/ui/sprite.h"

#include <fmt/format.h>
#include <iterator>
#include <sstream>

#include "platform/assets/register_type.h"
#include "platform/ui/raster/painting.h"
#include "platform/ui/theme.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// As fractions of a symbol's side.
constexpr float SymbolOutline = 0.06f;
constexpr float SymbolOnDisc = 0.62f;
constexpr int TextureSide = 256;

std::string AttributeOf(std::string_view tag, std::string_view name) {
  // The search starts at 1 so that there is a character before the match to test. It must be white
  // space, or `width` would be found inside `stroke-width`. Whatever follows the equals sign is
  // taken as the quote, so either kind works.
  for (std::size_t at = 0; (at = tag.find(fmt::format("{}=", name), at + 1)) != std::string_view::npos;) {
    const std::size_t quote = at + name.size() + 1;
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
    return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
  }
  return {};
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view name) {
  // Reading stops at the first thing that is not a number; a missing attribute gives an empty
  // list.
  std::istringstream text(AttributeOf(tag, name));
  return {std::istream_iterator<float>(text), {}};
}

std::string HexOf(Color color) {
  const Pixel pixel = Pixel::Of(color.ToVec4());
  return fmt::format("#{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B);
}

[[maybe_unused]] const bool AreFilesRegistered =
    RegisterFileType(typeid(Sprite), ".svg",
                     [](std::string text, const Origin&) { return Sprite::FromSvg(std::move(text)); }) &&
    RegisterFileType(typeid(Sprite), ".png", [](std::string bytes, const Origin&) { return Sprite::FromPng(bytes); });

}  // namespace

REGISTER_TYPE(Sprite);

std::shared_ptr<Sprite> Sprite::FromSvg(std::string text) {
  const std::size_t start = text.find("<svg");
  if (start == std::string::npos) throw ContentException("this is not an SVG picture");
  const std::string tag = text.substr(start, text.find('>', start) - start);
  const auto width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height"), view = NumbersOf(tag, "viewBox");
  const auto slices = NumbersOf(tag, "data-slice"), clear = NumbersOf(tag, "data-clear");

  auto sprite = std::make_shared<Sprite>();
  // A viewBox of `0 0 24 24` gives 24 by 24; width and height win over it when both are there.
  sprite->_size = view.size() == 4 ? Vec2(view[2], view[3]) : Vec2(0);
  if (!width.empty() && !height.empty()) sprite->_size = {width[0], height[0]};
  if (sprite->_size.x <= 0 || sprite->_size.y <= 0) throw ContentException("the picture has no size");
  if (slices.size() == 1) sprite->_slices = Edges{slices[0], slices[0], slices[0], slices[0]};
  if (slices.size() == 4) sprite->_slices = Edges{slices[0], slices[1], slices[2], slices[3]};
  // Any count but one or four leaves `_slices` unset, which is refused here. Opposite slices may
  // meet: 20 and 20 fit a width of 40, whereas `data-clear` refuses that, as its middle would be
  // empty.
  if (!slices.empty() && (!sprite->_slices || glm::any(glm::greaterThan(sprite->_slices->Total(), sprite->_size)))) {
    throw ContentException("data-slice needs one number or four, which must fit the picture");
  }
  if (clear.size() == 4) sprite->_clearMiddle = Edges{clear[0], clear[1], clear[2], clear[3]};
  if (!clear.empty() &&
      (!sprite->_clearMiddle || glm::any(glm::greaterThanEqual(sprite->_clearMiddle->Total(), sprite->_size)))) {
    throw ContentException("data-clear needs four numbers, which must leave a middle within the picture");
  }
  sprite->_isShaded = AttributeOf(tag, "data-tint") == "shade";
  sprite->_isSoft = tag.find(" data-soft=") != std::string::npos;
  sprite->_svg = std::move(text);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPng(std::string_view bytes) {
  auto sprite = std::make_shared<Sprite>();
  // Only its header now: the pixels are unpacked when it is drawn, at the size it is drawn. The large pictures that
  // come with a screen were otherwise each unpacked twice, once while loading and again for the first frame.
  sprite->_size = Vec2(Bitmap::PngSize(bytes));
  sprite->_png = bytes;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::optional<Rect> area, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  // The area is read before the texture is moved away. Setting it marks the sprite as one that
  // Region and GetTexture do not paint.
  sprite->_textureArea = area.value_or(Rect{{0, 0}, texture->Size()});
  sprite->_size = sprite->_textureArea->Size;
  sprite->_texture = std::move(texture);
  sprite->_pivot = pivot;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::OfSymbol(const std::string& name, bool isOutlined) {
  // The entry is filled only once OnLoaded has returned, so an exception from it leaves a null,
  // and the next call tries again.
  auto& known = Theme::Current()->_symbolSprites[{name, isOutlined}];
  if (!known) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_symbol = name;
    sprite->_outline = isOutlined;
    sprite->OnLoaded();
    known = std::move(sprite);
  }
  return known;
}

void Sprite::OnLoaded() {
  if (_svg.empty() && _png.empty()) Theme::Current()->SymbolCode(_symbol);
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
  if (!_texture || (_texture->IsLost() && !_textureArea)) {
    const int side = std::max(TextureSide, static_cast<int>(std::max(_size.x, _size.y)));
    // A copy without the texture, which would otherwise hold itself through its painter.
    auto painter = std::make_shared<Sprite>(*this);
    painter->_texture = nullptr;
    _texture = Texture::Painted(
        [painter = std::shared_ptr<const Sprite>(std::move(painter)), side] { return painter->Paint(side); });
  }
  return _texture;
}

AtlasRegion Sprite::Region(float pixelsPerUnit) const {
  if (_textureArea) {
    const Vec2 whole = _texture->Size();
    return {_texture, {_textureArea->Min / whole, _textureArea->Size / whole}, _textureArea->Size};
  }
  const float shown = std::max(_size.x, _size.y) * pixelsPerUnit;
  // Sizes go in steps: 100 pixels become 192. A soft sprite of 100 units keeps these 192 even at 4
  // pixels per unit, where another would get 512.
  int side = Atlas::RasterSize(shown);
  // A large one would take much memory, and would look no different.
  if (_isSoft) side = std::min(side, Atlas::RasterSize(std::max(_size.x, _size.y)));
  if (!_png.empty()) {
    // Starts again from the file's own side, since Paint shrinks a PNG by halving: 1024 with two
    // halvings gives 256.
    side = static_cast<int>(std::max(_size.x, _size.y));
    side >>= Bitmap::HalvingsKeeping(glm::ivec2(side), Vec2(std::max(shown, 8.0f)));
  }
  // Paint runs only when the atlas has no picture of this source at this side. The region must be
  // looked up again after Atlas::Trim has started afresh.
  return Atlas::Shared().Find({_source, side}, [&] { return PlacedBitmap{Paint(side)}; });
}

Bitmap Sprite::Paint(int longestSide) const {
  if (!_svg.empty()) return PaintSvg(_svg, glm::ivec2(longestSide));
  if (_png.empty()) return PaintSymbol(longestSide);
  const auto unpack = [&] {
    Bitmap picture = Bitmap::FromPngPremultiplied(_png);
    while (std::max(picture.Width, picture.Height) > longestSide) picture = picture.Halved();
    return picture;
  };
  // Unpacking takes as long as the file is large, however small it is shown.
  const bool isLarge = _size.x * _size.y >= SmallestKeptArea;
  return isLarge ? PaintKept(_png, glm::ivec2(longestSide), unpack) : unpack();
}

Bitmap Sprite::PaintSymbol(int side) const {
  const auto theme = Theme::Current();
  Bitmap picture(side, side);
  if (_backing) {
    picture = PaintSvg(fmt::format(R"(<svg width="72" height="72"><circle cx="36" cy="36" r="35.5" fill="{}"/>)"
                                   R"(<circle cx="36" cy="36" r="30.5" fill="{}"/></svg>)",
                                   HexOf(theme->Ink()), HexOf(*_backing)),
                       glm::ivec2(side));
  }
  const Font& font = theme->SymbolFont();
  const char32_t code = theme->SymbolCode(_symbol);
  // With side 100 the symbol gets 62 on a disc, 94 with only an outline, and 100 with neither.
  const int size = static_cast<int>(side * (_backing ? SymbolOnDisc : _outline ? 1 - SymbolOutline : 1));
  // Centres each glyph by its own bitmap, so outline and symbol share a middle. A glyph larger
  // than the picture gives a negative corner, which PaintOver clips.
  const auto paint = [&](int outline, Color color) {
    const Bitmap glyph = font.Rasterize(code, size, outline).Picture;
    PaintOver(picture, glyph, {(side - glyph.Width) / 2, (side - glyph.Height) / 2}, Vec3(color.ToVec4()));
  };
  // The outline goes first, or it would cover the symbol. Taking off 0.25 keeps small ones thin:
  // size 20 gives 0.95, so 1 and not 2, while size 94 gives 5.39, so 6.
  if (_outline) paint(static_cast<int>(std::ceil(size * SymbolOutline - 0.25f)), theme->Ink());
  paint(0, _color);
  return picture;
}

}  // namespace Zendra::Vantorra::Platform
