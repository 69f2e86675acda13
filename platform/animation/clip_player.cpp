/*
 * Plays a clip by sampling it over the rest pose of the owner's nodes on each advance, then
 * sending the events between the last time and the new one. The clip is bound once, on the first
 * play.
 */
#include "platform/animation/clip_player.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(ClipPlayer);

void ClipPlayer::OnEnable() {
  if (_playOnEnable) Play();
}

void ClipPlayer::Play() {
  if (!_clip) return;
  if (!_bound.Clip) {
    _puppet = Puppet(&Owner());
    _bound = _puppet.Bind(_clip);
  }
  _time = _startTime;
  // Just below the start, so that the first range contains it.
  _eventsSentUntil = _time - 1e-6;
  _isPlaying = true;
  ApplyPose();
}

void ClipPlayer::Advance(float seconds) {
  if (!_isPlaying || seconds == 0) return;
  _time += seconds;
  _isPlaying = _clip->IsLooping() || _time < _clip->Length();
  ApplyPose();
  if (!IsDestroyed()) _clip->SendEvents(Owner(), std::exchange(_eventsSentUntil, _time), _time);
}

void ClipPlayer::ApplyPose() {
  _puppet.GetRest(_pose);
  _puppet.Sample(_bound, _clip->LocalTime(_time), _pose);
  _puppet.Apply(_pose);
}

}  // namespace Zendra::Vantorra::Platform
