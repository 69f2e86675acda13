/*
 * Blends the clips of three kinds of track onto the object each track is bound to: a point between
 * two objects, a spawned prop, or the layout of a UI rectangle. Each track's BuildMixer makes a
 * new mixer, and on each frame that mixer reads its inputs' behaviours and weights and writes the
 * result to the bound object. The mixers keep no state of their own; a prop lives in its clip's
 * behaviour, from one frame to the next, until the time leaves the clip or the timeline stops.
 */
#include "combat_scene/timelines/tracks/placing_tracks.h"

#include "foundation/core/service_locator.h"
#include "foundation/loaders/built_in_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game {

namespace {

class PositionControlMixerBehaviour final : public TrackMixer {
  void OnMixFrame(const MixerFrame& frame) override {
    const auto object = frame.Bound.Node();
    if (!object) return;
    Vec3 position(0);
    for (const MixerInput& input : frame.Inputs) {
      // The cast is not checked for null: it relies on the track's Accepts admitting only this
      // clip class.
      const auto& clip = *input.As<PositionControlBehaviour>();
      // From at x = 2, To at x = 6 and a progress of 0.25 give 3, which adds 1.5 at weight 0.5. A
      // clip that lacks either end adds nothing.
      if (clip.From && clip.To)
        position += Lerp(clip.From->Position(), clip.To->Position(), clip.Progress) * input.Weight;
    }
    object->SetPosition(position);
  }
};

class SpawnPropMixerBehaviour final : public TrackMixer {
  void OnMixFrame(const MixerFrame& frame) override {
    const auto parent = frame.Bound.Node();
    if (!parent) return;
    for (const MixerInput& input : frame.Inputs) {
      auto& clip = *input.As<SpawnPropBehaviour>();
      // Runs before the weight is looked at, so that a clip whose time is over destroys its prop
      // even at weight 0.
      const auto prop = clip.Trigger(frame.Time, input.Clip->Start, input.Clip->End(), parent);
      if (!prop || input.Weight <= 0) continue;
      prop->SetLocalScale(clip.Scale * input.Weight);
      prop->SetLocalEuler(clip.Rotation);
      prop->SetLocalPosition(clip.Position);
    }
  }
};

class UiControlMixerBehaviour final : public TrackMixer {
  static constexpr float Width = 1920;
  static constexpr float Height = 1080;
  static constexpr float Percentage = 100;

  void OnMixFrame(const MixerFrame& frame) override {
    const auto rect = frame.Bound.As<UiRect>();
    if (!rect) return;
    Vec2 position(0);
    Vec3 scale(0), rotation(0);
    float weight = 0;
    for (const MixerInput& input : frame.Inputs) {
      const auto& clip = *input.As<UiControlBehaviour>();
      // A percentage of (50, 25) gives (960, 270); the offset is then added in the same units.
      position += (clip.PercentagePosition * Vec2(Width, Height) / Percentage + clip.OffsetPosition) * input.Weight;
      scale += clip.Scale * input.Weight;
      rotation += clip.Rotation * input.Weight;
      weight += input.Weight;
    }
    // The cast drops the fraction: 0.25 + 0.75 passes, while 0.6 becomes 0 and leaves the
    // rectangle as it was, instead of shrinking it towards zero scale.
    if (static_cast<int>(weight) != 1) return;
    rect->SetAnchoredPosition(position);
    rect->Owner().SetLocalScale(scale);
    rect->Owner().SetLocalEuler(rotation);
  }
};

}  // namespace

REGISTER_TYPE(PositionControlAsset);
REGISTER_TYPE(PositionControlTrack);
REGISTER_TYPE(SpawnPropAsset);
REGISTER_TYPE(SpawnPropTrack);
REGISTER_TYPE(UiControlAsset);
REGISTER_TYPE(UiControlTrack);

void PositionControlAsset::Prepare(PositionControlBehaviour& control, TimelineDirector& director) const {
  control.From = director.Resolve(_from).Node();
  control.To = director.Resolve(_to).Node();
}

std::unique_ptr<TrackMixer> PositionControlTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<PositionControlMixerBehaviour>();
}

Ref<SceneObject> SpawnPropBehaviour::Trigger(double time, double start, double end,
                                             const Ref<SceneObject>& parentUnder) {
  if (time <= start || time >= end) {
    // The exchange empties Prop before the destruction, so a later frame outside the clip finds
    // nothing to destroy, and going back into the clip spawns a new prop.
    if (Prop) std::exchange(Prop, nullptr)->Destroy();
  } else if (!Prop && PropOption != "None") {
    const auto original = ServiceLocator<IGameResourcesPropLoader>::Service().Load(PropOption + '/' + PropOption);
    // Prop stays null after a failed load, so the next frame inside the clip tries again.
    if (!original) return nullptr;
    Prop = Instantiate(original, parentUnder);
    Prop->SetLocalPosition(Vec3(0));
  }
  return Prop;
}

void SpawnPropBehaviour::OnTimelineStop() {
  if (!Prop) return;
  // Not DestroyNow: the timeline may be stopping because the prop's parent is going.
  Prop->SetActive(false);
  Prop->Destroy();
}

std::unique_ptr<TrackMixer> SpawnPropTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<SpawnPropMixerBehaviour>();
}

// Defined here because typeid needs the complete UiRect.
const std::type_info* UiControlTrack::BoundType() const { return &typeid(UiRect); }

std::unique_ptr<TrackMixer> UiControlTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<UiControlMixerBehaviour>();
}

}  // namespace Zendra::Vantorra::Game
