/*
 * Copies the two layers of a background asset onto their image objects at each update.
 */
#include "devtools/preview/backgrounds.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(EnvBackgroundObject);
REGISTER_TYPE(BackgroundSettings);
REGISTER_TYPE(CustomTemplateEnvironmentLoader);

void BackgroundSettings::OnUpdate() {
  // Without an asset the images are left as they are.
  if (!Settings) return;
  AssignTexture(*BackImage, Settings->BackTex);
  AssignTexture(*FrontImage, Settings->FrontTex);
}

void BackgroundSettings::AssignTexture(SceneObject& image,
                                       const EnvBackgroundObject::EnvBackgroundTexture& layer) const {
  const auto picture = image.GetComponent<TextureImage>();
  // The black texture replaces a missing one, so the picture of an earlier asset does not linger.
  picture->SetTexture(layer.Texture ? layer.Texture : _black);
  picture->SetUv({layer.Offset, layer.Tiling});
}

}  // namespace Zendra::Vantorra::Game::DevTools
