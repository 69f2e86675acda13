/*
 * Blends the virtual cameras of all weighted shots into one pose and overrides the bound blender
 * with it, as strongly as the weights add up to, at most 1. The blender is remembered between
 * frames, so the override can be ended once no shot contributes or the timeline stops.
 */
#include "platform/timeline/camera_shot_track.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Platform {
namespace {

class CameraShotMixer final : public TrackMixer {
 public:
  void OnMixFrame(const MixerFrame& frame) override {
    CameraPose pose;
    float total = 0;
    for (const MixerInput& input : frame.Inputs) {
      if (input.Weight <= 0) continue;
      const auto camera =
          frame.Director.Resolve(static_cast<const CameraShot*>(input.Clip)->Camera).As<VirtualCamera>();
      if (!camera) continue;
      total += input.Weight;
      // Keeps a running weighted average. The first camera's share is 1, which replaces the
      // default pose; with weights 0.5 and 0.25 the second gets 0.25 / 0.75, a third.
      pose = Blend(pose, camera->Pose(), input.Weight / total);
    }
    if (total == 0) return Release();
    _overridden = frame.Bound.As<CameraBlender>();
    if (_overridden) _overridden->Override(pose, Clamp01(total));
  }

  void OnTimelineStop() override { Release(); }

 private:
  void Release() {
    // Clears the reference as it reads it, so releasing again does nothing.
    if (const auto blender = std::exchange(_overridden, nullptr)) blender->EndOverride();
  }

  Ref<CameraBlender> _overridden;
};

}  // namespace

REGISTER_TYPE(CameraShot);
REGISTER_TYPE(CameraShotTrack);

const std::type_info* CameraShotTrack::BoundType() const { return &typeid(CameraBlender); }

std::unique_ptr<TrackMixer> CameraShotTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<CameraShotMixer>();
}

}  // namespace Zendra::Vantorra::Platform
