#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class AnimationController;
}

namespace Zendra::Vantorra::Game {

class PhotoStudioCamera;
class TargetView;

/// One step in setting up the model on a studio's anchor.
class PhotoStudioModelManipulatorBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Terminate() {}
  virtual void OnShow(bool /*value*/) {}
  virtual void OnModelAttached(Component& /*model*/) {}

 private:
  BOOST_DESCRIBE_CLASS(PhotoStudioModelManipulatorBase, (Component), (), (), ())
};

/// Places a model as its own data asks, and lets it stand at ease.
class PhotoStudioModelSetupManipulator : public PhotoStudioModelManipulatorBase {
 protected:
  /// Without a view, the model is of the wrong kind.
  void SetUp(TargetView* view, Ref<AnimationController> animator);

 private:
  void OnEnable() override { SetIdlePose(); }
  void SetIdlePose() const;

  std::string _animationParameterName = "IdleIndex";
  int _animationParameterValue = 3;
  Ref<AnimationController> _animator;

  BOOST_DESCRIBE_CLASS(PhotoStudioModelSetupManipulator, (PhotoStudioModelManipulatorBase), (), (),
                       (_animationParameterName, _animationParameterValue))
};

class PhotoStudioModelCharacterViewSetupManipulator final : public PhotoStudioModelSetupManipulator {
 public:
  void OnModelAttached(Component& model) override;

 private:
  BOOST_DESCRIBE_CLASS(PhotoStudioModelCharacterViewSetupManipulator, (PhotoStudioModelSetupManipulator), (), (), ())
};

class PhotoStudioModelGachaViewSetupManipulator final : public PhotoStudioModelSetupManipulator {
 public:
  void OnModelAttached(Component& model) override;

 private:
  BOOST_DESCRIBE_CLASS(PhotoStudioModelGachaViewSetupManipulator, (PhotoStudioModelSetupManipulator), (), (), ())
};

/// Aims the camera at a character's face. Its own object is the arm that swings the camera round.
class PhotoStudioModelCharacterViewPortraitSetup final : public PhotoStudioModelManipulatorBase {
 public:
  void Initialize() override;
  void OnModelAttached(Component& model) override;

 private:
  Routine FocusOncePosed(Ref<SceneObject> focalPoint, float distance);

  Ref<PhotoStudioCamera> _camera;
  std::string _fallbackJointName = "Head";
  Vec3 _cameraOriginPosition{0};
  Quat _cameraOriginRotation = NoRotation;

  BOOST_DESCRIBE_CLASS(PhotoStudioModelCharacterViewPortraitSetup, (PhotoStudioModelManipulatorBase), (), (),
                       (_camera, _fallbackJointName))
};

/// Lets a studio animate whatever model it holds. An empty name is an argument error.
class PhotoStudioModelAnimationManipulator final : public PhotoStudioModelManipulatorBase {
 public:
  void OnModelAttached(Component& model) override;

  void SetAnimatorTrigger(const std::string& animationTrigger);
  void SetAnimatorParameter(const std::string& parameterName, int value);
  void ResetAnimationTrigger(const std::string& parameterName);

 private:
  Ref<AnimationController> _animator;

  BOOST_DESCRIBE_CLASS(PhotoStudioModelAnimationManipulator, (PhotoStudioModelManipulatorBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
