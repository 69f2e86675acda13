#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Two pictures to preview a scene against.
class EnvBackgroundObject final : public Asset {
 public:
  struct EnvBackgroundTexture {
    /// None is black.
    std::shared_ptr<Platform::Texture> Texture;
    Vec2 Offset{0};
    Vec2 Tiling{1};

    BOOST_DESCRIBE_CLASS(EnvBackgroundTexture, (), (Texture, Offset, Tiling), (), ())
  };

  EnvBackgroundTexture FrontTex;
  EnvBackgroundTexture BackTex;

  BOOST_DESCRIBE_CLASS(EnvBackgroundObject, (Asset), (FrontTex, BackTex), (), ())
};

/// Shows a background in two `TextureImage`s. It does so every frame, so that a change to the asset is seen at once.
class BackgroundSettings final : public Component {
 public:
  std::shared_ptr<EnvBackgroundObject> Settings;
  Ref<SceneObject> BackImage;
  Ref<SceneObject> FrontImage;

 private:
  void OnUpdate() override;
  void AssignTexture(SceneObject& image, const EnvBackgroundObject::EnvBackgroundTexture& layer) const;

  std::shared_ptr<Texture> _black = std::make_shared<Texture>(Bitmap(1, 1, {0, 0, 0, 255}));

  BOOST_DESCRIBE_CLASS(BackgroundSettings, (Component), (Settings, BackImage, FrontImage), (), ())
};

/// Names the environment that a template is to be previewed in.
class CustomTemplateEnvironmentLoader final : public Component {
 public:
  const Ref<SceneObject>& Template() const { return _template; }

 private:
  Ref<SceneObject> _template;

  BOOST_DESCRIBE_CLASS(CustomTemplateEnvironmentLoader, (Component), (), (), (_template))
};

}  // namespace Zendra::Vantorra::Game::DevTools
