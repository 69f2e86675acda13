/*
 * Carries animation moments onto the message bus and back off it. State hooks and clip events
 * publish; the trigger receivers subscribe while enabled, compare the name with their own list and
 * then drive a component on the same object.
 */
#include "combat_scene/timelines/animation_events.h"

#include "combat_scene/timelines/animation_messages.h"
#include "commons/collections/lists.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

namespace {

// Uses `Find`, so that without a bus the message is dropped and the animation goes on.
void PublishIfPossible(const IBusMessage& message) {
  if (auto* bus = ServiceLocator<IMessengerService>::Find()) bus->Publish(message);
}

}  // namespace

REGISTER_TYPE(TriggerEventOnEnterState);
REGISTER_TYPE(TriggerEventOnExitState);
REGISTER_TYPE(CharacterAnimationEventReceiver);
REGISTER_TYPE(AnimationTriggerMessageReceiver);
REGISTER_TYPE(AnimatorTriggerMessageReceiver);

void TriggerEventOnEnterState::OnEnter(AnimationController&) { PublishIfPossible(TriggerAnimationMessage(_eventName)); }

void TriggerEventOnExitState::OnExit(AnimationController&) { PublishIfPossible(TriggerAnimationMessage(_eventName)); }

void CharacterAnimationEventReceiver::LevelUpComplete() { PublishIfPossible(LevelUpCompleteMessage()); }

void CharacterAnimationEventReceiver::OnClipEvent(const std::string& name) {
  if (name == "LevelUpComplete") LevelUpComplete();
}

void TriggerAnimationMessageReceiverBase::OnEnable() {
  // The callback holds a bare `this`, so the subscription must end before the object does;
  // `OnDisable` disposes of it.
  _messages = Messenger().Subscribe<TriggerAnimationMessage>(
      [this](const auto& message) { TryTriggerAnimation(message.TriggerName); });
}

void TriggerAnimationMessageReceiverBase::TryTriggerAnimation(const std::string& triggerName) {
  // The whole name must match, and an empty list lets nothing through.
  if (Contains(_triggerNames, triggerName)) OnTrigger(triggerName);
}

void AnimationTriggerMessageReceiver::OnTrigger(const std::string&) { Owner().GetComponent<ClipPlayer>()->Play(); }

void AnimatorTriggerMessageReceiver::OnTrigger(const std::string& triggerName) {
  Owner().GetComponent<AnimationController>()->SetTrigger(triggerName);
}

}  // namespace Zendra::Vantorra::Game
