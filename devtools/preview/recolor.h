#pragma once

#include <memory>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Three gradients for each of the heroes' colours.
class GradientObject final : public Asset {
 public:
  struct RecolorGradients {
    Gradient First;
    Gradient Second;
    Gradient Third;

    BOOST_DESCRIBE_CLASS(RecolorGradients, (), (First, Second, Third), (), ())
  };

  /// The gradients as they were baked, layer by layer.
  std::vector<std::shared_ptr<Texture>> GradientTexture;
  RecolorGradients Red;
  RecolorGradients Blue;
  RecolorGradients Green;
  RecolorGradients Purple;
  RecolorGradients Yellow;

  BOOST_DESCRIBE_CLASS(GradientObject, (Asset), (GradientTexture, Red, Blue, Green, Purple, Yellow), (), ())
};

namespace Recolor {

/// The colour in which a model is to be previewed. Content calls it "RecolorPreview".
class CharacterColor final : public Component {
 public:
  Vantorra::CharacterColor PreviewColor = Vantorra::CharacterColor::None;
  bool UpdateRealtime = false;
  std::shared_ptr<GradientObject> GradientSettings;
  Ref<Renderer> Character;

  BOOST_DESCRIBE_CLASS(CharacterColor, (Component), (PreviewColor, UpdateRealtime, GradientSettings, Character), (), ())
};

}  // namespace Recolor

}  // namespace Zendra::Vantorra::Game::DevTools
