/*
 * Plays sound events from a timeline: a clip's `Prepare` hands the director's object to the
 * behaviour, which posts from there when the clip starts, so preparing must come first.
 */
#include "foundation/presentation/sound_track.h"

#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(SoundEventClip);
REGISTER_TYPE(SoundTrack);

void SoundBehaviour::OnClipStart(const ClipFrame&) {
  if (!Event.empty()) PostSoundEvent(Event, Source);
}

void SoundEventClip::Prepare(SoundBehaviour& behaviour, TimelineDirector& director) const {
  behaviour.Source = &director.Owner();
}

}  // namespace Zendra::Vantorra::Game
