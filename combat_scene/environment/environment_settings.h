#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class AnimationController;
class Camera;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

using namespace Platform;

/// A place in an environment where the battle's stage can stand.
class Room final : public Component {
 public:
  Ref<SceneObject> RoomTransform;
  Ref<Platform::Camera> Camera;
  Ref<AnimationController> CameraAnchorAnimator;

  /// Takes the camera and the anchor's controller from among its children.
  void FindInChildren();

  BOOST_DESCRIBE_CLASS(Room, (Component), (RoomTransform, Camera, CameraAnchorAnimator), (), ())
};

/// Marks the scene of a battle environment.
class EnvironmentSettings final : public Component {
 public:
  /// Never empty.
  const std::vector<Ref<Room>>& Rooms() const { return _rooms; }

 private:
  void OnLoaded() override;

  std::vector<Ref<Room>> _rooms;

  BOOST_DESCRIBE_CLASS(EnvironmentSettings, (Component), (), (), (_rooms))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
