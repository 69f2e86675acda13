/*
 * Turns timeline clips into camera animation by way of the message bus. A clip publishes its
 * settings with its own length as the duration, and the receiver answers by setting triggers on
 * its controller.
 */
#include "combat_scene/timelines/camera_events.h"

#include "commons/enums.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

namespace {

constexpr int ShakeLayer = 1;

// Exactly 0.5 still counts as short; 0.6 gives the long shake.
const char* GetCameraShakeNameByDuration(float duration) {
  return duration > 0.5f ? "CameraShakeLongTrigger" : "CameraShakeShortTrigger";
}

}  // namespace

REGISTER_TYPE(CameraEvent);
REGISTER_TYPE(CameraShakeEvent);
REGISTER_TYPE(CameraEventTrack);
REGISTER_TYPE(CameraEventReceiver);

void CameraEvent::Trigger(TimelineDirector&) const {
  Messenger().Publish(TriggerCameraEventMessage(_eventType, static_cast<float>(Length)));
}

void CameraShakeEvent::Trigger(TimelineDirector&) const {
  Messenger().Publish(TriggerCameraShakeMessage(_strength, static_cast<float>(Length)));
}

void CameraEventReceiver::OnWake() {
  _animator = Owner().GetComponent<AnimationController>();
  // Without a controller nothing is subscribed, which is why the handlers use `_animator`
  // unchecked.
  if (!_animator) return;
  _messages += Messenger().Subscribe<TriggerCameraShakeMessage>(
      [this](const auto& message) { EvaluateCameraShakeEvent(message); });
  _messages += Messenger().Subscribe<TriggerCameraEventMessage>(
      [this](const auto& message) { EvaluateAnimationEvent(message); });
}

void CameraEventReceiver::EvaluateAnimationEvent(const TriggerCameraEventMessage& message) {
  // The enumerator's own name is the trigger, so renaming one breaks its link to the controller.
  _animator->SetTrigger(std::string(EnumName(message.EventType)));
}

void CameraEventReceiver::EvaluateCameraShakeEvent(const TriggerCameraShakeMessage& message) {
  _animator->SetTrigger(GetCameraShakeNameByDuration(message.Duration));
  // The strength becomes the layer's weight and stays there until the next shake.
  _animator->SetLayerWeight(ShakeLayer, message.Strength);
}

}  // namespace Zendra::Vantorra::Game
