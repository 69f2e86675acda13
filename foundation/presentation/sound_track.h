#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

struct SoundBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  /// None is silence.
  std::string Event;

  BOOST_DESCRIBE_CLASS(SoundBehaviour, (), (Event), (), ())
};

/// Posts a sound event at its start.
class SoundEventClip final : public ClipOf<SoundBehaviour> {
  BOOST_DESCRIBE_CLASS(SoundEventClip, (ClipAsset), (), (), ())
};

class SoundTrack final : public Track {
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<SoundEventClip>(data); }

  BOOST_DESCRIBE_CLASS(SoundTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
