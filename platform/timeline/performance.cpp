/*
 * Builds the behaviours and mixers of one play and turns each evaluated time into start, frame and
 * stop calls. A lane pairs a track with its inputs and its mixer, and IsRunning on each input
 * keeps starts and stops in pairs. Callbacks may end the play at any point, so Evaluate checks
 * _isOver before each further clip or mixer call.
 */
#include "platform/timeline/performance.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Platform {

Performance::Performance(TimelineDirector& director, std::shared_ptr<TimelineAsset> timeline)
    : _director(director), _timeline(std::move(timeline)) {
  for (const auto& track : _timeline->Tracks()) {
    Lane& lane = _lanes.emplace_back(track);
    for (const auto& clip : track->Clips) {
      // The raw clip pointer stays valid because _timeline keeps the tracks and their clips alive.
      // An input without a behaviour is still timed and weighted for the mixer.
      MixerInput& input = lane.Inputs.emplace_back(clip.get());
      Guarded([&] { input.Behaviour = clip->Build(director); });
    }
    Guarded([&] { lane.Mixer = track->BuildMixer(director); });
  }
}

void Performance::Evaluate(double time, bool holdsEnd) {
  const double previous = std::exchange(_previous, time);
  for (const Lane& lane : _lanes) {
    if (lane.Mixer && !_isOver) Guarded([&] { lane.Mixer->OnBeforeFrame(); });
  }
  for (Lane& lane : _lanes) {
    for (MixerInput& input : lane.Inputs) {
      if (!_isOver) Run(lane, input, time, previous);
    }
    if (lane.Mixer && !_isOver) {
      Guarded([&] { lane.Mixer->OnMixFrame({_director, lane.Inputs, time, _director.BindingOf(*lane.Source)}); });
    }
    // Clips that end here are stopped only after the mixer has seen their last frame. With
    // holdsEnd, those that end exactly at the duration stay running.
    if (holdsEnd && time >= _timeline->Duration()) continue;
    for (MixerInput& input : lane.Inputs) {
      if (time >= input.Clip->End()) Stop(input);
    }
  }
}

void Performance::Run(const Lane& lane, MixerInput& input, double time, double previous) {
  const ClipAsset& clip = *input.Clip;
  const bool isAtEnd = time == clip.End();
  // A clip passed over by a jump onto its end still gets one frame: for a clip from 1 to 3, going
  // from 0 to 3 starts it, runs it at its end and stops it. Evaluating 3 again finds previous
  // equal to time, so it does not start twice.
  if (time < clip.Start || time > clip.End() || (isAtEnd && !input.IsRunning && previous >= time)) return Stop(input);

  const double localTime = isAtEnd ? clip.Length : time - clip.Start;
  const auto takesOver = [&](const MixerInput& other) { return &other != &input && other.Clip->Start == time; };
  // At a cut the ending clip gives way: with clips 0 to 2 and 2 to 4, at time 2 the first weighs 0
  // and the second its own weight.
  input.Weight = isAtEnd && std::ranges::any_of(lane.Inputs, takesOver) ? 0 : clip.WeightAt(localTime);
  // Set before OnClipStart, so that if this call ends the play, Stop sees a running clip, and the
  // check below skips its frame.
  const bool isStarting = !std::exchange(input.IsRunning, true);
  if (!input.Behaviour) return;

  const ClipFrame frame{localTime, clip.Length, input.Weight};
  clip.Animate(*input.Behaviour, static_cast<float>(localTime));
  if (isStarting) Guarded([&] { input.Behaviour->OnClipStart(frame); });
  if (input.IsRunning) Guarded([&] { input.Behaviour->OnClipFrame(frame); });
}

void Performance::Stop(MixerInput& input) {
  input.Weight = 0;
  if (std::exchange(input.IsRunning, false) && input.Behaviour) Guarded([&] { input.Behaviour->OnClipStop(); });
}

void Performance::Rewind() {
  // -1 lies before every evaluated time, so even a clip of no length at 0 can run again.
  _previous = -1;
  for (Lane& lane : _lanes) std::ranges::for_each(lane.Inputs, Stop);
}

void Performance::End() {
  // The flag is set before any callback, so a clip that calls End again while stopping changes
  // nothing.
  if (std::exchange(_isOver, true)) return;
  Rewind();
  for (const Lane& lane : _lanes) {
    for (const MixerInput& input : lane.Inputs) {
      if (input.Behaviour) Guarded([&] { input.Behaviour->OnTimelineStop(); });
    }
    if (lane.Mixer) Guarded([&] { lane.Mixer->OnTimelineStop(); });
  }
}

}  // namespace Zendra::Vantorra::Platform
