#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

/// How figures and scenery are lit in a place.
class SceneLightingObject final : public Asset {
 public:
  void SetShaderProperties() const;

  std::shared_ptr<Texture> CharacterMatcap;
  float CharacterLightStrength = 1;
  float CharacterMatcapStrength = 1;
  Color CharacterTint;
  float EnvironmentLightStrength = 1;
  float EnvironmentLightmapStrength = 1;
  Color EnvironmentTint;

  BOOST_DESCRIBE_CLASS(SceneLightingObject, (Asset),
                       (CharacterMatcap, CharacterLightStrength, CharacterMatcapStrength, CharacterTint,
                        EnvironmentLightStrength, EnvironmentLightmapStrength, EnvironmentTint),
                       (), ())
};

/// Applies its lighting when it is enabled. That lasts until another is applied, also in later scenes.
class SceneLighting final : public Component {
  void OnEnable() override;

  std::shared_ptr<SceneLightingObject> _lighting;

  BOOST_DESCRIBE_CLASS(SceneLighting, (Component), (), (), (_lighting))
};

/// Runs the light on its object through a curve, again and again, each round at another pace.
class FlickeringLight final : public Component {
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine Flicker();

  Curve _curve = Curve::Constant(1);
  /// By the curve's value.
  Gradient _color;
  /// The seconds that a round takes.
  float _speedMin = 1;
  float _speedMax = 1;
  float _maxIntensity = 1;

  Ref<PointLight> _light;

  BOOST_DESCRIBE_CLASS(FlickeringLight, (Component), (), (), (_curve, _color, _speedMin, _speedMax, _maxIntensity))
};

}  // namespace Zendra::Vantorra::Game
