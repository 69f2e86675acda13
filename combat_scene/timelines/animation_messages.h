#pragma once

#include <string>
#include <utility>

#include "foundation/core/service_locator.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// The bus on which animations speak and listen.
inline IMessengerService& Messenger() { return ServiceLocator<IMessengerService>::Service(); }

/// An animation reached a named moment, such as "HeroesArrival".
struct TriggerAnimationMessage : SimpleBusMessageBase {
  explicit TriggerAnimationMessage(std::string triggerName) : TriggerName(std::move(triggerName)) {}

  std::string TriggerName;
};

/// Each name is a trigger of the camera's controller.
BOOST_DEFINE_ENUM_CLASS(CameraEventType, CameraLeftTrigger, CameraRightTrigger, CameraIntroTrigger,
                        CameraLandingSkillTrigger)

struct TriggerCameraEventMessage : SimpleBusMessageBase {
  TriggerCameraEventMessage(CameraEventType eventType, float duration) : EventType(eventType), Duration(duration) {}

  CameraEventType EventType;
  float Duration;
};

struct TriggerCameraShakeMessage : SimpleBusMessageBase {
  TriggerCameraShakeMessage(float strength, float duration) : Strength(strength), Duration(duration) {}

  float Strength;
  float Duration;
};

struct SetCameraFollowTargetMessage : SimpleBusMessageBase {
  explicit SetCameraFollowTargetMessage(Ref<SceneObject> target) : Target(std::move(target)) {}

  /// None sends the camera back to rest.
  Ref<SceneObject> Target;
};

enum class LevelUpType { LevelUp, StarUp, Ascend };

struct LevelUpMessage : SimpleBusMessageBase {
  explicit LevelUpMessage(LevelUpType type) : Type(type) {}

  LevelUpType Type;
};

struct LevelUpCompleteMessage : SimpleBusMessageBase {};

/// The usual lengths of animations, in seconds.
namespace Animations::Speed {
inline constexpr float Fast = 0.2f;
inline constexpr float Normal = 0.5f;
inline constexpr float Slower = 1;
inline constexpr float Slowest = 2;
}  // namespace Animations::Speed

}  // namespace Zendra::Vantorra::Game
