#pragma once

#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Platform {

/// Makes the group's clip the clock of every director and particle emitter on and below the object, inactive ones
/// too. The emitters get random seeds.
void LeadEverythingBelow(SceneObject& root, ClipGroup& group);

/// Runs the directors and particles of another object on its own time. A template is copied for the play.
class ControlClip : public ClipAsset {
 public:
  std::unique_ptr<ClipBehaviour> Build(TimelineDirector& director) const override;

  NamedReference Source;
  /// Where the copy of a template goes.
  NamedReference Parent{".", nullptr};
  /// The source is active only during the clip.
  bool Activates = true;

 private:
  BOOST_DESCRIBE_CLASS(ControlClip, (ClipAsset), (Source, Parent, Activates), (), ())
};

class ControlTrack final : public Track {
 private:
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<ControlClip>(data); }

  BOOST_DESCRIBE_CLASS(ControlTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
