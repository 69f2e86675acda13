#include "platform/graphics/lighting.h"

#include <algorithm>
#include <vector>

#include "platform/assets/register_type.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/material.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(PointLight);
REGISTER_TYPE(Atmosphere);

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
  _material->SetMatrix("_ScreenToRay", ComposeMatrix(Vec3(0), view.Rotation, {spread, 1}));
  _material->SetVector("_Heights", {glm::tan(glm::radians(_skyAngles)), 0, 0});
  _material->SetColor("_Sky", _sky);
  context.DrawFullScreen(*_material);
}

}  // namespace Zendra::Vantorra::Platform
