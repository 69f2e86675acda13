#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/pools/poolable.h"
#include "platform/tasks/task.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

/// Binds `Target` to the track `TrackName`, or to the named reference `PropertyName`.
struct TimelineBindingReference {
  std::string TrackName;
  std::string PropertyName;
  Ref<SceneObject> Target;
};
BOOST_DESCRIBE_STRUCT(TimelineBindingReference, (), (TrackName, PropertyName, Target))

/// A timeline with the objects that it is to animate.
struct TimelineReferences {
  std::shared_ptr<TimelineAsset> Timeline;
  std::vector<TimelineBindingReference> BindingReference;
  std::vector<TimelineBindingReference> ExposedReference;
};
BOOST_DESCRIBE_STRUCT(TimelineReferences, (), (Timeline, BindingReference, ExposedReference))

/// A clip whose named references the resolver fills in, when it lies on a plain track.
class IPlayableAssetWithExposedReferences {
 public:
  virtual ~IPlayableAssetWithExposedReferences() = default;
  virtual std::vector<std::string> GetExposedReferencesNames() const = 0;
};

class TimelineReferenceResolver {
 public:
  explicit TimelineReferenceResolver(TimelineDirector& director) : _director(director) {}

  /// Puts the timeline on the director. A track that needs a binding and has no entry is an error.
  void ResolveReferences(const TimelineReferences& references);
  void SetExposedReference(const TimelineReferences& references, const std::string& name);

 private:
  void BindTrack(const TimelineReferences& references, const std::shared_ptr<Track>& track);

  TimelineDirector& _director;
};

/// A poolable object that plays its timeline whenever it is enabled.
class TimelinePlayer final : public Component, public IPoolable {
 public:
  const TimelineReferences& TimelineReference() const { return _timelineReference; }
  void Play() { _director->Play(); }

 private:
  void OnWake() override;
  void OnEnable() override { Play(); }

  /// Used only when no director is given.
  TimelineReferences _timelineReference;
  Ref<TimelineDirector> _director;

  BOOST_DESCRIBE_CLASS(TimelinePlayer, (Component), (), (), (_timelineReference, _director))
};

/// Ends once the director has stopped or is gone. Fails for one that loops or holds its end.
Task<> WaitUntilCompleted(Ref<TimelineDirector> director);

}  // namespace Zendra::Vantorra::Game
