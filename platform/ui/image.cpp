/*
 * Turns a sprite or a texture into quads over a widget's rectangle. `Image::Build` picks slices,
 * the whole sprite or plain colour, and `CutToFill` then trims the quads already made, so a
 * partial fill needs no care in the three ways of drawing. `_blank` tells a sprite that was taken
 * away, which draws nothing, from one never given. A new sprite also invalidates the layout,
 * because the preferred size comes from it.
 */
#include "platform/ui/image.h"

#include <numbers>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Image);
REGISTER_TYPE(TextureImage);

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Null goes on even when there is no sprite yet, because it must still set `_blank` and so hide
  // the plain rectangle.
  if (sprite && sprite == _sprite) return;
  _sprite = std::move(sprite);
  _blank = !_sprite;
  Invalidate();
  InvalidateLayout();
}

void Image::SetFillAmount(float amount) {
  if (std::exchange(_fill, Clamp01(amount)) != Clamp01(amount)) Invalidate();
}

std::optional<float> Image::PreferredWidth() const {
  return _sprite && !_sprite->Slices() ? std::optional(_sprite->Size().x) : std::nullopt;
}

std::optional<float> Image::PreferredHeight(float) const {
  return _sprite && !_sprite->Slices() ? std::optional(_sprite->Size().y) : std::nullopt;
}

void Image::Load(const Data& data) {
  if (data.IsText()) return Read(data, _sprite);
  Drawable::Load(data);
  if (_symbol.empty()) return;
  try {
    // Comes after the fields are loaded, as it needs `_outline`, and replaces a sprite given
    // beside the symbol.
    _sprite = Sprite::OfSymbol(_symbol, _outline);
  } catch (const ContentException& error) {
    data["Symbol"].Fail(error.what());
  }
}

void Image::Build(QuadList& quads, float pixelsPerUnit) {
  if (quads.Frame.IsEmpty() || _fill <= 0) return;
  if (_sprite && _sprite->Slices()) {
    AddSlices(quads, pixelsPerUnit);
  } else if (_sprite) {
    AddWhole(quads, pixelsPerUnit);
  } else if (!_blank) {
    const AtlasRegion& white = Atlas::Shared().White();
    quads.AddPlain(quads.Frame, white.Page, white.Uv, TintsOf(ShownColor()), quads.Frame);
  }
  if (_fill < 1) CutToFill(quads);
}

void Image::AddWhole(QuadList& quads, float pixelsPerUnit) const {
  // For a 100 by 50 sprite in a 100 by 100 frame the scales are 1 and 2: Contain takes 1 and draws
  // 100 by 50, Cover takes 2 and would draw 200 by 100.
  Vec2 scale = quads.Frame.Size / _sprite->Size();
  if (_scaling == Scaling::Contain) scale = Vec2(std::min(scale.x, scale.y));
  if (_scaling == Scaling::Cover) scale = Vec2(std::max(scale.x, scale.y));
  const AtlasRegion region = _sprite->Region(pixelsPerUnit * std::max(scale.x, scale.y));
  const Vec2 size = _sprite->Size() * scale;
  // What Cover lays beyond the frame is cut off here, and the texture by the same share: 100 of
  // 200 units shown read half the region's width.
  const Rect area = Rect::Around(quads.Frame.Center(), glm::min(size, quads.Frame.Size));
  const Rect uv = Rect::Around(region.Uv.Center(), region.Uv.Size * area.Size / size);
  quads.Add(area, region.Page, uv, TintsOf(ShownColor()), area, _sprite->IsShaded());
}

void Image::AddSlices(QuadList& quads, float pixelsPerUnit) const {
  const Rect frame = quads.Frame;
  const Edges& slices = *_sprite->Slices();
  // Borders that do not fit shrink alike, which keeps their corners round.
  float scale = _sliceScale, stretch = 0;
  for (const int axis : {0, 1}) {
    if (const float borders = slices.Total()[axis]; borders > 0) {
      scale = std::min(scale, frame.Size[axis] / borders);
    } else {
      // An axis without borders is all middle, so its stretch also counts towards the detail asked
      // of the sprite.
      stretch = std::max(stretch, frame.Size[axis] / _sprite->Size()[axis]);
    }
  }
  const AtlasRegion region = _sprite->Region(pixelsPerUnit * std::max(scale, stretch));
  const Vec2 cuts[] = {frame.Min, frame.Min + slices.Low() * scale, frame.Max() - slices.High() * scale, frame.Max()};
  const Vec2 uvs[] = {region.Uv.Min, region.Uv.At(slices.Low() / _sprite->Size()),
                      region.Uv.At(1.0f - slices.High() / _sprite->Size()), region.Uv.Max()};
  const CornerTints tints = TintsOf(ShownColor());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* lines) {
        return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      };
      // Tinted by the whole frame, so that a gradient runs on across the cells.
      quads.Add(cell(cuts), region.Page, cell(uvs), tints, frame, _sprite->IsShaded());
    }
  }
}

void Image::CutToFill(QuadList& quads) const {
  const auto through = [&](Vec2 fraction, Vec2 normal) {
    return HalfPlane{normal, glm::dot(normal, quads.Frame.At(fraction))};
  };
  const auto keep = [&](std::vector<std::vector<HalfPlane>> regions) { quads.KeepOnly(regions); };
  switch (_fillFrom) {
    case FillOrigin::Left: return keep({{through(Vec2(_fill), {-1, 0})}});
    case FillOrigin::Right: return keep({{through(Vec2(1 - _fill), {1, 0})}});
    case FillOrigin::Bottom: return keep({{through(Vec2(_fill), {0, -1})}});
    case FillOrigin::Top: return keep({{through(Vec2(1 - _fill), {0, 1})}});
    case FillOrigin::Clockwise:
    case FillOrigin::CounterClockwise: break;
  }
  const float side = _fillFrom == FillOrigin::Clockwise ? 1 : -1;
  const float angle = _fill * 2 * std::numbers::pi_v<float>;
  const HalfPlane firstHalf = through(Vec2(0.5f), {side, 0}), secondHalf = through(Vec2(0.5f), {-side, 0});
  // The hand turns from the top: at a quarter clockwise this normal is (0, 1), which together with
  // the right half leaves the top right quarter.
  const HalfPlane behindHand = through(Vec2(0.5f), {-side * std::cos(angle), std::sin(angle)});
  if (_fill <= 0.5f) return keep({{firstHalf, behindHand}});
  // Past half a turn the kept part is no longer convex and one set of planes cannot describe it,
  // so the full first half joins a slice of the second.
  keep({{firstHalf}, {secondHalf, behindHand}});
}

void TextureImage::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  Invalidate();
}

void TextureImage::SetUv(const Rect& uv) {
  _uv = uv;
  Invalidate();
}

void TextureImage::Build(QuadList& quads, float pixelsPerUnit) {
  // Gives the size in pixels of the whole texture: when 100 pixels show half its width, that is
  // 200.
  if (_texture && !quads.Frame.IsEmpty()) _texture->ShownAt(quads.Frame.Size * pixelsPerUnit / glm::abs(_uv.Size));
  quads.Add(quads.Frame, _texture, _uv, TintsOf(ShownColor()), quads.Frame);
}

}  // namespace Zendra::Vantorra::Platform
