#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Game {

/// Loads a second scene beside or instead of its own, and makes that the active one.
class LoadAnotherScene final : public Component {
 public:
  void LoadScene();

 private:
  void OnWake() override;
  Routine LoadAndActivate();

  std::string _sceneName;
  LoadMode _mode = LoadMode::Additive;
  bool _loadOnAwake = false;
  bool _removeCamerasInScene = false;

  BOOST_DESCRIBE_CLASS(LoadAnotherScene, (Component), (), (), (_sceneName, _mode, _loadOnAwake, _removeCamerasInScene))
};

/// Keeps a scene's own camera off when the scene is loaded on top of another.
class DisableCameraOnSceneLoad final : public Component {
  void OnWake() override;

  BOOST_DESCRIBE_CLASS(DisableCameraOnSceneLoad, (Component), (), (), ())
};

/// Turns its object towards the main camera.
class LookAtCamera final : public Component {
  void OnStart() override;
  void OnUpdate() override;

  Ref<Component> _currentCamera;

  BOOST_DESCRIBE_CLASS(LookAtCamera, (Component), (), (), ())
};

/// Gives the camera on its object the same horizontal field of view on every shape of screen.
class VerticalAspect final : public Component {
  void OnUpdate() override;

  float _horizontalFOV = 55.52f;

  BOOST_DESCRIBE_CLASS(VerticalAspect, (Component), (), (), (_horizontalFOV))
};

/// Spins its object for ever.
class Rotator final : public Component {
  void OnUpdate() override;

  /// Degrees a second about each local axis.
  Vec3 _rotation{0};

  BOOST_DESCRIBE_CLASS(Rotator, (Component), (), (), (_rotation))
};

}  // namespace Zendra::Vantorra::Game
