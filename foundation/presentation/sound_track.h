#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

struct SoundBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  /// None is silence.
  std::string Event;
  /// Whose timeline it is: the sound is heard from there.
  Ref<SceneObject> Source;

  BOOST_DESCRIBE_CLASS(SoundBehaviour, (), (Event), (), ())
};

/// Posts a sound event at its start, on the object of the director that plays it.
class SoundEventClip final : public ClipOf<SoundBehaviour> {
  void Prepare(SoundBehaviour& behaviour, TimelineDirector& director) const override;

  BOOST_DESCRIBE_CLASS(SoundEventClip, (ClipAsset), (), (), ())
};

class SoundTrack final : public Track {
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<SoundEventClip>(data); }

  BOOST_DESCRIBE_CLASS(SoundTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
