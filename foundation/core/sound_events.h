#pragma once

#include <string>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// What the layers below the audio layer need of it. The audio wrapper stores itself in this type's `ServiceLocator`
/// slot while it is awake.
class ISoundEventPlayer {
 public:
  virtual ~ISoundEventPlayer() = default;
  virtual void PostEvent(const std::string& eventName) = 0;
};

/// Does nothing while there is no audio wrapper.
void PostSoundEvent(const std::string& eventName);

}  // namespace Zendra::Vantorra::Game
