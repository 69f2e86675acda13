#include "platform/graphics/lighting.h"

#include <algorithm>
#include <vector>

#include "commons/errors.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/material.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(PointLight);
REGISTER_TYPE(Atmosphere);

namespace {

/// How much of the picture, from its bottom, looks lower than this slope.
float ShareBelow(float slope, const Mat4& screenToRay) {
  constexpr int Rows = 24;
  for (int row = 0; row <= Rows; ++row) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      const Vec3 ray = screenToRay * Vec4(x, 2.0f * row / Rows - 1, 1, 0);
      if (ray.y > slope * glm::length(Vec2(ray.x, ray.z))) return std::max(row - 1.0f, 0.0f) / Rows;
    }
  }
  return 1;
}

}  // namespace

void PointLight::ShineOn(DrawContext& context) {
  const Viewpoint& view = context.View();
  std::vector lights(All().begin(), All().end());
  std::ranges::sort(lights, std::greater(), [&](const PointLight* light) {
    return light->_intensity * light->_range / (1 + glm::distance(light->Owner().Position(), view.Position));
  });

  // For each light a column with its place and the inverse of its range, then one with its colour.
  Mat4 columns(0);
  for (int i = 0; i < std::min<int>(2, lights.size()); ++i) {
    const PointLight& light = *lights[i];
    const Vec3 seen = glm::conjugate(view.Rotation) * (light.Owner().Position() - view.Position);
    columns[2 * i] = Vec4(seen, 1 / std::max(light._range, 0.001f));
    columns[2 * i + 1] = light._color.ToVec4() * light._intensity;
  }
  context.Surroundings().SetMatrix("Lamps", columns);
}

void Atmosphere::Surround(DrawContext& context) {
  ShaderValues& values = context.Surroundings();
  values.SetColor("FogColor", _horizon.WithAlpha(_fogDensity));
  values.SetVector("FogRange", {_fogRange.x, 1 / std::max(_fogRange.y - _fogRange.x, 0.001f), 0, 0});

  if (!_material) _material = std::make_shared<Material>(Shader::Find("Sky"));
  const Viewpoint& view = context.View();
  const Vec2 spread(1 / view.Projection[0][0], 1 / view.Projection[1][1]);
  const Mat4 screenToRay = ComposeMatrix(Vec3(0), view.Rotation, {spread, 1});
  const Vec2 heights = glm::tan(glm::radians(_skyAngles));
  _material->SetMatrix("_ScreenToRay", screenToRay);
  _material->SetVector("_Heights", {heights, 0, 0});
  _material->SetColor("_Sky", _sky);
  _screenToRay = screenToRay;
  _lowestSkySlope = heights.x;
}

void Atmosphere::DrawSky(DrawContext& context) {
  if (!_material) throw InvalidOperationException("The sky is drawn before it is readied");
  // Most of the picture lies below the gradient, and clearing is far cheaper than shading.
  const Vec2 size = context.TargetSize();
  // A shifted picture moves its sky too, as the shader finds from the projection; the material stays as it is, so
  // that a shifted sky still counts as the one before.
  Mat4 screenToRay = _screenToRay;
  if (const glm::ivec2 shift = context.View().Shift; shift != glm::ivec2(0)) {
    Mat4 back(1);
    back[2] = Vec4(-Vec2(shift) * 2.0f / size, 1, 0);
    screenToRay = _screenToRay * back;
  }
  const std::optional<Rect> outer = context.Clip();
  context.Clear(_horizon);
  Rect above{{0, size.y * ShareBelow(_lowestSkySlope, screenToRay)}, size};
  if (outer) {
    const Vec2 min = glm::max(above.Min, outer->Min);
    above = Rect{min, glm::max(glm::min(above.Max(), outer->Max()) - min, 0.0f)};
  }
  context.SetClip(above);
  context.DrawFullScreen(*_material);
  context.SetClip(outer);
}

const Material& Atmosphere::SkyMaterial() const {
  if (!_material) throw InvalidOperationException("The sky is not readied");
  return *_material;
}

}  // namespace Zendra::Vantorra::Platform
