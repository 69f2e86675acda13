/*
 * Moves timelines through time and hands each moment to a Performance. TimelineRunner visits the
 * listed directors, evaluates a pending jump or advances them by scaled frame time, and leaves led
 * ones to their leader. Begin creates a Performance and EndPerformance drops it, so a non-null
 * _performance is what playing means. Clips may stop, replace or move the play from inside a
 * callback, so code that runs them holds its own shared pointer and checks Evaluate's result.
 */
#include "platform/timeline/timeline_director.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/timeline/performance.h"

namespace Zendra::Vantorra::Platform {
namespace {

// Clips that count hits or watch a keyed flag need frames this close together, whatever the frame rate.
constexpr double LongestStep = 1.0 / 60;

}  // namespace

// Keeps the list of directors that play or still owe a stop notice. _isListed mirrors membership,
// so Begin adds none twice.
class TimelineRunner final : public System {
 public:
  void Add(TimelineDirector& director) {
    director._isListed = true;
    _directors.emplace_back(&director);
  }

  void Run(Phase phase) override {
    // The second visit is for plays begun late in the frame, which would else be drawn once without their first pose.
    if (phase != Phase::Timelines && phase != Phase::Destruction) return;
    // The count is taken first, so directors added during the visits wait for the next run.
    // Indexing survives the vector growing meanwhile.
    for (std::size_t i = 0, count = _directors.size(); i < count; ++i) {
      if (auto* director = _directors[i].Get()) Guarded([&] { Visit(*director, phase); });
    }
    std::erase_if(_directors, [](const Ref<TimelineDirector>& director) {
      return !director || !(director->_isListed = director->IsPlaying() || director->_owesStopNotice);
    });
  }

 private:
  static void Visit(TimelineDirector& director, Phase phase) {
    if (!director.IsPlaying()) {
      if (phase == Phase::Timelines && std::exchange(director._owesStopNotice, false)) director.OnStopped();
    } else if (director._isLed) {
      return;
    } else if (director._hasJumped) {
      // A new play has a jump pending, so its first visit shows the start time without adding the
      // frame's delta.
      director.Evaluate();
    } else if (phase == Phase::Timelines) {
      director.Advance(Time().Delta * director._speed);
    }
  }

  std::vector<Ref<TimelineDirector>> _directors;
};

REGISTER_TYPE(TimelineDirector);

void TimelineDirector::OnEnable() {
  if (_playOnStart && !IsPlaying()) Play();
}

void TimelineDirector::OnDisable() {
  // A led director is ended by its leader through EndLeading, not by being disabled.
  if (!IsPlaying() || _isLed) return;
  EndPerformance();
  // Not now: the object may be going down with its scene, and its listeners with it.
  _owesStopNotice = true;
}

void TimelineDirector::SetTimeline(std::shared_ptr<TimelineAsset> timeline) {
  if (timeline == _timeline) return;
  EndPerformance();
  _timeline = std::move(timeline);
}

void TimelineDirector::SetTime(double time) {
  // Only the lower bound is kept here; Evaluate caps the time at the duration.
  _time = std::max(time, 0.0);
  _hasJumped = true;
}

void TimelineDirector::Play() {
  if (!_isLed) Begin();
}

void TimelineDirector::Play(std::shared_ptr<TimelineAsset> timeline) {
  SetTimeline(std::move(timeline));
  SetTime(0);
  Play();
}

void TimelineDirector::SkipToEnd(std::shared_ptr<TimelineAsset> timeline) {
  Play(std::move(timeline));
  if (!IsPlaying()) return;
  SetTime(Duration());
  // A false result means a clip already ended or replaced this play, and the replacement must not
  // be ended here.
  if (Evaluate()) EndPerformance();
}

void TimelineDirector::Begin() {
  // Read first, because EndPerformance clears both values: SetTime(3) followed by Play starts at
  // 3, even over a running play.
  const double start = _hasJumped ? _time : 0;
  EndPerformance();
  if (!_timeline) return;
  _owesStopNotice = false;
  _performance = std::make_shared<Performance>(*this, _timeline);
  SetTime(start);
  if (!_isListed) SystemOf<TimelineRunner>().Add(*this);
}

void TimelineDirector::Stop() {
  if (!IsPlaying()) return;
  // Ends the play before the notice, so a listener finds nothing playing and may begin another.
  EndPerformance();
  OnStopped();
}

void TimelineDirector::EndPerformance() {
  // Cleared before End runs the callbacks, so clips that call Stop find nothing playing, and a
  // time or play they set is not wiped afterwards.
  const auto performance = std::exchange(_performance, nullptr);
  if (!performance) return;
  _time = 0;
  _hasJumped = false;
  performance->End();
}

void TimelineDirector::BeginLeading() {
  _isLed = true;
  SetTime(0);
  Begin();
}

void TimelineDirector::EndLeading() {
  // Cleared first, since a listener of OnStopped that calls Play would be ignored while the
  // director is led.
  _isLed = false;
  Stop();
}

void TimelineDirector::Advance(double seconds) {
  if (!IsPlaying() || ((_hasJumped || seconds <= 0) && !Evaluate())) return;
  const double duration = Duration();
  while (seconds > 0) {
    if (_time >= duration) {
      // A loop needs a positive duration, or each round would use up only the 1e-9 below.
      if (_wrap != TimelineWrap::Loop || duration <= 0) {
        if (_wrap == TimelineWrap::Hold) Evaluate();
        break;
      }
      // The copied pointer keeps the performance alive if a clip's stop call ends the play.
      std::shared_ptr(_performance)->Rewind();
      _time = 0;
      if (!IsPlaying() || !Evaluate()) return;
    }
    const double edge = _timeline->NextEdge(_time);
    const double step = std::min({seconds, LongestStep, edge - _time});
    // Lands on the edge's exact value, since Performance compares times for equality. From 0.98
    // with 0.05 seconds and an edge at 1, the steps reach about 0.9967, then exactly 1.
    _time = step == edge - _time ? edge : std::min(_time + step, edge);
    // The floor makes every round use up some time, even when two edges lie a rounding error
    // apart.
    seconds -= std::max(step, 1e-9);
    if (!Evaluate() || (_hasJumped && !Evaluate())) return;
  }
  if (_time >= duration && _wrap == TimelineWrap::None && !_isLed) Stop();
}

bool TimelineDirector::Evaluate() {
  const auto performance = _performance;
  // Cleared before the clips run, so a SetTime made by one of them stays pending.
  _hasJumped = false;
  _time = std::min(_time, Duration());
  performance->Evaluate(_time, _wrap == TimelineWrap::Hold);
  return performance == _performance;
}

Binding TimelineDirector::BindingOf(const Track& track) const {
  for (const auto& [bound, target] : _bindings) {
    if (bound.get() == &track) return target;
  }
  return Resolve(track.Target);
}

Binding TimelineDirector::Resolve(const NamedReference& reference) const {
  const std::string& name = reference.Name;
  if (name.empty()) return {};
  // Presence decides, not the value: a name set to an empty target resolves to that and does not
  // fall through.
  if (_setReferences.contains(name)) return _setReferences.at(name);
  if (_references.contains(name)) return _references.at(name);
  if (reference.Template) return reference.Template;
  return name == "." ? Ref(&Owner()) : Owner().Find(name);
}

}  // namespace Zendra::Vantorra::Platform
