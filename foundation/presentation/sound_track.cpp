#include "foundation/presentation/sound_track.h"

#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(SoundEventClip);
REGISTER_TYPE(SoundTrack);

void SoundBehaviour::OnClipStart(const ClipFrame&) {
  if (!Event.empty()) PostSoundEvent(Event);
}

}  // namespace Zendra::Vantorra::Game
