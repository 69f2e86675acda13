#pragma once

#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Platform {

/// Plays an animation clip: a given one, one written in place as "Nodes", or the target controller's for a state.
class AnimationTrackClip final : public ClipAsset {
 public:
  void Load(const Data& data) override;

  std::shared_ptr<AnimationClip> Clip;
  std::string State;
  /// Where in the animation the span begins, in its seconds.
  float Offset = 0;
  float Speed = 1;

 private:
  bool LoadOther(const std::string& key, const Data& data) override;

  BOOST_DESCRIBE_CLASS(AnimationTrackClip, (ClipAsset), (Clip, State, Offset, Speed), (), ())
};

/// Poses the nodes below its target (the director's object by default), over whatever a controller gave them. Clips
/// that ease in and out blend from and to that; others hold their first pose before them and their last after them.
class AnimationTrack final : public Track {
 public:
  AnimationTrack() { Target.Name = "."; }
  /// A track with a single clip of those nodes.
  static std::shared_ptr<AnimationTrack> FromNodes(const Data& nodes);

  /// AnimationController, though any object or component will do.
  const std::type_info* BoundType() const override;
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<AnimationTrackClip>(data); }

  BOOST_DESCRIBE_CLASS(AnimationTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
