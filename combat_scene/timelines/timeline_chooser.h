#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat_scene/characters/target_view.h"
#include "combat_scene/timelines/timeline_references.h"

namespace Zendra::Vantorra::Platform {
class CameraBlender;
}

namespace Zendra::Vantorra::Game {

/// A timeline that plays along with an animation trigger.
struct TimelineAnimationOverride {
  bool MatchesString(const std::string& trigger) const { return trigger == TriggerName; }

  std::string TriggerName;
  std::shared_ptr<TimelineAsset> Timeline;
};
BOOST_DESCRIBE_STRUCT(TimelineAnimationOverride, (), (TriggerName, Timeline))

/// Holds a character's timelines and plays the chosen one; the one started last owns the director.
///
/// A play's task ends when the director stops, also because the character is hidden or destroyed, and at once when
/// there is no such timeline. The callback comes just before that, unless the play failed or the character is gone.
class TimelineChooser final : public Component {
 public:
  using Timeline = std::shared_ptr<TimelineAsset>;

  /// Made when there is none.
  TimelineDirector& Director();

  const Timeline& AttackTimeline() const { return _attackTimeline; }
  const Timeline& PassiveTimeline() const { return _passiveTimeline; }
  const Timeline& LandingTimeline() const { return _landingTimeline; }
  const Timeline& ShortLandingTimeline() const { return _shortLandingTimeline; }
  const std::vector<Timeline>& AbilityTimelines() const { return _abilityTimelines; }
  const std::vector<TimelineAnimationOverride>& TimeLineOverrides() const { return _timelineOverrides; }
  /// By an ability's position among the character's active ones: 1 to 4 are the ability timelines, 5 is the passive
  /// one, and anything else the attack. May be null.
  Timeline TimelineOf(int abilityIndex) const;

  const std::vector<TimelineReferences>& References() const { return _timelineReferences; }
  void SetReferences(std::vector<TimelineReferences> references) { _timelineReferences = std::move(references); }
  const std::vector<Ref<TargetView>>& AbilityTargets() const { return _abilityTargets; }
  void SetTargets(std::vector<Ref<TargetView>> targets) { _abilityTargets = std::move(targets); }
  /// Without one, camera shots are not shown.
  void SetCameraRigBlender(Ref<CameraBlender> blender) { _cameraRigBlender = std::move(blender); }

  /// Forgets the targets afterwards.
  Task<> PlayAbilityTimeline(int abilityIndex, std::function<void()> onCompleted = {});
  Task<> PlayLandingAbility(std::function<void()> completed, bool isShortVersion);
  void PlayTimelineAnimationTriggerOverride(const std::string& triggerName);
  Task<> PlayTimeline(Timeline timeline, std::function<void()> onCompleted = {});

 private:
  void ResolveUltimateCameraBindings();

  Timeline _attackTimeline;
  Timeline _passiveTimeline;
  std::vector<Timeline> _abilityTimelines;
  Timeline _landingTimeline;
  Timeline _shortLandingTimeline;
  std::vector<TimelineAnimationOverride> _timelineOverrides;
  std::vector<TimelineReferences> _timelineReferences;
  Ref<TimelineDirector> _director;

  std::vector<Ref<TargetView>> _abilityTargets;
  Ref<CameraBlender> _cameraRigBlender;

  BOOST_DESCRIBE_CLASS(TimelineChooser, (Component), (), (),
                       (_attackTimeline, _passiveTimeline, _abilityTimelines, _landingTimeline, _shortLandingTimeline,
                        _timelineOverrides, _timelineReferences, _director))
};

}  // namespace Zendra::Vantorra::Game
