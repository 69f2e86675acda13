/*
 * Shows a level or star gain, by direct call or by message. The star's object stays off until a
 * star is gained, enters with one timeline and leaves with another when the completion message
 * comes.
 */
#include "combat_scene/effects/level_up_effect.h"

#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(LevelUpEffect);

void LevelUpEffect::OnEnable() {
  _messages += Messenger().Subscribe<LevelUpCompleteMessage>([this](const auto&) { PlayLevelUpComplete(); });
  _messages += Messenger().Subscribe<LevelUpMessage>([this](const auto& message) { LevelUp(message.Type); });
  _starUpDirector->Owner().SetActive(false);
}

void LevelUpEffect::LevelUp(LevelUpType type) {
  if (type == LevelUpType::StarUp) {
    _starUpDirector->Owner().SetActive(true);
    _starUpDirector->Play(_enterTimeline);
    PostSoundEvent("UI_Upgrade");
  } else if (type == LevelUpType::LevelUp) {
    _levelUpDirector->Play();
    _particleSystem->Play();
  }
}

void LevelUpEffect::PlayLevelUpComplete() {
  // A completion may arrive while no star show is running, and then the exit must not play.
  if (_starUpDirector->IsLive()) _starUpDirector->Play(_exitTimeline);
}

}  // namespace Zendra::Vantorra::Game
