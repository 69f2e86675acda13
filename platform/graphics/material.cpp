/*
 * Fills a material from data, and keeps its main texture and tiling among its other shader values,
 * under fixed names. `SetShader` refuses null because `HasProperty` and `Queue` follow the
 * shader's pointer unchecked.
 */
#include "platform/graphics/material.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Material);

namespace {

Vec4 TilingOf(const Material& material) {
  // Where no tiling was set, the scale is 1 and the offset 0.
  return material.Find("_MainTexTiling", ShaderValueKind::Vector) ? material.GetVector("_MainTexTiling")
                                                                  : Vec4(1, 1, 0, 0);
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) { SetShader(std::move(shader)); }

void Material::Load(const Data& data) {
  const auto name = data["Shader"].As<std::string>();
  _shader = Shader::Find(name);
  if (!_shader) data["Shader"].Fail("there is no shader \"" + name + '"');
  // The shader must be in place by now, since `HasProperty` asks it about the keys.
  data.ForEachMember([&](const std::string& key, const Data& value) {
    if (key == "Type" || key == "Shader") return;
    if (key == "Queue") return SetQueue(value.As<int>());
    if (!HasProperty(key)) value.Fail("the shader has no such property");
    Set(key, ReadShaderValue(value));
  });
}

// The copy has its own queue but shares the shader.
std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::SetShader(std::shared_ptr<Shader> shader) {
  if (!shader) throw ArgumentException("A material needs a shader", "shader");
  _shader = std::move(shader);
}

std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture("_MainTex"); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

// The conversion to `Vec2` keeps x and y, which hold the scale.
Vec2 Material::MainTextureScale() const { return TilingOf(*this); }

Vec2 Material::MainTextureOffset() const { return {TilingOf(*this).z, TilingOf(*this).w}; }

// Scale (2, 3) with offset (0.5, 0) is stored as (2, 3, 0.5, 0).
void Material::SetMainTextureTiling(Vec2 scale, Vec2 offset) { SetVector("_MainTexTiling", {scale, offset}); }

}  // namespace Zendra::Vantorra::Platform
