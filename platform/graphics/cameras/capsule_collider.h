#pragma once

#include <optional>

#include "commons/event.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/listed.h"

namespace Zendra::Vantorra::Platform {

/// An upright capsule that the pointer can hit. It takes its object's turn and scale.
class CapsuleCollider final : public Listed<CapsuleCollider> {
 public:
  /// The live one that the ray enters first.
  static Ref<CapsuleCollider> Nearest(const Ray& ray, LayerMask layers = {});

  /// How far along the ray it is entered.
  std::optional<float> Intersect(const Ray& ray) const;

  /// The height includes the two caps.
  void SetShape(Vec3 center, float height, float radius);

  /// Raised by the pointer: when a press begins on it, in each further frame of that press, and when it ends.
  Event<> Pressed;
  Event<> Held;
  Event<> Released;

 private:
  Vec3 _center{0, 1.38f, 0};
  float _height = 3;
  float _radius = 0.87f;

  BOOST_DESCRIBE_CLASS(CapsuleCollider, (Component), (), (), (_center, _height, _radius))
};

}  // namespace Zendra::Vantorra::Platform
