/*
 * Writes the colour into the renderer's overrides whenever the component is enabled, so a later
 * change of `_color` shows only after the next enabling.
 */
#include "foundation/characters/set_instanced_color_property.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(SetInstancedColorProperty);

void SetInstancedColorProperty::OnEnable() {
  if (!_renderer) _renderer = Owner().GetComponent<MeshRenderer>();
  _renderer->Overrides().SetColor("_Color", _color);
}

}  // namespace Zendra::Vantorra::Game
