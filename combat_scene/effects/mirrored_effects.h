#pragma once

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

BOOST_DEFINE_ENUM_CLASS(RotationMethod, None, Rotate180AlongY)

/// Says how the particles on its object are mirrored for the enemy's side.
class RotateEffectWhenMirrored final : public Component {
 public:
  void Rotate();

 private:
  RotationMethod _rotationMethod = RotationMethod::None;
  bool _flipX = false;

  BOOST_DESCRIBE_CLASS(RotateEffectWhenMirrored, (Component), (), (), (_rotationMethod, _flipX))
};

/// Turns every emitter below the object, inactive ones too, to the mirror image of its heading.
void MirrorParticles(SceneObject& root);

}  // namespace Zendra::Vantorra::Game
