#pragma once

#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Platform {

/// Keeps its target active during its clips and inactive outside them.
class ActivationTrack final : public Track {
 public:
  const std::type_info* BoundType() const override { return &typeid(SceneObject); }
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  /// Whether the target is active once the timeline has stopped.
  bool _activeAfterwards = false;

  BOOST_DESCRIBE_CLASS(ActivationTrack, (Track), (), (), (_activeAfterwards))
};

}  // namespace Zendra::Vantorra::Platform
