#include "platform/graphics/still_frame.h"

#include <algorithm>
#include <array>

#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// What stands still must cover at least so many screens, counting each section's area, to pay for copying a picture
/// and its depth every frame, and for the memory that they take.
constexpr float LeastKeptScreens = 0.5f;

/// Whether a section comes out the same when drawn before or after another such one: it writes depth where it is
/// nearest and draws nothing elsewhere.
bool IsPlain(const Shader& shader) {
  const DrawState& state = shader.State();
  return state.Blending == DrawState::Blend::Opaque && state.DepthUse == DrawState::Depth::Write &&
         !shader.UsesStencil();
}

float PixelsOf(const Rect& area, glm::ivec2 size) {
  const Vec2 min = glm::max(area.Min, Vec2(0));
  const Vec2 max = glm::min(area.Max(), Vec2(size));
  return std::max(max.x - min.x, 0.0f) * std::max(max.y - min.y, 0.0f);
}

}  // namespace

bool StillFrame::Draw(DrawContext& context, const Camera& camera, const Material* sky, std::vector<DrawnPart>& parts,
                      const std::function<void(DrawContext&)>& drawBackdrop) {
  if ((_camera && _camera.Get() != &camera) || camera.GetBackdrop() == Backdrop::Nothing) return false;
  const glm::ivec2 size = context.TargetSize();
  // Held until the next frame that stands still, the old picture would lie beside the new one; and a camera of
  // another scene sees nothing of the old one.
  if (_camera.Get() != &camera || (_target && _target->Size() != size)) Free();
  _camera = &camera;
  _isUsed = true;

  // The clock is told apart by the shaders that follow it, and a shift by the offset at which the picture is copied.
  static const PropertyId Time("Time"), ViewToClip("ViewToClip");
  const glm::ivec2 shift = context.View().Shift;
  Viewpoint steady = context.View();
  steady.Shift = glm::ivec2(0);
  ShaderValues surroundings = context.Surroundings();
  surroundings.SetFloat(Time, 0);
  surroundings.SetMatrix(ViewToClip, steady.Projection);
  ViewLook view{.View = steady, .Size = size, .Background = camera.Background(), .HasSky = sky != nullptr};
  if (sky) {
    const std::array<const ShaderValues*, 4> sources{sky, &surroundings, &ShaderValues::Global(),
                                                     &sky->GetShader()->Defaults()};
    sky->GetShader()->ReadValues(sources, view.Sky, view.SkyPictures);
  }
  const bool hasViewStood = _lastView == view;

  std::map<PartKey, PartLook> looks;
  std::vector<PartLook> kept;
  std::vector<bool> isKept(parts.size(), false);
  bool isAllKept = true, isAllLivePlain = true;
  float keptPixels = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const DrawnPart& part = parts[i];
    const Material& material = *part.Drawn->SharedMaterials()[part.Section];
    const Shader& shader = *material.GetShader();
    const bool isPlain = IsPlain(shader);
    const std::array<const ShaderValues*, 5> sources{&part.Drawn->Overrides(), &material, &surroundings,
                                                     &ShaderValues::Global(), &shader.Defaults()};
    const auto shape = part.Drawn->StillShape();
    bool isStill = false;
    if (shape && !shader.FollowsClock(sources)) {
      PartLook look{.Drawn = part.Drawn,
                    .Section = part.Section,
                    .Shape = *shape,
                    .DrawnWith = material.GetShader(),
                    .Queue = material.Queue()};
      shader.ReadValues(sources, look.Values, look.Pictures);
      const PartKey key{part.Drawn, part.Section};
      const auto last = _lastLooks.find(key);
      isStill = hasViewStood && last != _lastLooks.end() && last->second == look;
      if (isStill && (isAllKept || (isPlain && isAllLivePlain))) {
        isKept[i] = true;
        kept.push_back(look);
        keptPixels += PixelsOf(part.Area, size);
      }
      looks.emplace(key, std::move(look));
    }
    if (!isKept[i]) {
      isAllKept = false;
      isAllLivePlain = isAllLivePlain && isPlain;
    }
  }
  _lastLooks = std::move(looks);
  _lastView = view;
  // A picture shifted off the screen shows nothing of the copy.
  const bool isShiftedAway = glm::any(glm::greaterThanEqual(glm::abs(shift), size));
  if (kept.empty() || keptPixels < LeastKeptScreens * static_cast<float>(size.x * size.y) || isShiftedAway) {
    return false;
  }

  std::vector<DrawnPart> keptParts, live;
  for (std::size_t i = 0; i < parts.size(); ++i) (isKept[i] ? keptParts : live).push_back(parts[i]);
  if (!_target || !_target->HoldsDrawing() || kept != _kept || view != _keptView) {
    if (!_target) _target = std::make_shared<RenderTarget>(size.x, size.y, TargetFormat::Default, TargetDepth::Kept);
    {
      // Without the shift, so that a shake that ends finds the picture where it stands.
      DrawContext into(*_target, 1, _counts, _queue);
      into.SetView(steady);
      into.Surroundings() = context.Surroundings();
      into.Surroundings().SetMatrix(ViewToClip, steady.Projection);
      drawBackdrop(into);
      into.DrawParts(keptParts);
    }
    _kept = std::move(kept);
    _keptView = std::move(view);
    ++_redraws;
  }
  context.CopyFrom(*_target, shift);
  DrawUncovered(context, shift, keptParts, drawBackdrop);
  ++_copies;
  parts = std::move(live);
  return true;
}

void StillFrame::DrawUncovered(DrawContext& context, glm::ivec2 offset, std::span<const DrawnPart> kept,
                               const std::function<void(DrawContext&)>& drawBackdrop) {
  if (offset == glm::ivec2(0)) return;
  const Vec2 size = context.TargetSize();
  const Vec2 moved = glm::abs(Vec2(offset));
  // A column the full height, then a row across the rest.
  std::vector<Rect> strips;
  if (offset.x != 0) strips.push_back({{offset.x > 0 ? 0 : size.x - moved.x, 0}, {moved.x, size.y}});
  if (offset.y != 0) {
    strips.push_back({{offset.x > 0 ? moved.x : 0, offset.y > 0 ? 0 : size.y - moved.y}, {size.x - moved.x, moved.y}});
  }
  const std::optional<Rect> clip = context.Clip();
  for (const Rect& strip : strips) {
    context.SetClip(strip);
    // Depth is cleared in each strip, whatever was drawn in the one before.
    context.Resume();
    drawBackdrop(context);
    context.DrawParts(kept);
  }
  context.SetClip(clip);
}

void StillFrame::EndFrame() {
  if (!std::exchange(_isUsed, false)) Free();
}

void StillFrame::Free() {
  _camera = nullptr;
  _lastLooks.clear();
  _lastView.reset();
  _kept.clear();
  _keptView.reset();
  _target.reset();
}

}  // namespace Zendra::Vantorra::Platform
