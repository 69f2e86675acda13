#pragma once

#include <memory>
#include <optional>

#include "platform/assets/asset.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/shader_values.h"

namespace Zendra::Vantorra::Platform {

/// A shader with values for its properties. The getters give only what was set on the material.
class Material final : public Asset, public ShaderValues {
 public:
  /// Of no use before `Load`.
  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader);

  void Load(const Data& data) override;
  std::shared_ptr<Material> Copy() const;

  const std::shared_ptr<Shader>& GetShader() const { return _shader; }
  /// The values stay, also those that the new shader has no use for.
  void SetShader(std::shared_ptr<Shader> shader);
  bool HasProperty(PropertyId property) const { return _shader->HasProperty(property); }

  /// The shader's, unless it was set.
  int Queue() const { return _queue.value_or(_shader->State().Queue); }
  void SetQueue(int queue) { _queue = queue; }

  /// The property "_MainTex", and "_MainTexTiling", which holds its scale and then its offset.
  std::shared_ptr<Texture> MainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);
  Vec2 MainTextureScale() const;
  Vec2 MainTextureOffset() const;
  void SetMainTextureTiling(Vec2 scale, Vec2 offset);

 private:
  std::shared_ptr<Shader> _shader;
  std::optional<int> _queue;

  BOOST_DESCRIBE_CLASS(Material, (Asset), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
