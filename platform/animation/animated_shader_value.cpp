/*
 * Copies an animated vector into the overrides of the renderers below its object.
 */
#include "platform/animation/animated_shader_value.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(AnimatedShaderValue);

void AnimatedShaderValue::OnFieldsAnimated() {
  const PropertyId property(_property);
  // Searched again at each change, so a renderer added later gets the next value.
  for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>(Among::All)) {
    renderer->Overrides().SetVector(property, _value);
  }
}

}  // namespace Zendra::Vantorra::Platform
