#include "shell/art/lighting.h"

#include "foundation/core/log.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/shader_values.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {
namespace {
namespace ShaderIDs {

const PropertyId CharacterLightingMatcap("_MatLight");
const PropertyId CharacterGlobalTint("_GlobalTint");
const PropertyId CharacterLightingMatcapStrength("_LightStrength");
const PropertyId CharacterMatcapStrength("_MatcapStrength");
const PropertyId EnvironmentGlobalTint("_EnvGlobalTint");
const PropertyId EnvironmentLightStrength("_EnvLightStrength");
const PropertyId EnvironmentGIStrength("_GIStrength");

}  // namespace ShaderIDs
}  // namespace

REGISTER_TYPE(SceneLightingObject);
REGISTER_TYPE(SceneLighting);
REGISTER_TYPE(FlickeringLight);

void SceneLightingObject::SetShaderProperties() const {
  auto& values = ShaderValues::Global();
  values.SetTexture(ShaderIDs::CharacterLightingMatcap, CharacterMatcap);
  values.SetColor(ShaderIDs::CharacterGlobalTint, CharacterTint);
  values.SetFloat(ShaderIDs::CharacterLightingMatcapStrength, CharacterLightStrength);
  values.SetFloat(ShaderIDs::CharacterMatcapStrength, CharacterMatcapStrength);
  values.SetColor(ShaderIDs::EnvironmentGlobalTint, EnvironmentTint);
  values.SetFloat(ShaderIDs::EnvironmentLightStrength, EnvironmentLightStrength);
  values.SetFloat(ShaderIDs::EnvironmentGIStrength, EnvironmentLightmapStrength);
}

void SceneLighting::OnEnable() {
  if (_lighting) {
    _lighting->SetShaderProperties();
  } else {
    Log::Instance().Warning("No lighting asset is assigned.", Owner());
  }
}

void FlickeringLight::OnEnable() {
  _light = Owner().GetComponent<PointLight>();
  StartRoutine(Flicker());
}

Routine FlickeringLight::Flicker() {
  for (;;) {
    const float seconds = RandomRange(_speedMin, _speedMax);
    for (float phase = 0; phase < 1;) {
      phase = seconds > 0 ? Clamp01(phase + Time().Delta / seconds) : 1;
      const float strength = _curve.Evaluate(phase);
      _light->SetIntensity(strength * _maxIntensity);
      _light->SetColor(_color.Evaluate(strength));
      co_await NextFrame();
    }
  }
}

}  // namespace Zendra::Vantorra::Game
