#pragma once

#include <memory>

#include "combat_scene/effects/recolorable_effect.h"
#include "combat_scene/timelines/animation_messages.h"
#include "commons/event.h"

namespace Zendra::Vantorra::Platform {
class ParticleEmitter;
class TimelineAsset;
class TimelineDirector;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// What is shown around a hero who gains a level or a star. A star's show ends with `LevelUpCompleteMessage`.
class LevelUpEffect final : public Component {
 public:
  void LevelUp(LevelUpType type);
  void SetColor(CharacterColor heroColor) { _recolorables.GatheredBelow(Owner()).SetColor(heroColor); }

 private:
  void OnEnable() override;
  void OnDisable() override { _messages.Clear(); }
  void PlayLevelUpComplete();

  Ref<TimelineDirector> _levelUpDirector;
  Ref<ParticleEmitter> _particleSystem;
  Ref<TimelineDirector> _starUpDirector;
  std::shared_ptr<TimelineAsset> _enterTimeline;
  std::shared_ptr<TimelineAsset> _exitTimeline;

  RecolorableEffects _recolorables;
  Subscriptions _messages;

  BOOST_DESCRIBE_CLASS(LevelUpEffect, (Component), (), (),
                       (_levelUpDirector, _particleSystem, _starUpDirector, _enterTimeline, _exitTimeline))
};

}  // namespace Zendra::Vantorra::Game
