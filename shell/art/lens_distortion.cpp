#include "shell/art/lens_distortion.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {
namespace {

/// Without a main camera, the aspect of the one on the object.
float MainAspect(const SceneObject& object) {
  const auto main = Camera::Main();
  return (main ? main : object.GetComponent<Camera>())->Aspect();
}

}  // namespace

REGISTER_TYPE(ZendraIE_LensDistortion);

std::shared_ptr<Material> ZendraIE_LensDistortion::PreparePass() {
  if (!_material) _material = std::make_shared<Material>(Shader::Find("Hidden/ZendraIE_LensDistortion"));
  _material->SetFloat("_Distortion", _distortion);
  _material->SetFloat("_Distance", _distance);
  _material->SetFloat("_AspectCorrectionX", MainAspect(Owner()) * 0.5f);
  _material->SetFloat("_Vignette", _vignette);
  _material->SetFloat("_MidPoint", _midPoint);
  _material->SetColor("_VignetteColor", _vignetteColor);
  return _material;
}

}  // namespace Zendra::Vantorra::Game
