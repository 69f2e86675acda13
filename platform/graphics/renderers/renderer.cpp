/*
 * Holds what renderers share: materials that are copied on demand, and a cached answer to where a
 * renderer hangs in the tree.
 */
#include "platform/graphics/renderers/renderer.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/surface.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(RenderGroup);

RenderGroup::RenderGroup() = default;
// Defined here because the header merely declares `GroupPicture`, which the owning pointer needs
// whole to delete.
RenderGroup::~RenderGroup() = default;

void RenderGroup::OnDisable() { _picture.reset(); }

void Renderer::SetSharedMaterials(Materials materials) {
  _materials = std::move(materials);
  _ownsMaterials = false;
}

const Renderer::Materials& Renderer::OwnMaterials() {
  // Setting the flag first makes later calls return the same copies.
  if (std::exchange(_ownsMaterials, true)) return _materials;
  for (auto& material : _materials) {
    if (material) material = material->Copy();
  }
  return _materials;
}

void Renderer::OnEnable() {
  Listed::OnEnable();
  // The tree may have changed while it was disabled, so `Place` searches anew.
  _place.reset();
}

const Renderer::Placement& Renderer::Place() {
  if (!_place) {
    _place = {static_cast<bool>(Owner().GetComponentInParents<Surface>()),
              Owner().GetComponentInParents<RenderGroup>()};
  }
  return *_place;
}

}  // namespace Zendra::Vantorra::Platform
