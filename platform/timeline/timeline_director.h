#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/event.h"
#include "platform/scene/component.h"
#include "platform/timeline/timeline_asset.h"

namespace Zendra::Vantorra::Platform {

class Performance;

/// What a director does at its timeline's end. With None it stops, and the last poses stay.
BOOST_DEFINE_ENUM_CLASS(TimelineWrap, None, Hold, Loop)

/// Plays one timeline at a time, on game time.
class TimelineDirector final : public Component {
 public:
  const std::shared_ptr<TimelineAsset>& Timeline() const { return _timeline; }
  /// Another timeline ends the running play, without OnStopped.
  void SetTimeline(std::shared_ptr<TimelineAsset> timeline);
  double Duration() const { return _timeline ? _timeline->Duration() : 0; }
  double Time() const { return _time; }
  /// A jump: the clips in between do not run. Clips may call it.
  void SetTime(double time);
  TimelineWrap Wrap() const { return _wrap; }
  void SetWrap(TimelineWrap wrap) { _wrap = wrap; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }

  /// Builds the clips afresh and starts from 0, or from a time that was just set. The first frame is evaluated
  /// before the next drawing. A running play is replaced without OnStopped; without a timeline nothing plays.
  void Play();
  void Play(std::shared_ptr<TimelineAsset> timeline);
  /// Gives everything the pose it has at that timeline's end, at once and without OnStopped.
  void SkipToEnd(std::shared_ptr<TimelineAsset> timeline);
  void Stop();
  bool IsPlaying() const { return _performance != nullptr; }
  /// Runs the playing timeline on by so many seconds.
  void Advance(double seconds);

  /// While led, it moves only by Advance, ignores Play and holds its end instead of stopping.
  void BeginLeading();
  void EndLeading();

  void Bind(const std::shared_ptr<Track>& track, Binding target) { _bindings[track] = std::move(target); }
  /// What was bound, else the track's own target.
  Binding BindingOf(const Track& track) const;
  void SetReference(const std::string& name, Binding target) { _setReferences[name] = std::move(target); }
  /// A reference that was set or authored on the director; else the template "@Path", the director's object for ".",
  /// or the nearest object of that name below it.
  Binding Resolve(const NamedReference& reference) const;

  /// The timeline ended or was stopped. Being disabled stops it too, which is told at the next timeline phase.
  Event<> OnStopped;

 private:
  friend class TimelineRunner;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { EndPerformance(); }

  void Begin();
  void EndPerformance();
  /// False when a clip ended or replaced the play.
  bool Evaluate();

  std::shared_ptr<TimelineAsset> _timeline;
  /// Plays whenever it is enabled.
  bool _playOnStart = false;
  TimelineWrap _wrap = TimelineWrap::None;
  float _speed = 1;
  std::map<std::string, Ref<SceneObject>> _references;

  std::map<std::string, Binding> _setReferences;
  std::map<std::shared_ptr<const Track>, Binding> _bindings;
  std::shared_ptr<Performance> _performance;
  double _time = 0;
  /// The time was set, and has not been evaluated yet.
  bool _hasJumped = false;
  bool _isLed = false;
  bool _isListed = false;
  bool _owesStopNotice = false;

  BOOST_DESCRIBE_CLASS(TimelineDirector, (Component), (), (), (_timeline, _playOnStart, _wrap, _speed, _references))
};

}  // namespace Zendra::Vantorra::Platform
