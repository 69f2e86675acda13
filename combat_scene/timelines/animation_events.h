#pragma once

#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/clip_player.h"

namespace Zendra::Vantorra::Game {

/// Publishes a `TriggerAnimationMessage` when its state is entered.
class TriggerEventOnEnterState final : public StateHook {
  void OnEnter(AnimationController& controller) override;

  std::string _eventName;

  BOOST_DESCRIBE_CLASS(TriggerEventOnEnterState, (StateHook), (), (), (_eventName))
};

class TriggerEventOnExitState final : public StateHook {
  void OnExit(AnimationController& controller) override;

  std::string _eventName;

  BOOST_DESCRIBE_CLASS(TriggerEventOnExitState, (StateHook), (), (), (_eventName))
};

/// Publishes a `LevelUpCompleteMessage` for the clip event "LevelUpComplete".
class CharacterAnimationEventReceiver final : public Component, public IClipEventReceiver {
 public:
  void LevelUpComplete();

 private:
  void OnClipEvent(const std::string& name) override;

  BOOST_DESCRIBE_CLASS(CharacterAnimationEventReceiver, (Component), (), (), ())
};

/// While enabled, hears the `TriggerAnimationMessage`s with one of its names.
class TriggerAnimationMessageReceiverBase : public Component {
 protected:
  virtual void OnTrigger(const std::string& triggerName) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { _messages.Dispose(); }
  void TryTriggerAnimation(const std::string& triggerName);

  std::vector<std::string> _triggerNames;

  Subscription _messages;

  BOOST_DESCRIBE_CLASS(TriggerAnimationMessageReceiverBase, (Component), (), (), (_triggerNames))
};

/// Plays its object's `ClipPlayer`.
class AnimationTriggerMessageReceiver final : public TriggerAnimationMessageReceiverBase {
  void OnTrigger(const std::string& triggerName) override;

  BOOST_DESCRIBE_CLASS(AnimationTriggerMessageReceiver, (TriggerAnimationMessageReceiverBase), (), (), ())
};

/// Sets the trigger of that name on its object's controller.
class AnimatorTriggerMessageReceiver final : public TriggerAnimationMessageReceiverBase {
  void OnTrigger(const std::string& triggerName) override;

  BOOST_DESCRIBE_CLASS(AnimatorTriggerMessageReceiver, (TriggerAnimationMessageReceiverBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
