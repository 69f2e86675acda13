/*
 * On each mixed frame the bound object is switched on if at least one clip is running and off
 * otherwise; when the timeline stops, it gets the state the track was authored with.
 */
#include "platform/timeline/activation_track.h"

#include <algorithm>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {
namespace {

class ActivationMixer final : public TrackMixer {
 public:
  explicit ActivationMixer(bool activeAfterwards) : _activeAfterwards(activeAfterwards) {}

  void OnMixFrame(const MixerFrame& frame) override {
    // Kept for OnTimelineStop, which receives no frame. If no frame was mixed it is null, and
    // stopping changes nothing.
    _target = frame.Bound.Node();
    if (_target) _target->SetActive(std::ranges::any_of(frame.Inputs, &MixerInput::IsRunning));
  }

  void OnTimelineStop() override {
    if (_target) _target->SetActive(_activeAfterwards);
  }

 private:
  bool _activeAfterwards;
  Ref<SceneObject> _target;
};

}  // namespace

REGISTER_TYPE(ActivationTrack);

std::unique_ptr<TrackMixer> ActivationTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<ActivationMixer>(_activeAfterwards);
}

}  // namespace Zendra::Vantorra::Platform
