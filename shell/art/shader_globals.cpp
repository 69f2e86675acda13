#include "shell/art/shader_globals.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(SunShader);
REGISTER_TYPE(WindController);
REGISTER_TYPE(TextureController);
REGISTER_TYPE(BlendBounds);
REGISTER_TYPE(MaterialOverrideTest);

void SunShader::OnUpdate() { ShaderValues::Global().SetVector("_Sun", Vec4(Owner().Position(), 0)); }

void WindController::OnStart() {
  ShaderValues::Global().SetMatrix("_WindDirection", glm::mat4_cast(Owner().Rotation()));
  ShaderValues::Global().SetFloat("_WindStrength", _windStrength);
}

void TextureController::OnStart() {
  ShaderValues::Global().SetVector("_VecDirection", Vec4(Owner().Up(), 0));
  ShaderValues::Global().SetFloat("_Multiply", _blend);
  ShaderValues::Global().SetFloat("_Additive", _amount);
}

void BlendBounds::OnStart() {
  const auto renderer = Owner().GetComponent<Renderer>();
  const Vec3 size = renderer->WorldBounds().Size();
  const Vec3 position = Owner().Position();
  const auto share = [&](int axis) { return Approximately(size[axis], 0) ? 0 : position[axis] / size[axis]; };
  ShaderValues::Global().SetVector("_UV", {size.x, size.z, share(0), share(2)});
  if (const auto material = renderer->SharedMaterial()) {
    ShaderValues::Global().SetVector("_TerrainScaleOffset",
                                     {material->MainTextureScale(), material->MainTextureOffset()});
  }
}

void MaterialOverrideTest::OnStart() {
  auto& overrides = Owner().GetComponent<MeshRenderer>()->Overrides();
  if (_setColor) {
    const Vec3 shares{RandomRange(0, 1), RandomRange(0, 1), RandomRange(0, 1)};
    overrides.SetColor("_Color", Color::FromHsv(glm::mix(_minColor.ToHsv(), _maxColor.ToHsv(), shares)));
  }
  overrides.SetFloat("_Offset", _exponentialOffset);
}

}  // namespace Zendra::Vantorra::Game
