#pragma once

#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Platform {

/// Shows the view of a virtual camera, whose object need not be active.
class CameraShot final : public ClipAsset {
 public:
  NamedReference Camera;

 private:
  BOOST_DESCRIBE_CLASS(CameraShot, (ClipAsset), (Camera), (), ())
};

/// Overrides the CameraBlender it is bound to with its shots, by their weights. Unbound, it does nothing.
class CameraShotTrack final : public Track {
 public:
  const std::type_info* BoundType() const override;
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<CameraShot>(data); }

  BOOST_DESCRIBE_CLASS(CameraShotTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
