/*
 * Connects a timeline to scene objects and plays it. The resolver puts the timeline on the
 * director, binds tracks by name and then fills in the named references that the clips ask for.
 * `TimelinePlayer` does this once, on waking, and `WaitUntilCompleted` lets a task wait for the
 * end of a play.
 */
#include "combat_scene/timelines/timeline_references.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/timeline/control_track.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TimelinePlayer);

void TimelineReferenceResolver::ResolveReferences(const TimelineReferences& references) {
  _director.SetTimeline(references.Timeline);
  if (!references.Timeline) return;
  for (const auto& track : references.Timeline->Tracks()) {
    if (track->BoundType()) BindTrack(references, track);
    const Track& kind = *track;
    // Compares the exact type, so a class derived from `Track` does not match here.
    if (typeid(kind) == typeid(Track)) {
      for (const auto& clip : track->ClipsOf<IPlayableAssetWithExposedReferences>()) {
        for (const auto& name : clip->GetExposedReferencesNames()) SetExposedReference(references, name);
      }
    } else if (typeid(kind) == typeid(ControlTrack)) {
      for (const auto& clip : track->ClipsOf<ControlClip>()) SetExposedReference(references, clip->Source.Name);
    }
  }
}

void TimelineReferenceResolver::BindTrack(const TimelineReferences& references, const std::shared_ptr<Track>& track) {
  const auto entry = std::ranges::find(references.BindingReference, track->Name, &TimelineBindingReference::TrackName);
  if (entry == references.BindingReference.end()) {
    throw InvalidOperationException("There is no binding for the track \"" + track->Name + "\".");
  }
  // An entry without a target is allowed and leaves the track unbound; only a missing entry
  // throws.
  if (entry->Target) _director.Bind(track, entry->Target);
}

void TimelineReferenceResolver::SetExposedReference(const TimelineReferences& references, const std::string& name) {
  const auto entry = std::ranges::find(references.ExposedReference, name, &TimelineBindingReference::PropertyName);
  // Unlike a track's binding, a reference with no entry is skipped silently.
  if (entry != references.ExposedReference.end() && entry->Target) _director.SetReference(name, entry->Target);
}

void TimelinePlayer::OnWake() {
  // A director that was assigned beforehand keeps its own timeline and bindings.
  if (!_director) {
    _director = Owner().AddComponent<TimelineDirector>();
    _director->SetPlayOnStart(true);
    TimelineReferenceResolver(*_director).ResolveReferences(_timelineReference);
  }
  Play();
}

Task<> WaitUntilCompleted(Ref<TimelineDirector> director) {
  if (director->Wrap() != TimelineWrap::None) {
    throw InvalidOperationException(
        "Timeline player can't be waited for completion if its wrap mode is not set to None");
  }
  // The director may vanish during the wait, so it is tested before it is asked.
  co_await WaitUntil([director] { return !director || !director->IsPlaying(); });
}

}  // namespace Zendra::Vantorra::Game
