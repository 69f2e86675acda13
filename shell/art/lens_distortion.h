#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "platform/graphics/cameras/camera.h"

namespace Zendra::Vantorra::Game {

/// Bulges its camera's picture and darkens the corners.
class ZendraIE_LensDistortion final : public CameraEffect {
 public:
  std::shared_ptr<Material> PreparePass() override;

 private:
  void OnDisable() override { _material.reset(); }

  float _distortion = 0.6f;
  /// How much of the picture stays in view, in percent.
  float _distance = 80;
  float _vignette = 1;
  /// How far out the vignette is at half its strength; 1 is the top and bottom edge.
  float _midPoint = 1;
  Color _vignetteColor = Color::Black();

  std::shared_ptr<Material> _material;

  BOOST_DESCRIBE_CLASS(ZendraIE_LensDistortion, (CameraEffect), (), (),
                       (_distortion, _distance, _vignette, _midPoint, _vignetteColor))
};

}  // namespace Zendra::Vantorra::Game
