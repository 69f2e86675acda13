#pragma once

#include <memory>
#include <vector>

#include "platform/timeline/timeline_asset.h"

namespace Zendra::Vantorra::Platform {

/// One play of a timeline: the behaviours and mixers built for it, and which of its clips run.
class Performance {
 public:
  Performance(TimelineDirector& director, std::shared_ptr<TimelineAsset> timeline);

  /// With `holdsEnd`, clips that reach the timeline's end go on running there.
  void Evaluate(double time, bool holdsEnd);
  /// Stops the running clips, so that they start afresh.
  void Rewind();
  /// May be called from inside Evaluate, which then does no more.
  void End();

 private:
  struct Lane {
    std::shared_ptr<Track> Source;
    std::vector<MixerInput> Inputs;
    std::unique_ptr<TrackMixer> Mixer;
  };

  void Run(const Lane& lane, MixerInput& input, double time, double previous);
  static void Stop(MixerInput& input);

  TimelineDirector& _director;
  std::shared_ptr<TimelineAsset> _timeline;
  std::vector<Lane> _lanes;
  double _previous = -1;
  bool _isOver = false;
};

}  // namespace Zendra::Vantorra::Platform
