#pragma once

#include <memory>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/scene/scene_object.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Platform {
class PointLight;
class Renderer;
class Texture;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// A part of an effect that takes its hero's colour.
class RecolorableEffect : public Component {
 public:
  /// Comes before the first `SetColor`.
  virtual void Setup() {}
  virtual void SetColor(CharacterColor /*color*/) {}

 private:
  BOOST_DESCRIBE_CLASS(RecolorableEffect, (Component), (), (), ())
};

/// The recolourable parts below an object, inactive ones too. They are gathered and set up once.
class RecolorableEffects {
 public:
  RecolorableEffects& GatheredBelow(SceneObject& root);
  void SetColor(CharacterColor color) const;

 private:
  std::vector<Ref<RecolorableEffect>> _parts;
  bool _isGathered = false;
};

class GradientMapSelectorData final : public Asset {
 public:
  std::shared_ptr<Texture> GetGradientTextureByColor(CharacterColor color) const;

 private:
  std::shared_ptr<Texture> _redGradient, _greenGradient, _blueGradient, _yellowGradient, _purpleGradient,
      _uncoloredGradient;

  BOOST_DESCRIBE_CLASS(GradientMapSelectorData, (Asset), (), (),
                       (_redGradient, _greenGradient, _blueGradient, _yellowGradient, _purpleGradient,
                        _uncoloredGradient))
};

class EffectColorSelectorData final : public Asset {
 public:
  Color GetColorByCombatantColor(CharacterColor color) const;

 private:
  Color _red{1, 0, 0, 1};
  Color _green{0, 1, 0, 1};
  Color _blue{0, 0, 1, 1};
  Color _yellow{1, 0.92156863f, 0.015686275f, 1};
  Color _purple{0.8f, 0.2f, 0.6f, 1};
  Color _uncolored{0.5f, 0.5f, 0.5f, 1};

  BOOST_DESCRIBE_CLASS(EffectColorSelectorData, (Asset), (), (), (_red, _green, _blue, _yellow, _purple, _uncolored))
};

/// Gives its object's renderer the colour's "_Gradient". Content opts out by naming no renderer.
class RecolorEffectByGradientMap final : public RecolorableEffect {
 public:
  void Setup() override;
  void SetColor(CharacterColor color) override;

 private:
  std::shared_ptr<GradientMapSelectorData> _gradientData;
  Ref<Renderer> _renderer;

  BOOST_DESCRIBE_CLASS(RecolorEffectByGradientMap, (RecolorableEffect), (), (), (_gradientData, _renderer))
};

class RecolorEffectLight final : public RecolorableEffect {
 public:
  void Setup() override;
  void SetColor(CharacterColor color) override;

 private:
  std::shared_ptr<EffectColorSelectorData> _colorData;

  Ref<PointLight> _light;

  BOOST_DESCRIBE_CLASS(RecolorEffectLight, (RecolorableEffect), (), (), (_colorData))
};

}  // namespace Zendra::Vantorra::Game
