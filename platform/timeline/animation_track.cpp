/*
 * Combines a track's clips into one pose and writes it to the nodes below the target. Each frame
 * starts from the puppet's controlled pose, lets Hold put held poses into that base, lets Mix
 * blend the running clips over a copy, applies the result and sends events last. The buffers are
 * members shared by these steps, so their order matters. Loading settles each span's length, while
 * a state's clip is looked up only when the mixer binds to its target.
 */
#include "platform/timeline/animation_track.h"

#include "platform/animation/animation_controller.h"
#include "platform/animation/puppet.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {
namespace {

class AnimationMixer final : public TrackMixer {
 public:
  void OnMixFrame(const MixerFrame& frame) override {
    const auto root = frame.Bound.Node();
    if (!root) return;
    if (root != _puppet.Root()) BindClips(root, frame.Inputs);

    _puppet.GetControlled(_base);
    _isTouched.assign(_base.size(), false);
    for (std::size_t i = 0; i < _clips.size(); ++i) Hold(i, frame);
    // Copied after the holds, so a running clip blends from a held pose where there is one.
    _pose = _base;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
      if (frame.Inputs[i].IsRunning) Mix(i, frame);
    }
    for (int slot = 0; slot < std::ssize(_pose); ++slot) {
      // Slots that no clip sampled are not written and keep what they already have.
      if (_isTouched[slot]) _puppet.Apply(slot, _pose[slot]);
    }
    SendEvents(frame);
  }

 private:
  static const AnimationTrackClip& SpanOf(const MixerInput& input) {
    return static_cast<const AnimationTrackClip&>(*input.Clip);
  }
  static double Played(const AnimationTrackClip& span, double time) {
    // With Start 2, Length 4, Offset 0.5 and Speed 2, time 3 gives 0.5 + 1 * 2 = 2.5. Before the
    // start the result stays at 0.5, after the end at 8.5.
    return span.Offset + std::clamp(time - span.Start, 0.0, span.Length) * span.Speed;
  }

  void BindClips(const Ref<SceneObject>& root, std::span<const MixerInput> inputs) {
    _puppet = Puppet(root);
    _clips.clear();
    const auto controller = root->GetComponent<AnimationController>();
    for (const MixerInput& input : inputs) {
      const auto& span = SpanOf(input);
      // A clip given on the span wins; the state is looked up only without one, and only if the
      // target has a controller.
      const auto clip = span.Clip || !controller ? span.Clip : controller->ClipOf(span.State);
      if (!clip) WriteLog(Severity::Error, root->Path() + " has no clip for the state \"" + span.State + "\".");
      // A missing clip still takes its place, so that _clips[i] keeps matching frame.Inputs[i].
      _clips.push_back(_puppet.Bind(clip));
    }
  }

  /// Calls `use` with every slot of the clip and the value it has there at that time of the timeline.
  void Sample(std::size_t index, const MixerFrame& frame, const auto& use) {
    const auto& bound = _clips[index];
    if (!bound.Clip) return;
    // The buffer is shared by all clips, so it is reset to the rest pose to keep values of the
    // previously sampled clip out.
    _puppet.GetRest(_sample);
    _puppet.Sample(bound, bound.Clip->LocalTime(Played(SpanOf(frame.Inputs[index]), frame.Time)), _sample);
    for (int slot = 0; slot < std::ssize(_sample); ++slot) {
      // Without this test, rest values would overwrite slots that the clip does not drive.
      if (std::ranges::count(bound.Slots, slot) == 0) continue;
      use(slot, _sample[slot]);
      _isTouched[slot] = true;
    }
  }

  void Hold(std::size_t index, const MixerFrame& frame) {
    const auto& span = SpanOf(frame.Inputs[index]);
    // Only the first clip holds its pose ahead of its start; later gaps are covered by clips that
    // have ended. Among those, the last in the list wins a shared slot, because it writes to the
    // base last.
    const bool isAhead = index == 0 && frame.Time < span.Start && span.EaseIn == 0;
    const bool isBehind = frame.Time >= span.End() && span.EaseOut == 0;
    if (isAhead || isBehind) Sample(index, frame, [&](int slot, Vec4 value) { _base[slot] = value; });
  }

  void Mix(std::size_t index, const MixerFrame& frame) {
    const float weight = frame.Inputs[index].Weight;
    Sample(index, frame, [&](int slot, Vec4 value) {
      // The difference is measured from the base, not from the pose so far, so overlapping clips
      // add up: where it is plain subtraction, base 0 with values 4 and 8 at weights 0.25 and 0.75
      // gives 1 + 6 = 7. A weight of exactly 1 discards what earlier clips added.
      _pose[slot] = weight == 1 ? value : _pose[slot] + _puppet.Difference(slot, _base[slot], value) * weight;
    });
  }

  void SendEvents(const MixerFrame& frame) {
    const double previous = std::exchange(_previousTime, frame.Time);
    for (std::size_t i = 0; i < _clips.size(); ++i) {
      if (!frame.Inputs[i].IsRunning || !_clips[i].Clip || !_puppet.Root()) continue;
      const auto& span = SpanOf(frame.Inputs[i]);
      // On entering the span, or after the timeline went back, the window is just the last 1e-6 s
      // up to the played time. Otherwise it continues from the previous frame: with Start 0,
      // Offset 0 and Speed 2, going from 1.0 to 1.1 covers 2.0 to 2.2.
      const bool isStarting = previous < span.Start || previous > frame.Time;
      const double played = Played(span, frame.Time);
      _clips[i].Clip->SendEvents(*_puppet.Root(), isStarting ? played - 1e-6 : Played(span, previous), played);
    }
  }

  Puppet _puppet;
  std::vector<Puppet::BoundClip> _clips;
  Puppet::Pose _base, _pose, _sample;
  std::vector<bool> _isTouched;
  double _previousTime = -1;
};

}  // namespace

REGISTER_TYPE(AnimationTrackClip);
REGISTER_TYPE(AnimationTrack);

void AnimationTrackClip::Load(const Data& data) {
  ClipAsset::Load(data);
  if (Speed <= 0) data.Fail("the speed must be above 0");
  // A state needs an authored length, since its clip is not known until binding.
  if (data.Has("Length") && (Clip || !State.empty())) return;
  if (!Clip) data.Fail("expected a clip, nodes, or a state with a length");
  // A clip of 3 s with Offset 1 and Speed 2 lasts (3 - 1) / 2 = 1 s; an offset past its end gives
  // 0.
  Length = std::max(Clip->Length() - Offset, 0.0f) / Speed;
}

// Called from within ClipAsset::Load, so the clip is set before Load derives a length from it.
bool AnimationTrackClip::LoadOther(const std::string& key, const Data& data) {
  if (key != "Nodes") return false;
  Clip = std::make_shared<AnimationClip>();
  Clip->LoadNodes(data);
  return true;
}

std::shared_ptr<AnimationTrack> AnimationTrack::FromNodes(const Data& nodes) {
  const auto span = std::make_shared<AnimationTrackClip>();
  span->Clip = std::make_shared<AnimationClip>();
  span->Clip->LoadNodes(nodes);
  // Start and both eases stay 0, so the last pose is held once the span has ended.
  span->Length = span->Clip->Length();
  const auto track = std::make_shared<AnimationTrack>();
  track->Clips.push_back(span);
  return track;
}

const std::type_info* AnimationTrack::BoundType() const { return &typeid(AnimationController); }

std::unique_ptr<TrackMixer> AnimationTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<AnimationMixer>();
}

}  // namespace Zendra::Vantorra::Platform
