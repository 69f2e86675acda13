/*
 * Holds the look of a drawable and caches its quads. Setters and disabling mark the cache stale,
 * and the next call of Quads rebuilds it through Build.
 */
#include "platform/ui/drawable.h"

#include "platform/assets/data.h"
#include "platform/ui/raster/atlas.h"

namespace Zendra::Vantorra::Platform {

void Drawable::SetColor(Color color) {
  if (std::exchange(_color, color) != color) Invalidate();
}

void Drawable::SetGradient(std::vector<Color> colors) {
  _gradient = std::move(colors);
  Invalidate();
}

void Drawable::SetStandInColor(std::optional<Color> color) {
  if (std::exchange(_standIn, color) != color) Invalidate();
}

const QuadList& Drawable::Quads(const Rect& frame, float pixelsPerUnit) {
  // Shared by all drawables, so no two builds carry the same number, even in different drawables.
  static std::uint64_t lastRevision = 0;
  const int generation = Atlas::Shared().Generation();
  if (_isStale || frame != _quads.Frame || pixelsPerUnit != _builtPixelsPerUnit || generation != _builtGeneration) {
    // Cleared before Build, so that an Invalidate during it still counts.
    _isStale = false;
    _builtPixelsPerUnit = pixelsPerUnit;
    _builtGeneration = generation;
    _revision = ++lastRevision;
    _quads.Reset(frame);
    Build(_quads, pixelsPerUnit);
  }
  return _quads;
}

void Drawable::OnLoaded() {
  UiComponent::OnLoaded();
  if (!_gradient.empty() && _gradient.size() != 2 && _gradient.size() != 4) {
    throw ContentException("a gradient has two colours or four");
  }
}

void Drawable::OnDisable() {
  UiComponent::OnDisable();
  // Hidden, it holds no pictures, so that the atlas can let its large ones go; shown again, it builds them anew.
  _quads.Reset(_quads.Frame);
  _isStale = true;
}

// The corners go bottom left, top left, top right, bottom right. With {red, blue} the outer two
// are tinted blue and the middle two red; a gradient of another length than two or four leaves the
// plain colour.
CornerTints Drawable::TintsOf(Color color) const {
  const auto corner = [&](std::size_t ofTwo, std::size_t ofFour) {
    if (_gradient.size() == 2) return (color * _gradient[ofTwo]).ToVec4();
    return (_gradient.size() == 4 ? color * _gradient[ofFour] : color).ToVec4();
  };
  return {corner(1, 2), corner(0, 0), corner(0, 1), corner(1, 3)};
}

}  // namespace Zendra::Vantorra::Platform
