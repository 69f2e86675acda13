#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

struct PositionControlBehaviour : ClipBehaviour {
  Ref<SceneObject> From, To;
  float Progress = 0;

  BOOST_DESCRIBE_CLASS(PositionControlBehaviour, (), (Progress), (), ())
};

class PositionControlAsset final : public ClipOf<PositionControlBehaviour> {
  void Prepare(PositionControlBehaviour& control, TimelineDirector& director) const override;

  NamedReference _from, _to;

  BOOST_DESCRIBE_CLASS(PositionControlAsset, (ClipAsset), (), (), (_from, _to))
};

/// Puts its object at the sum of its clips' points times their weights: outside every clip, at the world's origin.
class PositionControlTrack final : public Track {
 public:
  const std::type_info* BoundType() const override { return &typeid(SceneObject); }
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<PositionControlAsset>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override {
    return ReadClipAs<PositionControlAsset>(data);
  }

  BOOST_DESCRIBE_CLASS(PositionControlTrack, (Track), (), (), ())
};

struct SpawnPropBehaviour : ClipBehaviour {
  /// Gives the prop, which exists while the time is strictly between the two.
  Ref<SceneObject> Trigger(double time, double start, double end, const Ref<SceneObject>& parentUnder);
  void OnTimelineStop() override;

  /// The template "Props/<name>/<name>".
  std::string PropOption = "None";
  Vec3 Position{0};
  Vec3 Rotation{0};
  Vec3 Scale{1};
  Ref<SceneObject> Prop;

  BOOST_DESCRIBE_CLASS(SpawnPropBehaviour, (), (PropOption, Position, Rotation, Scale), (), ())
};

class SpawnPropAsset final : public ClipOf<SpawnPropBehaviour> {
  BOOST_DESCRIBE_CLASS(SpawnPropAsset, (ClipAsset), (), (), ())
};

/// Shows each clip's prop below its object, scaled by the clip's weight.
class SpawnPropTrack final : public Track {
 public:
  const std::type_info* BoundType() const override { return &typeid(SceneObject); }
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<SpawnPropAsset>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<SpawnPropAsset>(data); }

  BOOST_DESCRIBE_CLASS(SpawnPropTrack, (Track), (), (), ())
};

struct UiControlBehaviour : ClipBehaviour {
  /// Of a screen of 1920 by 1080.
  Vec2 PercentagePosition{0};
  Vec2 OffsetPosition{0};
  Vec3 Scale{1};
  Vec3 Rotation{0};

  BOOST_DESCRIBE_CLASS(UiControlBehaviour, (), (PercentagePosition, OffsetPosition, Scale, Rotation), (), ())
};

class UiControlAsset final : public ClipOf<UiControlBehaviour> {
  BOOST_DESCRIBE_CLASS(UiControlAsset, (ClipAsset), (), (), ())
};

/// Places its rectangle, but only while its clips' weights add up to at least 1 and less than 2.
class UiControlTrack final : public Track {
 public:
  const std::type_info* BoundType() const override;
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<UiControlAsset>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<UiControlAsset>(data); }

  BOOST_DESCRIBE_CLASS(UiControlTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
