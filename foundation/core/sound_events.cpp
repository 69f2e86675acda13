/*
 * Forwards sound events to whichever player is stored in the locator at the moment of the call.
 */
#include "foundation/core/sound_events.h"

#include "foundation/core/service_locator.h"

namespace Zendra::Vantorra::Game {

void PostSoundEvent(const std::string& eventName) {
  // `Stored` looks at the slot alone, so posting a sound never makes the container build a player,
  // and the pointer is fetched anew each time.
  if (auto* player = ServiceLocator<ISoundEventPlayer>::Stored()) player->PostEvent(eventName);
}

void PostSoundEvent(const std::string& eventName, Ref<SceneObject> source) {
  if (auto* player = ServiceLocator<ISoundEventPlayer>::Stored()) player->PostEvent(eventName, source);
}

}  // namespace Zendra::Vantorra::Game
