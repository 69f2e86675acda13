/*
 * Lets one clip drive another object's directors and particle emitters. ControlClip::Build
 * resolves the source, copies it if it belongs to no scene, and fills a ClipGroup with one
 * behaviour for each director and emitter found. The clip's local time then reaches the led
 * directors as steps and the emitters as absolute times. A further behaviour switches the source
 * on and off and destroys a copy when the play ends.
 */
#include "platform/timeline/control_track.h"

#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Platform {
namespace {

class LedDirector final : public ClipBehaviour {
 public:
  explicit LedDirector(Ref<TimelineDirector> director) : _director(std::move(director)) {}

  // BeginLeading starts the led director at 0, so the remembered clip time must go back to 0 with
  // it.
  void OnClipStart(const ClipFrame&) override {
    _time = 0;
    if (_director) _director->BeginLeading();
  }
  void OnClipFrame(const ClipFrame& frame) override {
    if (!_director) return;
    const double step = frame.Time - std::exchange(_time, frame.Time);
    // Clip time that runs backwards becomes a jump: from 2.0 to 0.5 the step is -1.5, so
    // SetTime(0.5) marks the jump and Advance evaluates it once without entering its stepping
    // loop.
    if (step < 0) _director->SetTime(frame.Time);
    _director->Advance(step);
  }
  void OnClipStop() override {
    if (_director) _director->EndLeading();
  }

 private:
  Ref<TimelineDirector> _director;
  double _time = 0;
};

class LedParticles final : public ClipBehaviour {
 public:
  explicit LedParticles(Ref<ParticleEmitter> emitter) : _emitter(std::move(emitter)) {}

  void OnClipFrame(const ClipFrame& frame) override {
    if (_emitter) _emitter->AdvanceTo(static_cast<float>(frame.Time), _seed);
  }
  void OnClipStop() override {
    if (_emitter) _emitter->Clear();
  }

 private:
  Ref<ParticleEmitter> _emitter;
  // Drawn once per behaviour, so every frame of a play hands the emitter the same seed.
  unsigned _seed = RandomInt(1, 10000);
};

class SourceSwitch final : public ClipBehaviour {
 public:
  // Switching off here keeps the source inactive from the building of the play until its clip
  // starts.
  SourceSwitch(Ref<SceneObject> source, bool isCopy) : _source(std::move(source)), _isCopy(isCopy) { Switch(false); }

  void OnClipStart(const ClipFrame&) override { Switch(true); }
  void OnClipStop() override { Switch(false); }
  // Performance::End stops running clips first, so a copy has had its OnClipStop before it is
  // destroyed.
  void OnTimelineStop() override {
    if (_source && _isCopy) _source->Destroy();
  }

 private:
  void Switch(bool active) {
    if (_source) _source->SetActive(active);
  }

  Ref<SceneObject> _source;
  bool _isCopy;
};

}  // namespace

REGISTER_TYPE(ControlClip);
REGISTER_TYPE(ControlTrack);

void LeadEverythingBelow(SceneObject& root, ClipGroup& group) {
  for (const auto& director : root.GetComponentsInChildren<TimelineDirector>(Among::All)) {
    group.Add(std::make_unique<LedDirector>(director));
  }
  for (const auto& emitter : root.GetComponentsInChildren<ParticleEmitter>(Among::All)) {
    group.Add(std::make_unique<LedParticles>(emitter));
  }
}

std::unique_ptr<ClipBehaviour> ControlClip::Build(TimelineDirector& director) const {
  auto source = director.Resolve(Source).Node();
  if (!source) return nullptr;
  // With the director's own object inside the source, LeadEverythingBelow would collect this very
  // director and make it lead itself.
  if (director.Owner().IsWithin(*source))
    throw InvalidOperationException("A timeline cannot control its own director.");
  // From here on, source means the copy, and the template itself is neither led nor switched.
  const bool isCopy = !source->OwningScene();
  if (isCopy) source = Instantiate(source, director.Resolve(Parent).Node());

  auto group = std::make_unique<ClipGroup>();
  LeadEverythingBelow(*source, *group);
  // A copy gets the switch even when Activates is false, because the switch is also what destroys
  // it.
  if (Activates || isCopy) group->Add(std::make_unique<SourceSwitch>(source, isCopy));
  return group;
}

}  // namespace Zendra::Vantorra::Platform
