#pragma once

#include <vector>

#include "platform/input/pointer_target.h"

namespace Zendra::Vantorra::Platform {

class CapsuleCollider;

/// Follows one press from its start to its end, and tells the objects concerned.
class PointerRouter {
 public:
  void Press(Vec2 point);
  void Move(Vec2 point);
  /// Once in each later frame of a press.
  void Hold();
  void Release(bool mayClick);
  static void TurnWheel(Vec2 point, Vec2 notches);

  /// The nearest one of the main camera.
  static Ref<CapsuleCollider> ColliderAt(Vec2 point);

 private:
  /// Components of one object, all of them pointer targets.
  using Takers = std::vector<Ref<Component>>;

  void TryBeginDrag();
  /// The innermost object that holds both what was pressed and what is under the pointer now.
  Ref<SceneObject> ClickedObject() const;

  PointerEvent _event;
  Ref<SceneObject> _pressed;
  Ref<CapsuleCollider> _collider;
  Takers _pressTakers;
  Takers _dragTakers;
  bool _hasExited = false;
};

}  // namespace Zendra::Vantorra::Platform
