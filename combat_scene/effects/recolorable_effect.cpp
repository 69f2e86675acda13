/*
 * Passes a hero's colour to the parts of an effect. GatheredBelow finds the parts and sets them up
 * on its first call, and SetColor then hands the colour to each part that is still there. The
 * gradient and light parts look up what the colour stands for in a data asset and skip the change
 * when the asset or their component is missing.
 */
#include "combat_scene/effects/recolorable_effect.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(GradientMapSelectorData);
REGISTER_TYPE(EffectColorSelectorData);
REGISTER_TYPE(RecolorEffectByGradientMap);
REGISTER_TYPE(RecolorEffectLight);

RecolorableEffects& RecolorableEffects::GatheredBelow(SceneObject& root) {
  // Later calls return the first result whatever root they are given, so parts added afterwards
  // are not found.
  if (std::exchange(_isGathered, true)) return *this;
  _parts = root.GetComponentsInChildren<RecolorableEffect>(Among::All);
  for (const auto& part : _parts) part->Setup();
  return *this;
}

void RecolorableEffects::SetColor(CharacterColor color) const {
  for (const auto& part : _parts) {
    if (part) part->SetColor(color);
  }
}

std::shared_ptr<Texture> GradientMapSelectorData::GetGradientTextureByColor(CharacterColor color) const {
  switch (color) {
    case CharacterColor::Red: return _redGradient;
    case CharacterColor::Blue: return _blueGradient;
    case CharacterColor::Green: return _greenGradient;
    case CharacterColor::Purple: return _purpleGradient;
    case CharacterColor::Yellow: return _yellowGradient;
    // Catches every value without a case of its own, so a new colour shows as uncolored until it
    // gets one.
    default: return _uncoloredGradient;
  }
}

Color EffectColorSelectorData::GetColorByCombatantColor(CharacterColor color) const {
  switch (color) {
    case CharacterColor::Red: return _red;
    case CharacterColor::Blue: return _blue;
    case CharacterColor::Green: return _green;
    case CharacterColor::Purple: return _purple;
    case CharacterColor::Yellow: return _yellow;
    default: return _uncolored;
  }
}

void RecolorEffectByGradientMap::Setup() {
  // The reference set in content is just a switch: if set, it is replaced by the renderer on this
  // object, or by null if there is none.
  if (_renderer) _renderer = Owner().GetComponent<Renderer>();
}

void RecolorEffectByGradientMap::SetColor(CharacterColor color) {
  static const PropertyId Gradient("_Gradient");
  if (_renderer && _gradientData) {
    _renderer->OwnMaterial().SetTexture(Gradient, _gradientData->GetGradientTextureByColor(color));
  }
}

void RecolorEffectLight::Setup() { _light = Owner().GetComponent<PointLight>(); }

void RecolorEffectLight::SetColor(CharacterColor color) {
  if (_light && _colorData) _light->SetColor(_colorData->GetColorByCombatantColor(color));
}

}  // namespace Zendra::Vantorra::Game
