#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// What the layers below the audio layer need of it. The audio wrapper stores itself in this type's `ServiceLocator`
/// slot while it is awake.
class ISoundEventPlayer {
 public:
  virtual ~ISoundEventPlayer() = default;
  virtual void PostEvent(const std::string& eventName) = 0;
  /// A sound of an object in the scene is heard from where it is.
  virtual void PostEvent(const std::string& eventName, Ref<SceneObject> /*source*/) { PostEvent(eventName); }
};

/// Does nothing while there is no audio wrapper.
void PostSoundEvent(const std::string& eventName);
void PostSoundEvent(const std::string& eventName, Ref<SceneObject> source);

}  // namespace Zendra::Vantorra::Game
