/*
 * Steps that run when a model is put on a studio's anchor: one kind places it and sets its idle
 * pose, one aims the camera for a portrait, and one keeps its animation controller for later
 * calls. Each receives a plain component and casts it to the view it needs. The setup and portrait
 * steps log a warning if the cast fails, while the animation step searches the model's children
 * instead.
 */
#include "screens/photo_studio/model_manipulators.h"

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/gacha_view.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "screens/photo_studio/photo_studio.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr const char* WrongModelWarning = "Trying to manipulate a non-CharacterView object";

// The visitor returns false once something is found, which ends the walk at the first match. The
// result is null when no object has the name.
Ref<SceneObject> FindDepthFirst(SceneObject& root, const std::string& name) {
  Ref<SceneObject> found;
  root.Walk(Among::All, [&](SceneObject& object) {
    if (object.Name() == name) found = &object;
    return !found;
  });
  return found;
}

}  // namespace

REGISTER_TYPE(PhotoStudioModelCharacterViewSetupManipulator);
REGISTER_TYPE(PhotoStudioModelGachaViewSetupManipulator);
REGISTER_TYPE(PhotoStudioModelCharacterViewPortraitSetup);
REGISTER_TYPE(PhotoStudioModelAnimationManipulator);

void PhotoStudioModelSetupManipulator::SetUp(TargetView* view, Ref<AnimationController> animator) {
  // Stored before the check on the view, so a model of the wrong kind also makes this step forget
  // the previous model's controller.
  _animator = std::move(animator);
  if (!view) return Log::Instance().Warning(WrongModelWarning);
  SetIdlePose();

  const auto& framing = view->ViewData().PhotoStudioData;
  SceneObject& model = view->Owner();
  // The offset is added to the position the model came with, while rotation and scale replace its
  // own: a model at x = 1 with an offset of 2 ends at 3.
  model.SetLocalPosition(model.LocalPosition() + framing.Offset);
  model.SetLocalEuler(framing.Rotation);
  model.SetLocalScale(framing.Scale);
}

// Also runs whenever the component is enabled, which can be before a model has arrived, hence the
// check. An empty parameter name turns the idle pose off.
void PhotoStudioModelSetupManipulator::SetIdlePose() const {
  if (_animator && !_animationParameterName.empty()) {
    _animator->SetInteger(_animationParameterName, _animationParameterValue);
  }
}

void PhotoStudioModelCharacterViewSetupManipulator::OnModelAttached(Component& model) {
  auto* view = dynamic_cast<CharacterView*>(&model);
  // A failed cast is passed on as null, so that the warning is given in one place, SetUp.
  SetUp(view, view ? view->Animator() : nullptr);
}

void PhotoStudioModelGachaViewSetupManipulator::OnModelAttached(Component& model) {
  auto* view = dynamic_cast<GachaView*>(&model);
  SetUp(view, view ? view->Animator() : nullptr);
}

// Records the pose that each new portrait starts from, so it has to run before the first model
// moves the camera.
void PhotoStudioModelCharacterViewPortraitSetup::Initialize() {
  _cameraOriginPosition = _camera->Owner().LocalPosition();
  _cameraOriginRotation = _camera->Owner().LocalRotation();
}

void PhotoStudioModelCharacterViewPortraitSetup::OnModelAttached(Component& model) {
  // A focus still waiting for the previous model would otherwise move the camera after it has been
  // reset.
  StopAllRoutines();
  // MoveToDistanceOf works along the line from the camera's present place, so without this reset
  // each portrait would depend on the one before.
  _camera->Owner().SetLocalPosition(_cameraOriginPosition);
  _camera->Owner().SetLocalRotation(_cameraOriginRotation);
  const auto* view = dynamic_cast<CharacterView*>(&model);
  if (!view) return Log::Instance().Warning(WrongModelWarning);

  const auto& portrait = view->ViewData().PhotoStudioData.PortraitData;
  Owner().SetLocalEuler(portrait.Rotation);
  // The joint named in the model's data comes first, then one found by the fallback name. With
  // neither, the camera stays at its original pose.
  const auto focalPoint =
      portrait.LookAtJoint ? portrait.LookAtJoint : FindDepthFirst(view->Owner(), _fallbackJointName);
  if (focalPoint) StartRoutine(FocusOncePosed(focalPoint, portrait.CameraDistance));
}

// Waits for the end of the frame so that the joint is read after the model has been posed. The
// joint may be gone by then, so it is checked again. Moving along the line of sight keeps the aim
// just set.
Routine PhotoStudioModelCharacterViewPortraitSetup::FocusOncePosed(Ref<SceneObject> focalPoint, float distance) {
  co_await EndOfFrame();
  if (!focalPoint) co_return;
  _camera->LookAt(focalPoint->Position());
  _camera->MoveToDistanceOf(focalPoint->Position(), distance);
}

void PhotoStudioModelAnimationManipulator::OnModelAttached(Component& model) {
  const auto* view = dynamic_cast<CharacterView*>(&model);
  _animator = view && view->Animator() ? view->Animator()
                                       : model.Owner().GetComponentInChildren<AnimationController>(Among::All);
}

// Needs a model with an animation controller attached beforehand, as do the two methods below. The
// name is checked before the controller is touched.
void PhotoStudioModelAnimationManipulator::SetAnimatorTrigger(const std::string& animationTrigger) {
  VerifyNotEmpty(animationTrigger, "animationTrigger");
  _animator->SetTrigger(animationTrigger);
}

void PhotoStudioModelAnimationManipulator::SetAnimatorParameter(const std::string& parameterName, int value) {
  VerifyNotEmpty(parameterName, "parameterName");
  _animator->SetInteger(parameterName, value);
}

void PhotoStudioModelAnimationManipulator::ResetAnimationTrigger(const std::string& parameterName) {
  VerifyNotEmpty(parameterName, "parameterName");
  _animator->ResetTrigger(parameterName);
}

}  // namespace Zendra::Vantorra::Game
