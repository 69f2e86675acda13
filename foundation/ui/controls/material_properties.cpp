/*
 * Drives material properties from one value and separates shared materials. A value set through
 * MaterialProperties reaches whatever material an image holds at that moment, so after
 * UiMaterialSplit swaps in its copies, the value must be written again to be sure to reach them.
 */
#include "foundation/ui/controls/material_properties.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"

namespace Zendra::Vantorra::Game {

namespace {

void SetFloat(const auto& images, PropertyId property, float value) {
  for (const auto& image : images) {
    if (image && image->GetMaterial()) image->GetMaterial()->SetFloat(property, value);
  }
}

void ShareCopy(const auto& images) {
  // With no image or no first material, the group keeps what it has. Otherwise one copy replaces
  // the material of every image in it, so a change through one shows on all.
  if (images.empty() || !images.front()->GetMaterial()) return;
  const auto copy = images.front()->GetMaterial()->Copy();
  for (const auto& image : images) image->SetMaterial(copy);
}

}  // namespace

REGISTER_TYPE(MaterialProperties);
REGISTER_TYPE(UiMaterialSplit);

void MaterialProperties::SetValue(float value) {
  _value = value;
  SetMaterials();
}

void MaterialProperties::SetMaterials() {
  for (const auto& entry : _normalizedRangeProperties) {
    SetFloat(entry.Images, entry.PropertyName, _value);
    SetFloat(entry.TextureImages, entry.PropertyName, _value);
  }
}

void UiMaterialSplit::Initialize() {
  DoImages();
  DoTextureImages();
}

void UiMaterialSplit::DoImages() { ShareCopy(_images); }

void UiMaterialSplit::DoTextureImages() { ShareCopy(_textureImages); }

}  // namespace Zendra::Vantorra::Game
